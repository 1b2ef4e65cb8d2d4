// What the live events share: the reward collect, which credits once and closes only its own
// popup, and the home tutorial's prompt, which one tap on home's buttons ends.
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "events/common/home_tutorial.hpp"
#include "events/common/reward_collect.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/ui/resources_top_panel.hpp"

namespace events {
namespace {

// Plays a reward collect and the home prompt on real nodes and checks what they leave behind. The
// first fixture opens an event popup over home and hands its parts to the collect, which credits
// the inventory at once, runs on for some seconds and then closes that popup if it is on top. Its
// tests step time to look before, during and after. The second fixture records the events a prompt
// sends, so a test can count how often it was shown and ended.
class RewardCollectTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  RewardCollectTest() {
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    bar = &profile::BuildResourcesTopPanel(kit, *canvas, inventory, icons);
    // Home is opened first and the popup over it, so home is the state that returns when the popup
    // closes.
    home.Activate();
    eventPopup.Activate();
    Step(1);
  }

  // ownState tells the collect which popup it may close. The rest are references into the fixture,
  // so the bundle can be built anew for each call.
  RewardCollect Parts() {
    return {.kit = kit,
            .profile = profile,
            .topPanel = *bar,
            .flightParent = popupNode,
            .rewardsParent = rewards,
            .ui = ui,
            .ownState = &eventPopup};
  }

  // The middle entry has amount 0: it shows no item and adds nothing to the hints.
  const std::vector<foundation::RewardConfig> prize{{"coins", 40, ""}, {"hints", 0, ""}, {"hints", 2, ""}};
  engine::Node* canvas = nullptr;
  profile::UI_ResourcesTopPanel* bar = nullptr;
  foundation::UIStatePopup eventPopup{"event_popup", &ui};
  foundation::UIStatePopup other{"other", &ui};
  engine::Node& popupNode = Root().AddChild("event_popup");
  engine::Node& rewards = popupNode.AddChild("rewards");
};

TEST_F(RewardCollectTest, ACollectCreditsTheRewardsAtOnceAndClosesItsOwnPopup) {
  ShowEventRewards(Parts(), prize, false);
  EXPECT_EQ(rewards.ChildCount(), 2u) << "an amount of 0 shows no item";
  const int coins = Coins();
  const int hints = inventory.Get(profile::Stock::Hints).Value();
  // The true doubles the prize: 40 coins become 80 and 2 hints become 4. The checks follow with no
  // frame stepped between, so the credit cannot wait for the animation.
  CollectEventRewards(Parts(), "epic_race", true, prize, {}).Detach();
  EXPECT_EQ(Coins(), coins + 80) << "in the frame of the claim";
  EXPECT_EQ(inventory.Get(profile::Stock::Hints).Value(), hints + 4);
  Seconds(3.6);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(RewardCollectTest, ItLeavesAPopupOpenedOverItsOwnAloneAndClosesItsOwnOnceOnTop) {
  CollectEventRewards(Parts(), "tournaments", false, prize, {}).Detach();
  Seconds(1);
  // The second popup opens while the collect is still running. The collect must wait rather than
  // close whatever is on top, and it closes its own popup within half a second of going back.
  other.Activate();
  Seconds(3);
  EXPECT_EQ(ui.CurrentState(), &other);
  ui.OnBack();
  Seconds(0.5);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(RewardCollectTest, ACollectCutShortKeepsWhatItCreditedAndClosesNothing) {
  const int coins = Coins();
  engine::CancellationSource leaving;
  CollectEventRewards(Parts(), "epic_race", false, prize, leaving.Token()).Detach();
  Seconds(0.2);
  // Cancelled after 0.2 seconds, when the 40 coins are already credited. They stay, and the event
  // popup remains open even long after the time a full collect takes.
  leaving.Cancel();
  Seconds(4);
  EXPECT_EQ(Coins(), coins + 40);
  EXPECT_EQ(ui.CurrentState(), &eventPopup);
}

class HomePromptTest : public engine::testing::EngineTest {
 protected:
  HomePromptTest() {
    helperShown = helper.onShowHelper.Subscribe(
        [this](const foundation::ShowTutorialHelperData& data) { texts.push_back(data.text); });
    helperHidden = helper.onHideHelper.Subscribe([this] { ++hides; });
    highlighted = highlight.Subscribe([this](const foundation::HighlightData& data) { last = data; });
    ended = endHighlight.Subscribe([this] { ++ends; });
  }

  foundation::TutorialHelperEvents helper;
  foundation::HighlightObjectEvent highlight;
  foundation::SimpleEvent endHighlight;
  engine::Node& tile = Root().AddChild("leagues");
  engine::ui::Button& tileButton = tile.Add<engine::ui::Button>();
  engine::ui::Button& modeButton = Root().AddChild("mode_draw").Add<engine::ui::Button>();
  // The buttons come from a callback, so the prompt asks home for them instead of holding a list
  // from its construction.
  HomeTutorialPrompt prompt{
      {.helper = helper, .highlight = highlight, .endHighlight = endHighlight, .homeButtons = [this] {
         return std::vector{&tileButton, &modeButton};
       }}};
  std::vector<std::string> texts;
  int hides = 0, ends = 0;
  foundation::HighlightData last;
  // Declared last so that the subscriptions end before the counters and texts their handlers write
  // to.
  engine::Subscription helperShown, helperHidden, highlighted, ended;
};

TEST_F(HomePromptTest, TheFirstTapOnAnyOfHomesButtonsEndsThePrompt) {
  prompt.Show("tutorial_unlocked_leagues", tile, {&tile});
  EXPECT_EQ(texts, std::vector<std::string>{"tutorial_unlocked_leagues"});
  ASSERT_EQ(last.objectsToHighlight.size(), 1u);
  EXPECT_TRUE(last.addGraphicRaycaster) << "the tile still takes its tap";
  EXPECT_TRUE(last.addGraphicRaycasterFader);
  EXPECT_FALSE(last.onFaderClicked);
  EXPECT_TRUE(prompt.Showing());
  // Taps a button other than the highlighted tile, which ends the prompt just the same. The later
  // tap on the tile must leave the count at 1.
  modeButton.clicked.Invoke();
  EXPECT_FALSE(prompt.Showing());
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(ends, 1);
  tileButton.clicked.Invoke();
  EXPECT_EQ(hides, 1) << "the listeners went with the prompt";
}

}  // namespace
}  // namespace events
