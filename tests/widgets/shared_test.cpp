#include <gtest/gtest.h>

#include "widget_fixture.hpp"
#include "widgets/shared/node_search.hpp"
#include "widgets/shared/small_widgets.hpp"

namespace widgets {
namespace {

class SharedTest : public testing::WidgetTest {
 protected:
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
  reward.ResourceItem(std::nullopt);
  EXPECT_EQ(label.VisibleText(), "x0");
}

TEST_F(SharedTest, TheAdBadgeShowsWhileTheStockIsEmptyAndTheSwitchIsOn) {
  auto& badge = content->AddChild("ad_badge");
  content->Add<UI_AdsIconHandler>(hints, badge, showAds);
  Step();
  home.Activate();
  EXPECT_FALSE(badge.ActiveSelf());
  hints.SetValue(0);
  EXPECT_TRUE(badge.ActiveSelf()) << "the moment the stock runs out";
  hints.Award(1);
  Step();
  EXPECT_FALSE(badge.ActiveSelf());
  hints.SetValue(0);
  showAds.SetValue(false);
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
  played.SetValue(6);
  Step();
  EXPECT_EQ(label.VisibleText(), "(75%)") << "closed: no longer listening";
}

TEST_F(SharedTest, TheAndroidSideShowsOnThisDevice) {
  auto& android = content->AddChild("android");
  auto& ios = content->AddChild("ios");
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
  EXPECT_EQ(GetChildByNameRecursive(*canvas, "target"), &grandchild);
  EXPECT_EQ(GetChildByNameRecursive(*canvas, "middle"), &first.Child(0));
  EXPECT_EQ(GetChildByNameRecursive(*canvas, "missing"), nullptr);
  EXPECT_EQ(GetChildByNameRecursive(grandchild, "target"), nullptr) << "the node itself is not its child";
}

}  // namespace
}  // namespace widgets
