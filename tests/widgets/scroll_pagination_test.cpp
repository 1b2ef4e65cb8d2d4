/*
 * Drives a paged view of three pages by its arrows and by swipes, and checks the current page, the
 * row's position, the dots and the arrows on offer. The fixture activates the `shown` state,
 * builds the view bound to it and then activates the pagination; swipes count only while both
 * hold. The page number changes at once, while the row slides after it.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/bus/facade.hpp"
#include "widgets/scroll_pagination.hpp"

namespace widgets {
namespace {

class PaginationTest : public engine::testing::EngineTest {
 protected:
  PaginationTest() {
    auto& canvasNode = Root().AddChild("canvas");
    canvasNode.Add<engine::ui::Canvas>(0);
    events = &Root().AddChild("events").Add<engine::ui::EventSystem>(engine.GetInput());
    events->SetScreen({});
    // The states are constructed before the UI system, so they are given it here, before the first
    // of them is activated.
    for (auto* state : {&shown, &other}) state->SetSystem(&ui);
    shown.Activate();
    auto view = MakePagedView(kit, canvasNode, {.place = Place::Centre({0, 0}, {800, 700}), .pages = 3},
                              {engine.GetInput(), engine.GetClock(), [this] { ++whooshes; }, &ui, &shown});
    pages = &view.pagination;
    Frames(1);
    pages->Activate();
  }

  // A finger across the screen at mid height, taking `seconds`.
  void Swipe(float fromX, float toX, double seconds) {
    engine.GetInput().Press(0, {fromX, 960});
    Frames(1);
    // The finger jumps the whole way at once and then rests there; `seconds` sets how long the
    // touch lasts.
    engine.GetInput().Move(0, {toX, 960});
    RunFor(seconds);
    engine.GetInput().Release(0, {toX, 960});
    Frames(1);
  }

  // Asks the event system, so an arrow counts as shown when it can be found as a control.
  bool Shown(const char* name) { return events->FindControl(name).has_value(); }

  engine::TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  Kit kit{text, engine.Textures(), DominoModel::Make(engine.Meshes())};
  engine::ui::EventSystem* events = nullptr;
  foundation::Facade bus;
  foundation::CustomAnalyticsShortcuts analytics{bus};
  foundation::UIStatePopup empty{"empty"};
  foundation::UIStatePopup shown{"shown"};
  foundation::UIStatePopup other{"other"};
  foundation::UISystem ui{empty, analytics};
  ScrollViewPagination* pages = nullptr;
  int whooshes = 0;
};

TEST_F(PaginationTest, ArrowsStopAtTheEndsAndShowTheirEndLook) {
  EXPECT_FALSE(Shown("page_left"));
  EXPECT_TRUE(Shown("page_right"));
  // Three clicks from page 0 would lead to page 3; the last one has nowhere to go and the view
  // stays on page 2.
  for (int i = 0; i < 3; ++i) pages->ArrowClick(1);
  EXPECT_EQ(pages->currentPage, 2);
  EXPECT_TRUE(Shown("page_left"));
  EXPECT_FALSE(Shown("page_right"));
  RunFor(0.6);
  auto& row = pages->GetNode().Child(0).Child(0);
  EXPECT_FLOAT_EQ(row.AnchoredPosition().x, -2 * pages->pageSize);
  EXPECT_GE(whooshes, 4);
}

TEST_F(PaginationTest, OnlyTheCurrentPagesDotIsLit) {
  pages->ArrowClick(1);
  auto& dots = pages->GetNode().Child(1).Child(0);
  for (size_t i = 0; i < dots.ChildCount(); ++i) {
    const auto& dot = dots.Child(i);
    // The dots lie in pairs with the lit one second, so page 1 owns children 2 and 3 and its lit
    // dot is child 3.
    if (dot.Name() == "dot_on") EXPECT_FLOAT_EQ(dot.GroupAlpha(), i == 3 ? 1.0f : 0.0f) << i;
  }
}

TEST_F(PaginationTest, AQuickLongSwipeTurnsOnePage) {
  struct Case {
    float from, to;
    double seconds;
    int page;
  };
  // The cases run on from one another. 250 pixels is too short and stays on page 0; 350 in 0.3 s
  // turns to page 1; 400 in 0.7 s is too slow and stays there; 400 the other way goes back to 0.
  for (auto c : {Case{700, 450, 0.2, 0}, Case{700, 350, 0.3, 1}, Case{700, 300, 0.7, 1}, Case{300, 700, 0.3, 0}}) {
    Swipe(c.from, c.to, c.seconds);
    EXPECT_EQ(pages->currentPage, c.page) << c.from << " to " << c.to << " in " << c.seconds;
  }
}

TEST_F(PaginationTest, SwipesWaitForTheirStateAndTheirActivation) {
  other.Activate();
  Swipe(700, 300, 0.2);
  EXPECT_EQ(pages->currentPage, 0);
  // Going back returns to `shown`, so from here the missing activation is what blocks the swipe.
  ui.OnBack();
  pages->Deactivate();
  Swipe(700, 300, 0.2);
  EXPECT_EQ(pages->currentPage, 0);
  pages->Activate();
  Swipe(700, 300, 0.2);
  EXPECT_EQ(pages->currentPage, 1);
}

}  // namespace
}  // namespace widgets
