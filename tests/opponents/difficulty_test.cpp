/*
 * Checks how the difficulty controller turns its settings into outcomes: who starts and with which
 * tiles, whether a boneyard draw is lucky, and whether the bot's move follows the rules. Chances
 * of 0 and 1 make most outcomes certain whatever the seed, and the one fraction is measured over
 * many draws. The controller reads the shared GameData record, while the chances for the levels
 * are handed to its constructor. Some tests also compare the generator's state before and after,
 * to show that a certain outcome took no random number.
 */
#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "opponents/difficulty_controller.hpp"

namespace opponents {
namespace {

using namespace opponents::testing;

// The starter must not be worse off in its opening tile. Between two doubles the higher goes to
// the starter: 3-3 is exchanged for 6-6. If the starter has no double, the highest ranks count:
// 5-6 (11) comes for 2-4 (6), and the other's 1-1 stays. An equal rank is exchanged too, as 4-5
// and 3-6 are both 9.
TEST(DifficultyTest, FirstDrawEvensOutTheOpeningTiles) {
  struct Case {
    const char* name;
    float firstDraw;  // 1: the human starts, 0: the bot
    std::vector<std::pair<int, int>> starter, other;
    std::string starterGets;  // the tile the starter ends up with at the end of its hand, or "kept"
    std::string otherGets;
  };
  const Case cases[] = {
      {"the other holds the higher double", 1, {{3, 3}, {0, 1}}, {{6, 6}, {2, 4}}, "6-6", "3-3"},
      {"the starter holds the higher double", 0, {{6, 6}, {0, 1}}, {{2, 4}, {3, 5}}, "kept", "kept"},
      {"only the other holds a double", 1, {{2, 4}, {0, 3}}, {{1, 1}, {5, 6}}, "5-6", "2-4"},
      {"equal highest ranks", 0, {{4, 5}, {0, 1}}, {{3, 6}, {1, 2}}, "3-6", "4-5"},
      {"the starter holds the highest rank", 1, {{4, 6}, {0, 1}}, {{3, 6}, {1, 2}}, "kept", "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random random(3);
    foundation::GameData data{.firstDraw = c.firstDraw};
    DifficultyController difficulty(data, {0.5f}, random);
    Player human(1), bot(2, nullptr);
    Player& starter = c.firstDraw == 1 ? human : bot;
    Player& other = c.firstDraw == 1 ? bot : human;
    std::vector<rules::TileRef> starterHand, otherHand;
    for (auto [l, r] : c.starter) starterHand.push_back(rules::MakeTile(l, r));
    for (auto [l, r] : c.other) otherHand.push_back(rules::MakeTile(l, r));
    starter.AddTilesToHand(starterHand);
    other.AddTilesToHand(otherHand);
    FakeHandView view;
    human.SetHand(&view);

    difficulty.FirstDraw(human, bot);
    EXPECT_EQ(difficulty.PlayerToStartRound(), &starter);
    if (std::string(c.starterGets) == "kept") {
      EXPECT_EQ(starter.Tiles(), starterHand);
      EXPECT_EQ(other.Tiles(), otherHand);
      EXPECT_EQ(view.swapped.first, nullptr);
    } else {
      // An exchanged tile is put at the end of its new hand, which is why the last tiles are
      // compared.
      EXPECT_EQ(Ends(starter.GetLastTile()), c.starterGets);
      EXPECT_EQ(Ends(other.GetLastTile()), c.otherGets);
      EXPECT_EQ(starter.Tiles().size(), starterHand.size());
      // The view exchanged the places of the human's old tile and the bot's old tile.
      EXPECT_EQ(view.swapped.first, bot.GetLastTile().get());
      EXPECT_EQ(view.swapped.second, human.GetLastTile().get());
    }
  }
}

TEST(DifficultyTest, DrawResultAtTheBounds) {
  engine::Random random(11);
  foundation::GameData data{.boneyardLuckinessPlayer = 1, .boneyardLuckinessOpponent = 0};
  DifficultyController difficulty(data, {1.0f, 0.0f}, random);
  // A copy of the generator; comparing it later shows even a single number taken.
  const auto before = random.Engine();
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(difficulty.DrawResult(0));
  EXPECT_EQ(random.Engine(), before);  // a zero chance draws nothing
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(difficulty.DrawResult(1));
    EXPECT_TRUE(difficulty.IsPlayerBoneyardLuckyDraw());
    EXPECT_FALSE(difficulty.IsOpponentBoneyardLuckyDraw());
  }
  // A shared record changed later applies from the next call.
  data.boneyardLuckinessOpponent = 1;
  // Works without a new controller because it refers to the record and holds no copy of the
  // chance.
  EXPECT_TRUE(difficulty.IsOpponentBoneyardLuckyDraw());
}

TEST(DifficultyTest, FirstDrawZeroLetsTheBotStartWithoutARandomDraw) {
  engine::Random random(5);
  foundation::GameData data{.firstDraw = 0};
  DifficultyController difficulty(data, {}, random);
  Player human(1), bot(2, nullptr);
  human.AddTilesToHand(HandOf({{1, 2}}));
  bot.AddTilesToHand(HandOf({{6, 6}}));
  const auto before = random.Engine();
  difficulty.FirstDraw(human, bot);
  EXPECT_EQ(difficulty.PlayerToStartRound(), &bot);
  EXPECT_EQ(random.Engine(), before);
}

// Levels count from 1, so level 2 reads the second chance, 0.0, and no move is plain. A true
// answer means that the move follows the rules.
TEST(DifficultyTest, AiLevelsPickTheChanceOfAPlainMove) {
  engine::Random random(9);
  foundation::GameData data{.opponentDifficulty = 2};
  DifficultyController difficulty(data, {1.0f, 0.0f, 0.25f}, random);
  EXPECT_EQ(difficulty.AiLevel(), 2);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(difficulty.IsOpponentDifficultMove());
  difficulty.SetAiLevel(1);
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(difficulty.IsOpponentDifficultMove());
  difficulty.SetAiLevel(3);
  int plain = 0;
  for (int i = 0; i < 4000; ++i) plain += difficulty.IsOpponentDifficultMove() ? 0 : 1;
  // The deviation expected over 4000 draws at 0.25 is about 0.007, so 0.03 leaves more than four
  // times that.
  EXPECT_NEAR(plain / 4000.0, 0.25, 0.03);
}

TEST(DifficultyTest, LevelsOutsideTheTableStayPlayable) {
  engine::Random random(9);
  foundation::GameData data{.opponentDifficulty = 12};
  DifficultyController difficulty(data, {0.0f, 1.0f}, random);
  // Level 12 is limited to the number of chances, here 2, and -3 below to the first level, 1.
  EXPECT_EQ(difficulty.AiLevel(), 2);
  EXPECT_FALSE(difficulty.IsOpponentDifficultMove());
  difficulty.SetAiLevel(-3);
  EXPECT_EQ(difficulty.AiLevel(), 1);
  EXPECT_TRUE(difficulty.IsOpponentDifficultMove());

  // Without any chances to read, each move follows the rules, as with a chance of 0.
  DifficultyController noLevels(data, {}, random);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(noLevels.IsOpponentDifficultMove());
}

}  // namespace
}  // namespace opponents
