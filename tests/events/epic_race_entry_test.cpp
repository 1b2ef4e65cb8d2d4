// The race's play button carrying out its decision: tickets or an ad before the race opens, and the
// timers that the entry ad paused running again as soon as it has paid, well before the handler's
// own late resume.
#include <gtest/gtest.h>

#include <fstream>

#include "events/races/race_entry.hpp"
#include "foundation/ads/ads_fixture.hpp"
#include "foundation/remote/remote_fixture.hpp"
#include "temp_path.hpp"

namespace events {
namespace {

std::filesystem::path Defaults() {
  auto file = testing_support::TempPath("race_entry_defaults", ".json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before its path is handed on.
  std::ofstream(file) << R"({"high_cpm": {"placements": []}})";
  return file;
}

class RaceEntryTest : public foundation::testing::AdsTest {
 protected:
  RaceEntryTest() { RunFor(1.1); }

  // Each call builds a fresh entry, but its callbacks work on the fixture's own counters, so
  // tickets and openings add up over several presses in one test.
  RaceEntry Entry() {
    return {.rewarded = handler,
            .spendTickets =
                [this](int cost) {
                  // The balance is checked before anything is taken, so a refused press leaves the
                  // tickets as they were and the count cannot fall below zero.
                  if (tickets < cost) return false;
                  tickets -= cost;
                  return true;
                },
            .open =
                [this] {
                  ++opened;
                  // Samples the pause at the very moment the race opens. A check made only after
                  // the press would also pass if the timers resumed a little later.
                  pausedAtOpen = handler.PauseTimers();
                },
            .openShop = [this] { ++shops; },
            .noInternet = [this] { ++offline; }};
  }

  foundation::StoredVariable::Identity Key(const char* key) { return {key, key}; }
  foundation::testing::AnsweredHttp http;
  // The handler further down refers to these members, so they have to be declared, and thereby
  // built, before it.
  foundation::RemoteConfig remote{http, {.defaultsFile = Defaults().string()}};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::HighCPMRewardedPlacementData_Configurable config{registry, remote, Key("high_cpm")};
  foundation::BoolVariable fake{registry, Key("fake"), false};
  foundation::DictionaryVariableLongInt tally{registry, Key("tally"), {}};
  foundation::MainDispatcher dispatcher{engine.GetDispatcher()};
  foundation::RewardedAdsHandler handler{{.rewardedAds = ads.rewardedAds,
                                          .highCpmConfig = config,
                                          .globalRoundsPlayed = [] { return 0; },
                                          .fakeHighCpmAdsEnabled = fake,
                                          .adsDaysData = tally,
                                          .dispatcher = dispatcher,
                                          .routines = engine.GetRoutines(),
                                          .today = [] { return int64_t{0}; },
                                          .reportUnavailable = {}}};
  int tickets = 1;
  int opened = 0, shops = 0, offline = 0;
  // Starts as true so that a test expecting false fails if the race never opened and nothing was
  // sampled.
  bool pausedAtOpen = true;
};

TEST_F(RaceEntryTest, ARewardedEntryOpensTheRaceWithTheTimersRunning) {
  CarryOutPlayPress(PlayPress::WatchAd, 1, Entry());
  ASSERT_TRUE(presenter.Up());
  EXPECT_EQ(presenter.shown.back().placement, kRaceEntryPlacement);
  EXPECT_TRUE(handler.PauseTimers()) << "paused while the ad shows";
  // The ad ends with its reward earned; the few frames after it let the result reach the entry and
  // open the race.
  presenter.End(true);
  Frames(3);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(pausedAtOpen);
  EXPECT_FALSE(handler.PauseTimers());
  EXPECT_EQ(tickets, 1) << "the ad is the price";
}

TEST_F(RaceEntryTest, AnAdClosedEarlyOpensNothingAndTheTimersRunAgain) {
  CarryOutPlayPress(PlayPress::WatchAd, 1, Entry());
  // Ending without the reward must still lift the pause, or the timers would stay stopped after a
  // race that never opened.
  presenter.End(false);
  Frames(3);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(handler.PauseTimers());
}

TEST_F(RaceEntryTest, TicketsPayForTheRaceWithoutAnAdAndTooFewOpenNothing) {
  CarryOutPlayPress(PlayPress::SpendTickets, 1, Entry());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(tickets, 0);
  EXPECT_FALSE(presenter.Up());
  EXPECT_FALSE(pausedAtOpen);
  // The first press took the only ticket, so this one is refused and the opened count stays at 1.
  CarryOutPlayPress(PlayPress::SpendTickets, 1, Entry());
  EXPECT_EQ(opened, 1) << "no ticket left";
  // The shop and offline presses each reach only their own callback; the race count checked at the
  // end is still the 1 from the paid press.
  CarryOutPlayPress(PlayPress::OpenShop, 2, Entry());
  CarryOutPlayPress(PlayPress::NoInternet, 1, Entry());
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(offline, 1);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace events
