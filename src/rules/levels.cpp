/*
 * Generates starting deals from the tuning, looks them up by seed and measures whether they get
 * harder. GenerateLevels fills the lists through GenerateLevel, which deals both hands from one
 * shuffled deck and may then trade the highest doublets. GetLevelData turns a seed back into a
 * position in those lists, while CheckGetsHarder and GentlestSeeds judge the deals through
 * DifficultySummary. The tuning has to be in place before generating, but lookups and checks read
 * the finished levels alone.
 */
#include "rules/levels.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "engine/core/log.hpp"

namespace rules {
namespace {

// The sum of both ends, so 3-3 ranks 6 and 6-6 ranks 12; among doublets this orders them by their
// end.
int Rank(const TileValue& tile) { return Pips(tile.leftEnd) + Pips(tile.rightEnd); }

// A whole decimal number and nothing else.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "17x" parses as 17 with `end`
  // short of the text and is refused here. A number too large for an int comes back as an error.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

const DifficultyLevel* FindLevel(const std::vector<DifficultyLevel>& levels, int difficulty) {
  auto at = std::ranges::find(levels, difficulty, &DifficultyLevel::Level);
  return at == levels.end() ? nullptr : &*at;
}

// `tile` must not refer to an element of `from`, because the erase would change it before it is
// added to `to`. The callers pass references of their own.
void MoveTile(std::vector<TileRef>& from, std::vector<TileRef>& to, const TileRef& tile) {
  std::erase(from, tile);
  to.push_back(tile);
}

}  // namespace

std::vector<Weight> DifficultyLevel::DefaultWeights() {
  std::vector<Weight> weights;
  for (int i = 0; i <= 6; ++i) {
    for (int j = i; j <= 6; ++j) weights.push_back({MakeTile(i, j), 10});
  }
  return weights;
}

int DifficultyLevel::WeightOf(const TileValue& tile) const {
  // Entries without a tile are passed over, so a gap in the weights does no more than leave its
  // value at 0.
  auto at = std::ranges::find_if(Weights, [&](const Weight& w) { return w.Tile && w.Tile->HasEndsOf(tile); });
  return at == Weights.end() ? 0 : at->TileWeight;
}

const DifficultyLevel* DominoesDifficultyLevels::GetPlayerDifficultyLevelData(int difficulty) const {
  return FindLevel(Player, difficulty);
}

const DifficultyLevel* DominoesDifficultyLevels::GetOpponentDifficultyLevelData(int difficulty) const {
  return FindLevel(Opponent, difficulty);
}

const LevelData* DominoesLevelsData::GetLevelData(const std::string& seed) {
  engine::log::Info("Levels", "Level seed {}", seed);
  auto hyphen = seed.find('-');
  if (hyphen == std::string::npos) {
    engine::log::Warning("Levels", "Unexpected seed: {}", seed);
    return nullptr;
  }
  std::string_view rest = std::string_view(seed).substr(hyphen + 1);
  auto difficulty = ParseNumber(std::string_view(seed).substr(0, hyphen));
  // Only the part up to a second hyphen counts: "3-17" and "3-17-2" both give difficulty 3 and
  // number 17, which is element 16.
  auto number = ParseNumber(rest.substr(0, rest.find('-')));
  if (difficulty && number) {
    auto at = levelsData.find(*difficulty);
    if (at != levelsData.end() && *number >= 1 && *number <= static_cast<int>(at->second.size())) {
      LevelData& level = at->second[static_cast<size_t>(*number - 1)];
      // The pointer returned leads into the stored list, so it lasts only until that list is
      // refilled. Writing the seed here is what keeps this method from being const.
      level.seed = seed;
      return &level;
    }
  }
  engine::log::Warning("Levels", "No level data for seed:{}", seed);
  return nullptr;
}

void DominoesLevelsData::GenerateLevels(engine::Random& random) {
  for (int difficulty = MIN_DIFFICULTY; difficulty <= MAX_DIFFICULTY; ++difficulty) {
    auto& levels = levelsData[difficulty];
    levels.clear();
    for (int number = 1; number <= LEVELS_COUNT; ++number) {
      levels.push_back(GenerateLevel(difficulty, random));
      // Numbers start at 1 to agree with the lookup, which subtracts one to find the element.
      levels.back().id = number;
    }
  }
}

LevelData DominoesLevelsData::GenerateLevel(int difficulty, engine::Random& random) const {
  const DifficultyLevel* p = levelsDiffculty.GetPlayerDifficultyLevelData(difficulty);
  const DifficultyLevel* o = levelsDiffculty.GetOpponentDifficultyLevelData(difficulty);
  // Both tunings are dereferenced below, so this relies on Fatal not returning.
  if (!p || !o) engine::log::Fatal("Levels", "The tuning does not cover the difficulty to generate");
  Deck deck{random};
  // The order matters even though later draws are random: doublets are taken from the front of the
  // deck, and unshuffled they would come as 0-0, 1-1, 2-2 in every level.
  deck.RandomizeDeckOrder();
  LevelData level;
  // Both hands share the deck and the player is served first. If the player's tuning takes five of
  // the seven doublets, the opponent can get two at most, whatever its own tuning asks for.
  AddRandomTilesToPlayerHand(deck, level.playerTiles, *p, kHandSize, random);
  AddRandomTilesToPlayerHand(deck, level.opponentTiles, *o, kHandSize, random);
  // The side that should hold the higher doublet gets it; a hand without one has nothing to trade.
  TileRef playerDoublet = GetHighestDoubletTile(level.playerTiles);
  TileRef opponentDoublet = GetHighestDoubletTile(level.opponentTiles);
  if (playerDoublet && opponentDoublet) {
    bool playerLower = Rank(*playerDoublet) < Rank(*opponentDoublet);
    bool opponentLower = Rank(*opponentDoublet) < Rank(*playerDoublet);
    // With FirstDraw set for the player alone, a player's 2-2 against 5-5 is traded, while 5-5
    // against 2-2 stays. Each side gives one tile and gets one, so the hand sizes do not change.
    if ((playerLower && p->FirstDraw) || (opponentLower && o->FirstDraw)) {
      MoveTile(level.playerTiles, level.opponentTiles, playerDoublet);
      MoveTile(level.opponentTiles, level.playerTiles, opponentDoublet);
    }
  }
  level.playerFirstDraw = p->FirstDraw;
  level.boneyardDrawTriesPlayer = p->BoneyardTilesTries;
  level.boneyardDrawTriesOpponent = o->BoneyardTilesTries;
  return level;
}

void DominoesLevelsData::AddRandomTilesToPlayerHand(Deck& deck, std::vector<TileRef>& hand, const DifficultyLevel& diff,
                                                    int amount, engine::Random& random) {
  int doubles = diff.AmountOfDoubles;
  for (int dealt = 0; dealt < amount; ++dealt) {
    const auto& tiles = deck.GetTiles();
    // With no doublet left the value comes from the weighted draw, so the hand is never short.
    auto doublet = std::ranges::find_if(tiles, [](const TileRef& t) { return t->IsTableDoublet(); });
    if (doubles > 0 && doublet != tiles.end()) {
      --doubles;
      hand.push_back(*doublet);
      // Passes the hand's reference and not `*doublet`, which lies in the very vector being erased
      // from.
      deck.RemoveTileFromDeck(hand.back());
      continue;
    }
    // A deck of doublets alone would leave the weighted draw nothing to find.
    if (std::ranges::all_of(tiles, [](const TileRef& t) { return t->IsTableDoublet(); })) return;
    int total = 0;
    for (const auto& tile : tiles) total += diff.WeightOf(*tile);
    TileRef drawn;
    while (!drawn) {
      // Picks by running total: with weights of 10 each and r = 15, the first tile leaves 5, the
      // second -5, so the second is taken. If that one is a doublet, the walk goes on to the next
      // tile that is not. A walk that reaches the end without one draws a new r. When all weights
      // are 0, r is 0 and the first non-doublet is taken.
      int r = total > 0 ? random.Range(0, total) : 0;
      for (const auto& tile : tiles) {
        r -= diff.WeightOf(*tile);
        if (r <= 0 && !tile->IsTableDoublet()) {
          drawn = tile;
          break;
        }
      }
    }
    hand.push_back(drawn);
    deck.RemoveTileFromDeck(drawn);
  }
}

DifficultySummary DifficultySummary::Of(const std::vector<LevelData>& levels) {
  DifficultySummary sum;
  // An empty list keeps the zeros and avoids the division by zero below.
  if (levels.empty()) return sum;
  auto pips = [](const std::vector<TileRef>& hand) {
    int total = 0;
    for (const auto& tile : hand) total += Rank(*tile);
    return total;
  };
  auto doublets = [](const std::vector<TileRef>& hand) {
    return std::ranges::count_if(hand, [](const TileRef& t) { return t->IsTableDoublet(); });
  };
  for (const auto& level : levels) {
    sum.playerPips += pips(level.playerTiles);
    sum.opponentPips += pips(level.opponentTiles);
    sum.playerDoublets += static_cast<double>(doublets(level.playerTiles));
    sum.opponentDoublets += static_cast<double>(doublets(level.opponentTiles));
    sum.playerStarts += level.playerFirstDraw ? 1 : 0;
    TileRef mine = DominoesLevelsData::GetHighestDoubletTile(level.playerTiles);
    TileRef theirs = DominoesLevelsData::GetHighestDoubletTile(level.opponentTiles);
    // A human doublet also counts when the opponent has none; equal ranks do not count.
    sum.playerHighestDoublet += mine && (!theirs || Rank(*mine) > Rank(*theirs)) ? 1 : 0;
  }
  auto n = static_cast<double>(levels.size());
  // Turns the sums into averages; the two yes-or-no sums become shares, so 60 starts in 100 levels
  // give 0.6.
  for (double* field : {&sum.playerPips, &sum.opponentPips, &sum.playerDoublets, &sum.opponentDoublets,
                        &sum.playerStarts, &sum.playerHighestDoublet}) {
    *field /= n;
  }
  return sum;
}

std::string DominoesLevelsData::CheckGetsHarder() const {
  std::optional<DifficultySummary> last;
  for (int difficulty = MIN_DIFFICULTY; difficulty <= MAX_DIFFICULTY; ++difficulty) {
    auto at = levelsData.find(difficulty);
    if (at == levelsData.end() || at->second.empty()) return fmt::format("difficulty {} has no levels", difficulty);
    DifficultySummary now = DifficultySummary::Of(at->second);
    if (last) {
      // Pips have to change strictly from one difficulty to the next, whereas the shares of starts
      // and highest doublets may stay level. The first difficulty has nothing before it and only
      // needs to have levels.
      if (now.playerPips >= last->playerPips)
        return fmt::format("difficulty {} deals the human no fewer pips", difficulty);
      if (now.opponentPips <= last->opponentPips) {
        return fmt::format("difficulty {} deals the opponent no more pips", difficulty);
      }
      if (now.playerStarts > last->playerStarts)
        return fmt::format("the human starts more at difficulty {}", difficulty);
      if (now.playerHighestDoublet > last->playerHighestDoublet) {
        return fmt::format("the human holds the highest doublet more at difficulty {}", difficulty);
      }
    }
    last = now;
  }
  return {};
}

std::vector<std::string> DominoesLevelsData::GentlestSeeds(int difficulty, int count) const {
  auto at = levelsData.find(difficulty);
  if (at == levelsData.end()) return {};
  std::vector<std::pair<int, int>> kindness;  // (-advantage, id): the kindest first, ties by number
  for (const LevelData& level : at->second) {
    // Over a single level the averages are that level's own totals, so the doublet share is
    // exactly 0 or 1 and the pip difference is a whole number.
    DifficultySummary one = DifficultySummary::Of({level});
    if (!level.playerFirstDraw || one.playerHighestDoublet < 1) continue;
    // More pips count in the human's favour here: 50 against 34 gives -16 and sorts ahead of 40
    // against 38, which gives -2.
    kindness.emplace_back(static_cast<int>(one.opponentPips - one.playerPips), level.id);
  }
  std::ranges::sort(kindness);
  std::vector<std::string> seeds;
  for (size_t i = 0; i < kindness.size() && static_cast<int>(i) < count; ++i) {
    // The seed is built from the id, whereas GetLevelData looks up by position, so ids have to run
    // 1, 2, 3 in list order.
    seeds.push_back(fmt::format("{}-{}", difficulty, kindness[i].second));
  }
  return seeds;
}

TileRef DominoesLevelsData::GetHighestDoubletTile(const std::vector<TileRef>& tiles) {
  TileRef best;
  for (const auto& tile : tiles) {
    if (tile->IsTableDoublet() && (!best || Rank(*tile) > Rank(*best))) best = tile;
  }
  return best;
}

}  // namespace rules
