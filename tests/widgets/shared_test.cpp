/*
 * Tests small widgets and helpers used across screens: reward lines, the ad badge, percentages,
 * platform content, child search and navigation buttons. Those placed under `content` work while
 * their screen is open, so their tests activate `home` to open it and `shop` to close it. Some
 * changes show within the call that makes them and others after a Step, and the checks are placed
 * to match.
 */
#include <gtest/gtest.h>

#include "widget_fixture.hpp"
#include "widgets/shared/nav_button.hpp"
#include "widgets/shared/node_search.hpp"
#include "widgets/shared/small_widgets.hpp"

namespace widgets {
namespace {

class SharedTest : public testing::WidgetTest {
 protected:
  // The stock starts at 2, so the badge has no reason to show at first.
  foundation::Resource hints{registry, Key("hints"), {.key = "hints"}, nullptr, true, 2};
  foundation::BoolVariable_Configurable showAds{registry, remote, Key("feature_on")};
};

TEST_F(SharedTest, ARewardLineShowsItsAmountAndKeepsItWhenCleared) {
  auto& label = AddLabel(*canvas, "amount", "");
  auto& reward = label.GetNode().Add<UI_ResourceReward>(nullptr, label);
  reward.ResourceItem(foundation::ItemEntry{.item = "coins", .amount = 5});
  EXPECT_EQ(label.VisibleText(), "x5");
  reward.ResourceItem(foundation::ItemEntry{.item = "coins", .amount = 0});
  EXPECT_EQ(label.VisibleText(), "x0");
  // No item is different from an item with amount 0: the first leaves the text alone, the second
  // writes "x0".
  reward.ResourceItem(std::nullopt);
  EXPECT_EQ(label.VisibleText(), "x0");
}

TEST_F(SharedTest, TheAdBadgeShowsWhileTheStockIsEmptyAndTheSwitchIsOn) {
  auto& badge = content->AddChild("ad_badge");
  content->Add<UI_AdsIconHandler>(hints, badge, showAds);
  Step();
  home.Activate();
  EXPECT_FALSE(badge.ActiveSelf());
  // Running out is shown without a Step in between, unlike the award below, which is given a
  // frame.
  hints.SetValue(0);
  EXPECT_TRUE(badge.ActiveSelf()) << "the moment the stock runs out";
  hints.Award(1);
  Step();
  EXPECT_FALSE(badge.ActiveSelf());
  hints.SetValue(0);
  showAds.SetValue(false);
  // The screen is closed and opened again so that the badge weighs both conditions anew. The stock
  // is still 0, so the switch alone keeps it hidden.
  shop.Activate();
  home.Activate();
  EXPECT_FALSE(badge.ActiveSelf()) << "switched off";
}

TEST_F(SharedTest, APercentageRoundsTowardsZeroAndReadsZeroOfNothing) {
  const struct {
    int left, right;
    const char* text;
  } cases[] = {{3, 4, "(75%)"}, {2, 3, "(66%)"}, {0, 5, "(0%)"}, {29, 100, "(29%)"}, {4, 0, "(0%)"}, {5, 5, "(100%)"}};
  for (const auto& c : cases) EXPECT_EQ(UI_IntPercentage::Text(c.left, c.right), c.text) << c.left << "/" << c.right;

  foundation::IntVariable won{registry, Key("won"), 1};
  foundation::IntVariable played{registry, Key("played"), 4};
  auto& label = AddLabel(*content, "win_rate", "");
  label.GetNode().Add<UI_IntPercentage>(won, played);
  Step();
  home.Activate();
  EXPECT_EQ(label.VisibleText(), "(25%)");
  won.SetValue(3);
  Step();
  EXPECT_EQ(label.VisibleText(), "(75%)");
  shop.Activate();
  // Were the widget still listening, 3 of 6 would change the text to (50%).
  played.SetValue(6);
  Step();
  EXPECT_EQ(label.VisibleText(), "(75%)") << "closed: no longer listening";
}

TEST_F(SharedTest, TheAndroidSideShowsOnThisDevice) {
  auto& android = content->AddChild("android");
  auto& ios = content->AddChild("ios");
  // Android's node starts hidden and the other one shown, so the widget has to change both.
  android.SetActive(false);
  content->Add<PlatformDependentContent>(std::vector<engine::Node*>{&android}, std::vector<engine::Node*>{&ios});
  Step();
  home.Activate();
  EXPECT_TRUE(android.ActiveSelf());
  EXPECT_FALSE(ios.ActiveSelf());
}

TEST_F(SharedTest, AChildIsFoundDepthFirstBeforeLaterSiblings) {
  auto& first = canvas->AddChild("first");
  auto& grandchild = first.AddChild("middle").AddChild("target");
  canvas->AddChild("target");
  // The search goes to the bottom of `first` before it looks at the next sibling, so the deeper
  // "target" wins over the direct child of the same name.
  EXPECT_EQ(GetChildByNameRecursive(*canvas, "target"), &grandchild);
  EXPECT_EQ(GetChildByNameRecursive(*canvas, "middle"), &first.Child(0));
  EXPECT_EQ(GetChildByNameRecursive(*canvas, "missing"), nullptr);
  EXPECT_EQ(GetChildByNameRecursive(grandchild, "target"), nullptr) << "the node itself is not its child";
}

TEST_F(SharedTest, ANavButtonShadesASecondSecondaryPictureWhateverTheColoursAlpha) {
  const engine::Color main = engine::Color::Hex(0x1f7fe0);
  // The low alpha shows that the shade's 0.6 replaces the colour's own alpha; multiplying the two
  // would give 0.18.
  const engine::Color secondary = engine::Color::Hex(0xffc04a, 0.3f);
  for (int secondaries : {1, 2, 3}) {
    auto& node = content->AddChild("nav");
    std::vector<engine::Image*> mains{&node.AddChild("a").Add<engine::Image>(),
                                      &node.AddChild("b").Add<engine::Image>()};
    std::vector<engine::Image*> others;
    for (int i = 0; i < secondaries; ++i) others.push_back(&node.AddChild("s").Add<engine::Image>());
    node.Add<NavButton>(mains, others).SetColors(main, secondary);
    for (auto* image : mains) EXPECT_EQ(image->color, main);
    EXPECT_EQ(others[0]->color, secondary) << secondaries;
    if (secondaries == 2) EXPECT_EQ(others[1]->color, secondary.WithAlpha(0.6f));
    // Only a pair has a shade; a third picture or more is left as it was.
    for (size_t i = 1; secondaries != 2 && i < others.size(); ++i) EXPECT_EQ(others[i]->color, engine::Color::White());
  }
}

TEST_F(SharedTest, ANavButtonFadesInTouchableAndOutUntouchable) {
  auto& node = content->AddChild("nav");
  auto& button = node.Add<NavButton>(std::vector<engine::Image*>{}, std::vector<engine::Image*>{});
  button.Show();
  // The node was created without a group, so Show must have supplied it.
  auto* group = node.Get<engine::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Touch is switched at once in both directions, before the alpha has moved: a button fading in
  // can already be pressed, and one fading out no longer can.
  EXPECT_TRUE(group->interactable);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  RunFor(NavButton::kFadeSeconds + 0.05);
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  button.Hide();
  EXPECT_FALSE(group->interactable);
  // Halfway through the fade the button is still partly visible, so hiding is gradual; the full
  // fade time that follows carries it past the end.
  RunFor(NavButton::kFadeSeconds / 2);
  EXPECT_GT(group->Alpha(), 0.2f);
  RunFor(NavButton::kFadeSeconds);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

}  // namespace
}  // namespace widgets
