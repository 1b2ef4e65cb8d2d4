// The payment of a tapped power-up over real stocks, coins and placeholder ads: which way pays, what
// it costs, and that a power-up the match cannot use costs nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/ads/ads_fixture.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/remote_fixture.hpp"
#include "hud/powerups/powerups_controller.hpp"
#include "temp_path.hpp"

namespace hud {
namespace {

using foundation::testing::AdsTest;

std::filesystem::path Defaults() {
  auto file = testing_support::TempPath("powerups_defaults", ".json");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before its path is returned.
  std::ofstream(file) << R"({"high_cpm": {"placements": []}, "coins_start": 0, "hints_start": 0,
                             "hints_cost": 100, "rewarded_only": false})";
  return file;
}

// The match as a test sets it: whether it takes the power-up, and whether it then takes effect.
class FakeMatch : public PowerupUser {
 public:
  bool CanUsePowerup(EPowerup) const override { return canUse; }
  engine::Task<bool> UsePowerup(EPowerup powerup, bool highCPM) override {
    used.push_back({powerup, highCPM});
    co_return takesEffect;
  }
  bool canUse = true;
  bool takesEffect = true;
  std::vector<std::pair<EPowerup, bool>> used;
};

class PowerupsTest : public AdsTest {
 protected:
  PowerupsTest() {
    // The controller keeps a pointer to the match, which is declared before it and so outlives it.
    controller.Init(&match);
    // Gives the first ad time to load, so that tests start with one ready.
    RunFor(1.1);
  }

  foundation::StoredVariable::Identity Key(const char* key) { return {key, key}; }
  // The follow-up is counted through afterUse. Payment and use run as tasks over several frames,
  // so the result can be read only after the two frames here.
  void Tap() {
    controller.TryUsePowerup(static_cast<int>(EPowerup::Hints), [this] { ++afterUse; });
    Frames(2);
  }

  foundation::testing::AnsweredHttp http;
  foundation::RemoteConfig remote{http, {.defaultsFile = Defaults().string()}};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::IntVariable_Configurable coinsStart{registry, remote, Key("coins_start")};
  foundation::IntVariable_Configurable hintsStart{registry, remote, Key("hints_start")};
  foundation::IntVariable_Configurable hintsCost{registry, remote, Key("hints_cost")};
  foundation::BoolVariable_Configurable rewardedOnly{registry, remote, Key("rewarded_only")};
  foundation::Resource_HardCurrency coins{registry, Key("coins"), {"coins", "coins", "coins"}, nullptr, coinsStart};
  // The coins and hintsCost passed last make a missing hint cost 100 coins.
  foundation::Resource_SoftCurrency hints{registry, Key("hints"), {"hints", "hints", "hints"}, nullptr, hintsStart,
                                          coins,    hintsCost};
  foundation::HighCPMRewardedPlacementData_Configurable config{registry, remote, Key("high_cpm")};
  foundation::BoolVariable fake{registry, Key("fake"), false};
  foundation::DictionaryVariableLongInt tally{registry, Key("tally"), {}};
  foundation::MainDispatcher dispatcher{engine.GetDispatcher()};
  // The member ads declared here hides the one of the base class, so the base has to be named to
  // reach its rewarded ads.
  foundation::RewardedAdsHandler ads{{.rewardedAds = AdsTest::ads.rewardedAds,
                                      .highCpmConfig = config,
                                      .globalRoundsPlayed = [] { return 0; },
                                      .fakeHighCpmAdsEnabled = fake,
                                      .adsDaysData = tally,
                                      .dispatcher = dispatcher,
                                      .routines = engine.GetRoutines(),
                                      .today = [] { return int64_t{0}; },
                                      .reportUnavailable = {}}};
  int notLoaded = 0;
  int afterUse = 0;
  FakeMatch match;
  // Only the fifth stock and the fourth switch are given, the places of the hints. Tests here
  // should therefore tap no other power-up.
  PowerupsController controller{{.adsHandler = ads,
                                 .adNotLoaded = [this] { ++notLoaded; },
                                 .stocks = {nullptr, nullptr, nullptr, nullptr, &hints, nullptr, nullptr},
                                 .rewardedOnlyPowerups = {nullptr, nullptr, nullptr, &rewardedOnly}}};
};

TEST_F(PowerupsTest, NamesItsSourceAndPlacementAfterThePowerup) {
  EXPECT_EQ(PowerupsController::Source(EPowerup::LuckyDraw), "powerup_used_LuckyDraw");
  EXPECT_EQ(PowerupsController::Placement(EPowerup::ChangeDomino), "ChangeDomino_used");
}

