/*
 * Checks two widgets that display the player's resources: the top bar with its sliding panels, and
 * the experience bar with its level. The tests assemble the nodes by hand, change the bar or the
 * experience, let time run where something is animated, and read positions, alpha and label texts.
 */
#include "engine/ui/canvas_group.hpp"
#include "profile/ui/profile_exp.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "profile_fixture.hpp"

namespace profile {
namespace {

class ProfileWidgetsTest : public testing::ProfileTest {
 protected:
  // The node gets its CanvasGroup here because the bar's effect on a panel is read from that
  // group's alpha. The returned Panel holds plain pointers into the tree.
  UI_ResourcesTopPanel::Panel MakePanel(engine::Node& root, const char* name, foundation::Resource& resource) {
    auto& node = root.AddChild(name);
    node.Add<engine::ui::CanvasGroup>();
    auto& icon = node.AddChild("icon");
    auto& label = node.AddChild("value").Add<engine::Label>(textSystem);
    return {&node, &icon, &node.Add<widgets::UI_AnimatedResourceCounter>(resource, &label)};
  }

  engine::TextSystem textSystem{engine.Textures()};
};

TEST_F(ProfileWidgetsTest, TheTopBarShowsTheNamedPanelsAndSlidesInAndOut) {
  auto& root = Root().AddChild("bar");
  auto coins = MakePanel(root, "coins", inventory.Coins());
  auto hints = MakePanel(root, "hints", inventory.Get(Stock::Hints));
  auto& bar = root.Add<UI_ResourcesTopPanel>(
      root, std::map<std::string, UI_ResourcesTopPanel::Panel, std::less<>>{{"coins", coins}, {"hints", hints}});
  EXPECT_EQ(root.AnchoredPosition().y, UI_ResourcesTopPanel::kHiddenY);
  // "missing" names no panel and is passed over. Coins stands in both lists, which leaves it
  // active with alpha 0.
  bar.ShowPanels({"coins", "missing"}, {"coins"});
  EXPECT_TRUE(coins.node->ActiveSelf());
  EXPECT_FALSE(hints.node->ActiveSelf());
  EXPECT_EQ(coins.node->Get<engine::ui::CanvasGroup>()->Alpha(), 0) << "shown, but fully transparent";
  RunFor(1);
  EXPECT_NEAR(root.AnchoredPosition().y, UI_ResourcesTopPanel::kShownY, 1e-3);
  // No call hides the bar: within 5 seconds of ShowPanels it has slid out again by itself.
  RunFor(4);
  EXPECT_NEAR(root.AnchoredPosition().y, UI_ResourcesTopPanel::kHiddenY, 1e-3);
  // GetPanel gives the icon node, even for a panel that is not shown, and null for an unknown
  // name.
  EXPECT_EQ(bar.GetPanel("hints"), hints.icon);
  EXPECT_EQ(bar.GetPanel("exp"), nullptr);
}

TEST_F(ProfileWidgetsTest, TheExperienceWidgetShowsTheLevelAndFollowsLevelUps) {
  auto& node = Root().AddChild("exp");
  auto& fill = node.AddChild("fill").Add<engine::Image>(art::ui::progress_fill_blue);
  auto& bar = node.Add<widgets::FilledProgressBar>(fill);
  auto& levelExp = node.AddChild("level_exp").Add<engine::Label>(textSystem);
  auto& level = node.AddChild("level").Add<engine::Label>(textSystem);
  auto& widget = node.Add<UI_ProfileExp>(exp, bar, &levelExp, &level);
  stored.expTotal.SetValue(40);
  widget.Activated();
  EXPECT_EQ(levelExp.VisibleText(), "40/100");
  EXPECT_EQ(level.VisibleText(), "1");
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);
  // The total becomes 140. Level 1 takes 100 of it, so 40 remain towards the 200 of level 2.
  exp.AddExp(100, "debug");
  exp.ShowLevelUpPopup();
  EXPECT_EQ(level.VisibleText(), "2");
  EXPECT_EQ(level.GetNode().LocalScale(), glm::vec3(1)) << "a level-up seen here does not pulse";
  widget.UpdateValues(true);
  EXPECT_EQ(levelExp.VisibleText(), "40/200");
  widget.Deactivated();
}

}  // namespace
}  // namespace profile
