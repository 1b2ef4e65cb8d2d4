// The tournament's rewards popup: a claim is credited once however the collects come, the popup
// closes only itself once it is on top, and the next round's claim finds the panel whole again.
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "events/tournaments/tournament_rewards.hpp"
#include "events/tournaments/tournaments_entry.hpp"
#include "events/tournaments/tournaments_logic.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/ui/reward_items.hpp"

namespace events {
namespace {

// Plays tournament rounds to a win and collects their rewards through the popup, checking the
// coins, the panel and the UI state after each claim. The fixture builds the popup on a canvas
// beside the resources panel, then enters the tournament and wins the qualification, so every test
// begins with a reward waiting. Tests open the popup's state, let it settle for half a second and
// call its collect, plain or doubled. The tournament system holds the round and whether a reward
// waits, and later rounds are reached by moving the clock on by a round's length and updating the
// system.
constexpr int64_t kHour = 3600;

class TournamentRewardsTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  TournamentRewardsTest() {
    variables.unlockLevel.SetValue(1);
    // One match a round and a target of 100 let a single score of 150 win a round. The round's 40
    // coins and the tournament's 500 differ, so a credit of the wrong reward would show in the
    // sums.
    variables.tournaments.SetValue({.tournaments = {"tournament_one"},
                                    .config = {.matchesPerRound = {1, 1, 1, 1},
                                               .targetScore = {100, 100, 100, 100},
                                               .matchesDuration = {kHour, kHour, kHour, kHour},
                                               .rewards = {{.item = "coins", .amount = 500}},
                                               .roundRewards = {{.item = "coins", .amount = 40}},
                                               .cooldown = kHour}});
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    // The array's pointers have no value until fill gives them one; the tests never look at the
    // pictures, so all nine share one.
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    bar = &profile::BuildResourcesTopPanel(kit, *canvas, inventory, icons);
    popup = &BuildTournamentRewardsPopup(kit, *canvas, ui,
                                         {.tournaments = system,
                                          .profileHandler = profile,
                                          .topPanel = *bar,
                                          .audio = audio,
                                          .state = rewards,
                                          .mainState = home});
    home.Activate();
    system.Update();
    // The order matters: the tournament is entered before its match starts, and the match has to
    // start before it can be completed.
    entry.TryEnter();
    helper.StartTournamentMatch();
    helper.CompleteTournamentMatch(150);
  }

  engine::ui::CanvasGroup& Panel() { return *popup->Layout().rewardsPanel.Get<engine::ui::CanvasGroup>(); }

  // Each of these is built from those above it, variables from the registry's flag, the system
  // from the variables, the helper and the entry from the system, so their order cannot change.
  foundation::BoolVariable tournamentsActive{registry, Key("tournaments_active"), true};
  TournamentsVariables variables{registry, remote, tournamentsActive};
  TournamentsSystem system{variables, clock, stored.achievedLevel, nullptr};
  DominoesTournamentHelper helper{system, variables.tournamentActive};
  TournamentsEntry entry{system, inventory.Coins(), [] { return true; }};
  foundation::UIStatePopup rewards{"tournament_rewards", &ui};
  foundation::UIStatePopup other{"other", &ui};
  // Set in the constructor's body and not owned here.
  engine::Node* canvas = nullptr;
  profile::UI_ResourcesTopPanel* bar = nullptr;
  UI_TournamentsRewards* popup = nullptr;
};

// The first collect adds 40 at once, with no frame run. The doubled one, called while the popup is
// still closing, must add neither 80 nor the missing 40.
TEST_F(TournamentRewardsTest, ACollectAndADoubledCollectCreditTheRoundOnce) {
  ASSERT_EQ(system.TournamentState(), TournamentState::Qualified);
  const int before = Coins();
  rewards.Activate();
  Seconds(0.5);
  EXPECT_TRUE(system.Data().resultPopupShown);
  popup->CollectRewards(false);
  // Credited in the frame of the claim, before any flight lands.
  EXPECT_EQ(Coins(), before + 40);
  popup->CollectRewards(true);
  Seconds(1);
  EXPECT_EQ(Coins(), before + 40);
  EXPECT_FALSE(system.RewardWaiting());
}

TEST_F(TournamentRewardsTest, ItClosesOnlyItselfAndOnlyOnceOnTop) {
  rewards.Activate();
  Seconds(0.5);
  popup->CollectRewards(false);
  // Another popup comes over it while it waits to close.
  Seconds(1);
  other.Activate();
  Seconds(2);
  // Had the rewards popup closed whatever was on top, the other popup would be gone by now.
  EXPECT_EQ(ui.CurrentState(), &other);
  // With the rewards on top again its pending close goes through, and home is reached without a
  // second back.
  ui.OnBack();
  Seconds(0.5);
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(TournamentRewardsTest, TheNextClaimFindsThePanelWholeAgain) {
  rewards.Activate();
  Seconds(0.5);
  popup->CollectRewards(false);
  Seconds(3);
  ASSERT_FALSE(popup->IsOpen());
  EXPECT_FALSE(popup->Layout().rewardsPanel.ActiveSelf());
  // The quarter-final, won: its own claim.
  clock.Advance(static_cast<double>(kHour));
  system.Update();
  helper.StartTournamentMatch();
  helper.CompleteTournamentMatch(150);
  ASSERT_TRUE(system.RewardWaiting());
  const int before = Coins();
  rewards.Activate();
  Seconds(0.5);
  // Closing left the panel inactive, so opening has to undo that: active, taking input and at full
  // height. Otherwise the second reward could not be collected.
  EXPECT_TRUE(popup->Layout().rewardsPanel.ActiveSelf());
  EXPECT_TRUE(Panel().interactable);
  EXPECT_FLOAT_EQ(popup->Layout().rewardsPanel.LocalScale().y, 1);
  popup->CollectRewards(false);
  EXPECT_EQ(Coins(), before + 40);
}

// A semi-final claimed after its timer moves the tournament into the final at once; the doubled
// amounts shown are still the semi-final's, which are what is credited.
TEST_F(TournamentRewardsTest, TheDoubledCollectShowsTwiceTheRewardsJustClaimed) {
  // Claims the qualification directly from the system, without the popup, to clear the way for the
  // later rounds.
  ASSERT_FALSE(system.RoundRewardClaimed().empty());
  for (const int round : {kQuarterFinal, kSemiFinal}) {
    clock.Advance(static_cast<double>(kHour));
    system.Update();
    ASSERT_EQ(system.CurrentRound(), round);
    helper.StartTournamentMatch();
    helper.CompleteTournamentMatch(5000);
    ASSERT_EQ(system.TournamentState(), TournamentState::WonRound);
    // Only the quarter-final is claimed here; the semi-final's reward is left waiting for the
    // popup.
    if (round == kQuarterFinal) ASSERT_FALSE(system.RoundRewardClaimed().empty());
  }
  clock.Advance(static_cast<double>(kHour));
  system.Update();
  const int before = Coins();
  rewards.Activate();
  Seconds(0.5);
  popup->CollectRewards(true);
  EXPECT_EQ(system.CurrentRound(), kFinal);
  auto* coins = profile::FindRewardItem(popup->Layout().rewardsParent, "coins");
  ASSERT_NE(coins, nullptr);
  // Twice the round's 40. No frame has run since the collect, so both the text and the credit are
  // already in place when it returns.
  EXPECT_EQ(coins->Child(1).Get<engine::Label>()->VisibleText(), "+80");
  EXPECT_EQ(Coins(), before + 80);
}

}  // namespace
}  // namespace events
