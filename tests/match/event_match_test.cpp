// A match that an event starts: the event sets the opponent's AI level, whatever the deal would
// choose, and the next choice of a mode clears it again.
#include <gtest/gtest.h>

#include "match_fixture.hpp"

namespace match {
namespace {

class EventMatchTest : public testing::MatchTest {};

TEST_F(EventMatchTest, TheEventsAiLevelHoldsForItsMatchOnly) {
  // The seeded first deal names AI level 1 for its opponent.
  SeedDeal({{6, 6}, {1, 2}, {3, 4}, {5, 5}, {0, 1}, {2, 3}, {4, 6}},
           {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 2}, {1, 3}}, true);
  settings.PrepareMatch(EMode::Draw, false, false, false, std::nullopt);
  settings.ForcedAiLevel = 4;
  gameplay->Init();
  ASSERT_TRUE(RunUntilTurn());
  EXPECT_EQ(settings.AiLevelAnalytics, 4);
  settings.SetCurrentMode(EMode::Draw, false, false, false, false, std::nullopt);
  EXPECT_FALSE(settings.ForcedAiLevel.has_value());
}

}  // namespace
}  // namespace match