// Stock first, then coins, then an ad; a power-up kept for ads skips the coins.
TEST_F(PowerupsTest, EachWayOfPayingTakesOnlyItsOwnPrice) {
  struct Case {
    const char* name;
    int stock, coins;
    bool rewardedOnly, adPays;
    int stockAfter, coinsAfter;
    bool adShown, applied;
  };
  // The price is 100: 500 coins leave 400, while 50 are too few and stay untouched as the ad takes
  // over. In the first row the unit from stock pays, so the coins stay at 500.
  const Case cases[] = {
      {"from stock", 2, 500, false, false, 1, 500, false, true},
      {"bought with coins", 0, 500, false, false, 0, 400, false, true},
      {"too few coins: the ad pays", 0, 50, false, true, 0, 50, true, true},
      {"kept for ads, coins untouched", 0, 500, true, true, 0, 500, true, true},
      {"the ad closed early", 0, 50, false, false, 0, 50, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hints.SetValue(c.stock);
    coins.SetValue(c.coins);
    rewardedOnly.SetValue(c.rewardedOnly);
    // The fixture lives through all rows, so the record and the counter are cleared to make each
    // row count only its own tap.
    match.used.clear();
    afterUse = 0;
    Tap();
    EXPECT_EQ(presenter.Up(), c.adShown);
    // adPays is the ad's answer: true for one watched to its end, false for one closed early,
    // which leaves the power-up unapplied.
    if (presenter.Up()) {
      presenter.End(c.adPays);
      Frames(2);
    }
    EXPECT_EQ(hints.Value(), c.stockAfter);
    EXPECT_EQ(coins.Value(), c.coinsAfter);
    EXPECT_EQ(match.used.size(), c.applied ? 1u : 0u);
    EXPECT_EQ(afterUse, c.applied ? 1 : 0);
    EXPECT_FALSE(ads.PauseTimers());
    // The ad just shown is spent, so the next row waits for another to load.
    RunFor(1.1);
  }
}

TEST_F(PowerupsTest, TheWellPaidFormIsPaidByItsAdNeverWithCoins) {
  hints.SetValue(0);
  // The coins would cover the price of 100 five times over, so an unchanged balance shows that
  // they were passed over, not that they were lacking.
  coins.SetValue(500);
  controller.TryUsePowerupHighCPM(static_cast<int>(EPowerup::Hints));
  Frames(2);
  ASSERT_TRUE(presenter.Up());
  presenter.End(true);
  Frames(2);
  EXPECT_EQ(coins.Value(), 500);
  EXPECT_EQ(match.used, (std::vector<std::pair<EPowerup, bool>>{{EPowerup::Hints, true}}));
}

TEST_F(PowerupsTest, APowerupTheMatchCannotUseCostsNothingAndShowsNoAd) {
  match.canUse = false;
  // With a unit in stock the stock would pay, and with none the 500 coins would. Both ways must be
  // stopped before anything is taken.
  for (int stock : {1, 0}) {
    hints.SetValue(stock);
    coins.SetValue(500);
    Tap();
    EXPECT_FALSE(presenter.Up());
    EXPECT_EQ(hints.Value(), stock);
    EXPECT_EQ(coins.Value(), 500);
    EXPECT_TRUE(match.used.empty());
  }
}

TEST_F(PowerupsTest, NoAdToBeHadOpensItsPopupAndLeavesTheTimersRunning) {
  hints.SetValue(0);
  coins.SetValue(0);
  AdsTest::ads.SetFill(false);
  Tap();
  // The callback for a missing ad has to run once, and a tap that ends there must not leave the
  // timers paused.
  EXPECT_EQ(notLoaded, 1);
  EXPECT_TRUE(match.used.empty());
  EXPECT_FALSE(ads.PauseTimers());
}

TEST_F(PowerupsTest, APaidPowerupThatTakesNoEffectSkipsItsFollowUpAndTheTimersRunAgain) {
  hints.SetValue(0);
  coins.SetValue(0);
  match.takesEffect = false;
  Tap();
  ASSERT_TRUE(presenter.Up());
  presenter.End(true);
  Frames(2);
  // The match was asked, so the ad's payment went through. The follow-up stays away because it
  // depends on the effect, not on the payment.
  EXPECT_EQ(match.used.size(), 1u);
  EXPECT_EQ(afterUse, 0);
  EXPECT_FALSE(ads.PauseTimers());
}

// A change or removal that is paid for and then waits for a choice it never gets (the turn ended)
// gives back what it took: the unit to the stock, or the coins that bought it.
TEST_F(PowerupsTest, APowerupPaidForThatThenTakesNoEffectIsGivenBack) {
  match.takesEffect = false;
  hints.SetValue(2);
  coins.SetValue(500);
  // Paid from stock: the unit taken is put back, so the 2 stands again and the coins are not
  // involved.
  Tap();
  EXPECT_EQ(hints.Value(), 2);
  EXPECT_EQ(coins.Value(), 500);
  hints.SetValue(0);
  // Bought with coins: the 100 go back to the coins and no hint is left in stock, so the refund
  // takes the form of the payment.
  Tap();
  EXPECT_EQ(hints.Value(), 0);
  EXPECT_EQ(coins.Value(), 500);
  // The record is not cleared between the taps, so 2 means that each of them reached the match
  // before it was refunded.
  EXPECT_EQ(match.used.size(), 2u);
  EXPECT_EQ(afterUse, 0);
}

}  // namespace
}  // namespace hud
