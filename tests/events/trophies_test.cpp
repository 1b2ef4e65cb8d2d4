// The trophies store: what the cabinet lists for each trophy type, and in what order.
#include <gtest/gtest.h>

#include "engine/core/dispatcher.hpp"
#include "events/trophies/trophies_cabinet.hpp"
#include "events/trophies/trophies_system.hpp"

namespace events {
namespace {

// Only the name and the timestamp are given, the two things these tests filter and order by; the
// rest of the record keeps its defaults.
TrophyData Trophy(std::string name, int64_t timestamp) {
  return {.trophy = std::move(name), .trophyCustomData = {.timestamp = timestamp}};
}

std::vector<std::string> Names(const std::vector<TrophyData>& trophies) {
  std::vector<std::string> names;
  for (const auto& trophy : trophies) names.push_back(trophy.trophy);
  return names;
}

class TrophiesTest : public ::testing::Test {
 protected:
  TrophiesTest() {
    // Stored oldest first, so a newest-first list cannot come from the order of insertion.
    trophies.AddTrophy(Trophy("epic_race_trophy", 100));
    trophies.AddTrophy(Trophy("tournament_semi", 200));
    trophies.AddTrophy(Trophy("epic_race_trophy", 300));
    trophies.AddTrophy(Trophy("retired_trophy", 400));
    // Each feature answers with its upcoming trophy before its running one.
    trophies.RegisterManagedTrophies(
        [] { return std::vector{Trophy("epic_race_upcoming", 900), Trophy("epic_race_current", 500)}; });
    // Its timestamp of 10 would put unknown_feature at the head of the managed list if it were not
    // dropped.
    trophies.RegisterManagedTrophies(
        [] { return std::vector{Trophy("tournament_current", 600), Trophy("unknown_feature", 10)}; });
  }

  engine::Dispatcher dispatcher;
  foundation::VariableRegistry registry{dispatcher};
  TrophiesSystem trophies{registry};
};

TEST_F(TrophiesTest, TheCabinetListsOneTypeNewestFirstThenItsManagedTrophies) {
  const auto races = trophies.CabinetTrophies(kEpicRaceTrophies);
  // The stored races run 300, 100, then the managed ones 500, 900: the managed group goes last
  // though its timestamps are later, and runs oldest first.
  EXPECT_EQ(Names(races), (std::vector<std::string>{"epic_race_trophy", "epic_race_trophy", "epic_race_current",
                                                    "epic_race_upcoming"}));
  EXPECT_EQ(races[0].trophyCustomData.timestamp, 300);

  EXPECT_EQ(Names(trophies.CabinetTrophies(kTournamentTrophies)),
            (std::vector<std::string>{"tournament_semi", "tournament_current"}));
}

TEST_F(TrophiesTest, ATrophyWithoutADefinitionShowsOnlyUnderEveryType) {
  for (int type : {kTournamentTrophies, kEpicRaceTrophies}) {
    EXPECT_EQ(std::ranges::count(Names(trophies.CabinetTrophies(type)), "retired_trophy"), 0) << type;
  }
  const auto all = Names(trophies.CabinetTrophies(7));
  EXPECT_EQ(all.front(), "retired_trophy");
  // Four stored trophies and three of the four managed ones.
  EXPECT_EQ(all.size(), 4u + 3u);
  // A managed trophy that names no definition is dropped even then.
  EXPECT_EQ(std::ranges::count(all, "unknown_feature"), 0);
}

TEST_F(TrophiesTest, ManagedTrophiesComeInTimestampOrder) {
  // The 500 and 600 of two different features are merged ahead of the 900, which its feature
  // returned first.
  EXPECT_EQ(Names(trophies.ManagedTrophies()),
            (std::vector<std::string>{"epic_race_current", "tournament_current", "epic_race_upcoming"}));
}

}  // namespace
}  // namespace events

namespace events {
namespace {

TEST(TrophiesCabinet, LaysOutWholeRowsWithLockedPlacesAfterTheTrophies) {
  struct Case {
    int total;
    int cells;
  };
  // Three columns, three rows in view, at least one locked row.
  for (const auto& [total, cells] : {Case{0, 12}, Case{3, 12}, Case{11, 15}, Case{12, 15}, Case{13, 18}}) {
    // The rows the trophies fill, at least the three in view, plus one locked row, times three
    // columns: 11 trophies fill 4 rows, so 5 x 3 = 15, while 13 need a fifth and give 18.
    EXPECT_EQ(CabinetCellCount(total, 3, 3, 1), cells) << total;
  }
}

}  // namespace
}  // namespace events
