/*
 * Checks the element tree beneath the debug controls: instantiation, the passing down of styles,
 * safe areas and vertical layout. Elements are described first, with their children and styles,
 * and Instantiate then creates the nodes from the top down. Probe records the style that reached
 * it, which makes the inheritance visible without any real control.
 */
#include <gtest/gtest.h>

#include "debug/ui/layout.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace debug::ui {
namespace {

class Tagged : public Style {
 public:
  Tagged(std::string tag, int value) : Style(std::move(tag)), value(value) {}
  int value;
};

class Other : public Style {};

// Remembers the tagged style that reached it.
class Probe : public Element {
 public:
  explicit Probe(std::string name, Children children = {}, Styles styles = {})
      : Element({.name = std::move(name), .children = std::move(children), .styles = std::move(styles)}) {}
  // Null until styling finds a Tagged style. It does not own the style, so the element that holds
  // the style must outlive the check.
  const Tagged* seen = nullptr;

 protected:
  // Asks without a tag and so gets the first Tagged in the list, which has to be the one set
  // nearest to this element.
  void ApplyStyling(const Styles& styles) override { seen = styles.GetStyle<Tagged>(); }
};

using ElementTest = engine::testing::UiTest;

TEST_F(ElementTest, APlainElementAndASafeAreaFillTheirParent) {
  auto plain = Make<Element>(ElementParts{.name = "plain"});
  auto safe = Make<SafeArea>("safe", nullptr, Children{});
  bool told = false;
  // Set before Instantiate, which is what calls it; the node must already have its name by then.
  plain->onInstantiated = [&told](engine::Node& node) { told = node.Name() == "plain"; };
  EXPECT_THROW(plain->SceneObject(), std::logic_error);
  plain->Instantiate(*canvas);
  safe->Instantiate(*canvas);
  Step();
  EXPECT_TRUE(told);
  EXPECT_TRUE(plain->IsInstantiated());
  EXPECT_EQ(plain->SceneObject().Size(), canvas->Size());
  EXPECT_EQ(safe->SceneObject().Size(), canvas->Size());
}

TEST_F(ElementTest, AStyleReachesTheWholeSubtreeAndAChildsOwnWinsBelowIt) {
  auto leaf = Make<Probe>("leaf");
  auto child = Make<Probe>("child", Children{leaf}, Styles{std::make_shared<Tagged>("", 2)});
  auto sibling = Make<Probe>("sibling");
  auto screen = Make<debug::ui::Screen>(ScreenParts{
      .name = "screen", .children = Children{child, sibling}, .styles = Styles{std::make_shared<Tagged>("", 1)}});
  screen->Instantiate(Root());
  ASSERT_TRUE(sibling->seen && leaf->seen && child->seen);
  EXPECT_EQ(sibling->seen->value, 1);
  EXPECT_EQ(child->seen->value, 2);
  EXPECT_EQ(leaf->seen->value, 2);
}

TEST_F(ElementTest, AStyleIsFoundByItsTagElseTheFirstOfItsKind) {
  const Styles styles{std::make_shared<Other>(), std::make_shared<Tagged>("a", 1), std::make_shared<Tagged>("b", 2)};
  EXPECT_EQ(styles.GetStyle<Tagged>("b")->value, 2);
  // An unknown tag falls back to the first style of the type, as no tag does. The Other at the
  // head of the list is passed over, because the type has to match.
  EXPECT_EQ(styles.GetStyle<Tagged>("none")->value, 1);
  EXPECT_EQ(styles.GetStyle<Tagged>()->value, 1);
  const Styles none;
  EXPECT_EQ(none.GetStyle<Tagged>(), nullptr);
  // With puts the new styles ahead of the old ones, giving 1 + 3 = 4 entries. That order lets an
  // element's own style win over an inherited one of the same type.
  const Styles both = With(Styles{std::make_shared<Tagged>("", 3)}, styles);
  EXPECT_EQ(both.GetStyle<Tagged>()->value, 3);
  EXPECT_EQ(both.styles.size(), 4u);
}

TEST_F(ElementTest, AScreenWithASafeAreaHoldsItsChildrenInIt) {
  RefElement<debug::ui::Screen> ref;
  auto screen = Make<ScreenWithSafeArea>(
      nullptr,
      ScreenParts{.name = "menu", .order = 3, .children = Children{Make<Probe>("a"), Make<Probe>("b")}, .ref = &ref});
  // The reference is filled when the screen is made, before any node exists.
  ASSERT_EQ(ref.Value(), screen.get());
  screen->Instantiate(Root());
  auto& node = screen->SceneObject();
  // The screen's node has only the safe area as a child; both probes hang below that.
  ASSERT_EQ(node.ChildCount(), 1u);
  EXPECT_EQ(node.Child(0).Name(), "safe area");
  EXPECT_EQ(node.Child(0).ChildCount(), 2u);
  EXPECT_EQ(node.Get<engine::ui::Canvas>()->SortingOrder(), 3);
}

TEST_F(ElementTest, AVerticalGroupSpacesItsChildrenFiftyApartByDefault) {
  auto group = Make<VerticalGroup>(GroupParts{
      .name = "column",
      .children = Children{Make<LayoutElement>(LayoutElementParts{.name = "first", .preferredHeight = 100}),
                           Make<LayoutElement>(LayoutElementParts{.name = "second", .preferredHeight = 100})},
      .childControlWidth = true,
      .childControlHeight = true});
  group->Instantiate(*canvas);
  Step();
  auto& column = group->SceneObject();
  // Half the height is added to the centre to get the top edge, with y growing upwards. The tops
  // lie one height plus one gap apart: 100 + 50 = 150.
  const float firstTop = column.Child(0).LocalPosition().y + column.Child(0).Size().y / 2;
  const float secondTop = column.Child(1).LocalPosition().y + column.Child(1).Size().y / 2;
  EXPECT_FLOAT_EQ(firstTop - secondTop, 150);
}

}  // namespace
}  // namespace debug::ui
