/*
 * Checks how levels are looked up by seed, generated from tuning data and read from JSON.
 * Generated levels are judged over many deals from a seeded random source, some by rules that hold
 * for each deal and some by counts within wide bounds. The file tests load the data directory's
 * levels, tuning and configuration, and check that the three can be read and that the configured
 * seeds lead to existing levels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.hpp"
#include "rules/levels.hpp"

namespace rules {
namespace {

// A file that cannot be opened gives an empty text. FromJson refuses that, so the caller's
// has_value check reports it.
std::string ReadData(const char* name) {
  std::ifstream in(std::filesystem::path(DOMINOES_DATA_DIR) / name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts table doublets, which leaves golden tiles out.
int Doublets(const std::vector<TileRef>& hand) {
  return static_cast<int>(std::ranges::count_if(hand, [](const TileRef& t) { return t->IsTableDoublet(); }));
}

// The sum of both ends, so 5-5 ranks 10. Doublets of one deck never tie.
int Rank(const TileRef& tile) { return Pips(tile->leftEnd) + Pips(tile->rightEnd); }

class LevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds `this`, so TearDown must take it away before the fixture is destroyed; a
    // later log line would otherwise write into a dead vector.
    engine::log::SetSink(
        [this](engine::Severity, std::string_view, std::string_view line) { lines.emplace_back(line); });
    // Only difficulties 3 and 4 exist, each with ids 1 to 100. That makes 3-101 and 11-5
    // well-formed seeds without a level.
    for (int difficulty : {3, 4}) {
      for (int id = 1; id <= 100; ++id) data.levelsData[difficulty].push_back({.id = id});
    }
  }
  void TearDown() override { engine::log::SetSink(nullptr); }

  DominoesLevelsData data;
  std::vector<std::string> lines;
};

TEST_F(LevelsTest, SeedsNameALevelOrNothing) {
  // A seed is difficulty, dash, id. A third part is ignored, so 3-17-9 finds level 17. A text
  // without a dash gets its own message, while parts that are empty, not numeric or too large for
  // an int end as a level not found.
  struct Case {
    std::string seed;
    int id;  // 0 for none
    std::string line;
  } cases[] = {
      {"3-17", 17, ""},
      {"3-1", 1, ""},
      {"4-100", 100, ""},
      {"3-17-9", 17, ""},
      {"3-0", 0, "No level data for seed:3-0"},
      {"3-101", 0, "No level data for seed:3-101"},
      {"11-5", 0, "No level data for seed:11-5"},
      {"317", 0, "Unexpected seed: 317"},
      {"3-x", 0, "No level data for seed:3-x"},
      {"a-1", 0, "No level data for seed:a-1"},
      {"3-", 0, "No level data for seed:3-"},
      {"-3", 0, "No level data for seed:-3"},
      {"3-99999999999", 0, "No level data for seed:3-99999999999"},
  };
  for (const auto& c : cases) {
    lines.clear();
    const LevelData* level = data.GetLevelData(c.seed);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Level seed " + c.seed);
    if (c.id == 0) {
      EXPECT_EQ(level, nullptr) << c.seed;
      EXPECT_EQ(lines.back(), c.line);
    } else {
      ASSERT_NE(level, nullptr) << c.seed;
      EXPECT_EQ(level->id, c.id);
      // The levels were made with an id only, so the lookup itself has to set the seed, and to the
      // full text asked for: 3-17-9, not 3-17.
      EXPECT_EQ(level->seed, c.seed);
      // Success logs nothing beyond the line that names the seed.
      EXPECT_EQ(lines.size(), 1u);
    }
  }
}

TEST(LevelGeneratorTest, HighestDoubletIsTheFirstOfTheHighestRank) {
  std::vector hand{MakeTile(1, 2), MakeTile(3, 3), MakeTile(6, 6), MakeTile(6, 6)};
  // The two 6-6 tiles are separate objects, so this tells the first from the second. A hand
  // without doublets, or with only the golden tile, gives null.
  EXPECT_EQ(DominoesLevelsData::GetHighestDoubletTile(hand), hand[2]);
  EXPECT_EQ(DominoesLevelsData::GetHighestDoubletTile({MakeTile(1, 2), MakeTile(3, 4)}), nullptr);
  EXPECT_EQ(DominoesLevelsData::GetHighestDoubletTile({MakeGoldenTile()}), nullptr);
}

TEST(LevelGeneratorTest, WithOneDoubletEachTheLowerHandGetsTheHigher) {
  engine::Random random{42};
  DominoesLevelsData data;
  // Just the level number is set; the defaults of the other fields ask for one doublet on each
  // side.
  for (int d = 1; d <= 10; ++d) {
    data.levelsDiffculty.Player.push_back({.Level = d});
    data.levelsDiffculty.Opponent.push_back({.Level = d});
  }
  for (int i = 0; i < 200; ++i) {
    // 1 + i % 10 visits each of the ten levels 20 times.
    LevelData level = data.GenerateLevel(1 + i % 10, random);
    ASSERT_EQ(level.playerTiles.size(), 7u);
    ASSERT_EQ(level.opponentTiles.size(), 7u);
    EXPECT_EQ(Doublets(level.playerTiles), 1);
    EXPECT_EQ(Doublets(level.opponentTiles), 1);
    EXPECT_TRUE(level.playerFirstDraw);
  }
  // Both sides want the higher doublet, so the one dealt the lower always ends up with it: over many
  // deals each side holds it about half the time, never always.
  int playerHolds = 0;
  for (int i = 0; i < 200; ++i) {
    LevelData level = data.GenerateLevel(1, random);
    playerHolds += Rank(DominoesLevelsData::GetHighestDoubletTile(level.playerTiles)) >
                           Rank(DominoesLevelsData::GetHighestDoubletTile(level.opponentTiles))
                       ? 1
                       : 0;
  }
  // About 100 of the 200 deals are expected. The bounds lie more than five standard deviations
  // away, so only a real bias reaches them.
  EXPECT_GT(playerHolds, 60);
  EXPECT_LT(playerHolds, 140);
}

TEST(LevelGeneratorTest, TheSideThatDrawsFirstHoldsTheHigherDoublet) {
  engine::Random random{8};
  DominoesLevelsData data;
  // The player asks for two doublets and the opponent for three, and the opponent draws first.
  data.levelsDiffculty.Player.push_back({.Level = 1, .AmountOfDoubles = 2, .FirstDraw = false});
  data.levelsDiffculty.Opponent.push_back({.Level = 1, .AmountOfDoubles = 3, .FirstDraw = true});
  for (int i = 0; i < 100; ++i) {
    LevelData level = data.GenerateLevel(1, random);
    // Only the sum is checked, 2 + 3, which stays true whichever hand a doublet ends up in.
    EXPECT_EQ(Doublets(level.playerTiles) + Doublets(level.opponentTiles), 5);
    EXPECT_LT(Rank(DominoesLevelsData::GetHighestDoubletTile(level.playerTiles)),
              Rank(DominoesLevelsData::GetHighestDoubletTile(level.opponentTiles)));
    EXPECT_FALSE(level.playerFirstDraw);
  }
}

TEST(LevelGeneratorTest, AWeightOfZeroIsRarelyDrawn) {
  engine::Random random{3};
  DifficultyLevel tuning{.AmountOfDoubles = 0};
  // The default weights already list their tiles, so it is enough to overwrite the numbers: 1000
  // for 5-6 and 0 for the rest.
  for (auto& weight : tuning.Weights)
    weight.TileWeight = weight.Tile->HasEndsOf(TileValue{ETiles::Five, ETiles::Six}) ? 1000 : 0;
  int fiveSix = 0;
  for (int i = 0; i < 100; ++i) {
    // A new deck for each deal, because the tile drawn leaves the deck and 5-6 must be there every
    // time.
    Deck deck{random};
    deck.RandomizeDeckOrder();
    std::vector<TileRef> hand;
    DominoesLevelsData::AddRandomTilesToPlayerHand(deck, hand, tuning, 1, random);
    ASSERT_EQ(hand.size(), 1u);
    fiveSix += hand[0]->HasEndsOf(TileValue{ETiles::Six, ETiles::Five}) ? 1 : 0;
  }
  // More than 90 and not all 100, since a weight of 0 makes a tile rare but does not rule it out.
  EXPECT_GT(fiveSix, 90);
}

TEST(LevelDataFileTest, TheShippedLevelsRoundTripAndGetHarder) {
  auto data = DominoesLevelsData::FromJson(ReadData("levels.json"));
  ASSERT_TRUE(data.has_value());
  ASSERT_EQ(data->levelsData.size(), 10u);
  for (const auto& [difficulty, levels] : data->levelsData) {
    ASSERT_EQ(levels.size(), 100u) << difficulty;
    for (size_t i = 0; i < levels.size(); ++i) {
      // Ids follow the position from 1 without gaps, so the first level of a list has id 1.
      EXPECT_EQ(levels[i].id, static_cast<int>(i) + 1);
      EXPECT_EQ(levels[i].playerTiles.size() + levels[i].opponentTiles.size(), 14u);
    }
  }
  EXPECT_EQ(data->CheckGetsHarder(), "");
  // Compares two written texts, not the file itself, so the layout of the shipped file does not
  // matter. A field lost in reading or writing the second time would show here.
  EXPECT_EQ(DominoesLevelsData::FromJson(data->ToJson())->ToJson(), data->ToJson());
  auto tuning = DominoesDifficultyLevels::FromJson(ReadData("level_tuning.json"));
  ASSERT_TRUE(tuning.has_value());
  EXPECT_EQ(DominoesDifficultyLevels::FromJson(tuning->ToJson())->ToJson(), tuning->ToJson());
}

TEST(LevelDataFileTest, ConfiguredSeedsExistAndStartGently) {
  auto data = DominoesLevelsData::FromJson(ReadData("levels.json"));
  ASSERT_TRUE(data.has_value());
  auto config = nlohmann::json::parse(ReadData("remote_config.json"));
  std::vector<std::string> seeds;
  for (const char* key : {"onboarding", "all_fives_onboarding", "draw_onboarding", "block_onboarding"}) {
    // Must come before the loop: on a missing key, operator[] would insert a null, and looping
    // over that would pass without checking a seed.
    ASSERT_TRUE(config.contains(key)) << key;
    for (const auto& [match, entry] : config[key].items()) {
      ASSERT_FALSE(entry["seeds"].empty()) << key << " " << match;
      for (const auto& seed : entry["seeds"]) seeds.push_back(seed);
    }
  }
  for (const char* key : {"draw_seed", "allfives_seed", "block_seed"}) {
    ASSERT_FALSE(config["dynamic_difficulty"][key].empty()) << key;
    for (const auto& seed : config["dynamic_difficulty"][key]) seeds.push_back(seed);
  }
  for (const auto& seed : seeds) {
    const LevelData* level = data->GetLevelData(seed);
    ASSERT_NE(level, nullptr) << seed;
    EXPECT_TRUE(level->playerFirstDraw) << seed;
    EXPECT_LE(seed[0] - '0', 2) << seed;
  }
}

// A stored tile serves only as a value. Dealing looks up the deck's own object with the same ends,
// so the stored 5-2 comes out as the deck's 2-5, and the deck no longer holds it.
TEST(LevelDataFileTest, AStoredValueIsDealtAsTheDecksOwnInEitherOrder) {
  auto data = DominoesLevelsData::FromJson(
      R"({"levelsData": {"1": [{"id": 1, "playerTiles": [[5, 2]], "opponentTiles": [], "playerFirstDraw": true}]}})");
  ASSERT_TRUE(data.has_value());
  engine::Random random{1};
  Deck deck{random};
  TileRef stored = data->GetLevelData("1-1")->playerTiles[0];
  TileRef dealt = deck.GetTile(*stored);
  ASSERT_NE(dealt, nullptr);
  EXPECT_NE(dealt, stored);
  EXPECT_EQ(Pips(dealt->leftEnd), 2);
  EXPECT_EQ(Pips(dealt->rightEnd), 5);
}

TEST(LevelDataFileTest, MalformedTextsAreRefused) {
  // In turn: no text, a text cut short, a level without its hands, a pip count of 7, and a
  // difficulty that is not a number.
  for (const char* text : {"", "{", R"({"levelsData": {"1": [{"id": 1}]}})",
                           R"({"levelsData": {"1": [{"id": 1, "playerTiles": [[7, 1]], "opponentTiles": [],
                               "playerFirstDraw": true}]}})",
                           R"({"levelsData": {"x": []}})"}) {
    EXPECT_FALSE(DominoesLevelsData::FromJson(text).has_value()) << text;
  }
  // Player alone is not enough; Opponent is required as well.
  EXPECT_FALSE(DominoesDifficultyLevels::FromJson(R"({"Player": []})").has_value());
  const std::string tuning = R"({"Player": [{"Level": 1, "Weights": [{"Tile": [0, 1], "TileWeight": @}]}],
                                 "Opponent": []})";
  // Replaces the @ in a copy, so each call starts from the unchanged template. A weight of 0 is
  // allowed and a negative one is refused.
  auto withWeight = [&](const char* weight) { return std::string(tuning).replace(tuning.find('@'), 1, weight); };
  EXPECT_TRUE(DominoesDifficultyLevels::FromJson(withWeight("0")).has_value());
  EXPECT_FALSE(DominoesDifficultyLevels::FromJson(withWeight("-1")).has_value());
}

}  // namespace
}  // namespace rules
