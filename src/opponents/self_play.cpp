/*
 * Plays domino rounds and matches between two seats by driving the rules objects directly.
 * PlayMatch repeats PlayRound until a round's winner has the target total. PlayRound deals, then
 * alternates the seats through FindMove and Move until CheckForRoundEnd stops the loop, and
 * EndRound settles the points. Tiles travel from deck_ to the hands to table_, and tiles_ has to
 * point at the table of the current round. Points are given through Score, which keeps a second
 * tally for CheckInvariants to hold against the seats' own totals.
 */
#include "opponents/self_play.hpp"

#include <algorithm>
#include <numeric>
#include <set>

#include "opponents/ai_logic.hpp"

namespace opponents {
namespace {

constexpr int kHandSize = 7;
constexpr int kDominoBonus = 10;
// A round takes at most a few dozen turns; far more means the turns no longer end it.
constexpr int kTurnLimit = 500;
// Bounds a match whose totals never get to the target; PlayMatch then reports a fault instead of
// looping on.
constexpr int kRoundLimit = 10000;

int Pips(const Player& seat) {
  return std::accumulate(seat.Tiles().begin(), seat.Tiles().end(), 0,
                         [](int sum, const rules::TileRef& tile) { return sum + Rank(*tile); });
}

void EmptyHand(Player& seat) {
  while (!seat.Tiles().empty()) seat.RemoveTileFromHand(seat.Tiles().back());
}

// The seat's slot in scored_ and scoredThisRound_; an id other than kHumanId lands in slot 1.
int Index(const Player& seat) { return seat.Id() == SelfPlay::kHumanId ? 0 : 1; }

}  // namespace

// Members are initialised in the order the header declares them. settings_ has to come first: the
// parameter is moved from, and difficulty_ and NewTable read the member instead.
SelfPlay::SelfPlay(SelfPlaySettings settings, engine::Random& random)
    : settings_(std::move(settings)),
      random_(random),
      difficulty_(settings_.difficulty, settings_.aiLevels, random),
      bot_(kBotId, nullptr, random),
      deck_(random),
      table_(NewTable()) {}

std::unique_ptr<rules::Table> SelfPlay::NewTable() const {
  return std::make_unique<rules::Table>(settings_.mode == rules::EMode::AllFives, settings_.dynamicBoard, random_);
}

void SelfPlay::Deal() {
  table_ = NewTable();
  // The assignment above destroyed the previous table, so tiles_ must be repointed before anything
  // is laid.
  tiles_.SetTable(*table_);
  deck_.Clear();
  deck_.InitDeck();
  for (Player* seat : {&human_, static_cast<Player*>(&bot_)}) {
    EmptyHand(*seat);
    seat->NewRound();
    seat->AddTilesToHand(deck_.DrawTilesFromDeck(kHandSize));
  }
  // Cleared in step with the seats' NewRound. scored_ is left alone because match totals run on
  // across rounds.
  scoredThisRound_ = {};
  difficulty_.FirstDraw(human_, bot_);
}

RoundResult SelfPlay::PlayRound() {
  RoundResult result;
  Deal();
  if (settings_.checkInvariants) Fault(result, CheckInvariants());
  Player* seat = difficulty_.PlayerToStartRound();
  for (int turn = 0; result.fault.empty(); ++turn) {
    if (turn == kTurnLimit) {
      result.fault = "the round does not end";
      break;
    }
    if (FindMove(*seat, result)) {
      Move(*seat, result);
    } else {
      ++result.passes;
    }
    // Fault keeps an earlier message, so an illegal move found by Move is not replaced here.
    if (settings_.checkInvariants) Fault(result, CheckInvariants());
    if (CheckForRoundEnd()) break;
    seat = &Other(*seat);
  }
  // A round that faulted is not settled: its winnerId and points stay 0.
  if (result.fault.empty()) EndRound(result);
  return result;
}

// Draws until the hand holds a tile that fits. What was drawn stays in the hand even if the deck
// runs out and the seat passes. In Block mode a seat without a move passes at once.
bool SelfPlay::FindMove(Player& seat, RoundResult& result) {
  int unluckyDraws = 0;
  while (!seat.CheckIfMoveAvailable(*table_)) {
    if (settings_.mode == rules::EMode::Block || deck_.TilesInDeckCount() == 0) return false;
    rules::TileRef tile;
    if (seat.IsBotPlayer()) {
      tile = BotPlayer::PickBoneyardTile(deck_, *table_, difficulty_.IsOpponentBoneyardLuckyDraw(), unluckyDraws);
    }
    // A tile picked by the bot is still in the deck and must be taken out before it joins the
    // hand, or it would be counted twice. With no pick, the draw is random.
    if (tile) {
      deck_.RemoveTileFromDeck(tile);
    } else {
      tile = deck_.DrawTileFromDeck();
    }
    seat.AddTilesToHand({tile});
    ++result.draws;
  }
  return true;
}

void SelfPlay::Move(Player& seat, RoundResult& result) {
  BotPlayer::Move move;
  if (seat.IsBotPlayer()) {
    move = BotPlayer::ChooseMove(settings_.mode, seat.Tiles(), *table_, difficulty_);
  } else {
    move.tile = AILogic::GetTileForNextMove(settings_.mode, seat.Tiles(), *table_);
    if (move.tile) move.direction = BotPlayer::CheckBestTilePlacement(*move.tile, *table_);
  }
  const auto& tile = move.tile;
  // NotSet accepts a match at any end, while a named direction must itself take the tile.
  const bool fits =
      tile && (move.direction == rules::EDirection::NotSet ? table_->IsMatchPossible(tile)
                                                           : table_->IsMatchPossible(*tile, move.direction));
  if (!fits || !Contains(seat.Tiles(), tile)) {
    result.fault = "an illegal move";
    return;
  }
  tiles_.AddToTable(seat, tile, move.direction);
  ++result.moves;
  // Counted after AddToTable has taken the tile out of the hand, so laying the last one gives 0.
  const int left = static_cast<int>(seat.Tiles().size());
  if (table_->CanApplySpinner(*tile, left)) table_->ApplySpinner(tile);
  if (settings_.mode != rules::EMode::AllFives) return;
  // Ends that add up to 15 score 15 points; ends that add up to 12 score nothing.
  const int points = table_->SumOfAllEnds();
  if (points != 0 && points % 5 == 0) Score(seat, points);
}

bool SelfPlay::CheckForRoundEnd() {
  if (settings_.mode == rules::EMode::AllFives) {
    for (Player* seat : {&human_, static_cast<Player*>(&bot_)}) {
      if (seat->Points() >= settings_.targetScore) {
        // Only marks the seat; EndRound reads the mark to choose the winner and clears it for the
        // next round.
        seat->SetAllFivesWinner(true);
        return true;
      }
    }
  }
  return human_.Tiles().empty() || bot_.Tiles().empty() || AllPlayersBlocked();
}

bool SelfPlay::AllPlayersBlocked() const {
  // Outside Block mode a seat without a move can still draw while the deck has tiles, so the round
  // is not blocked yet.
  if (settings_.mode != rules::EMode::Block && deck_.TilesInDeckCount() > 0) return false;
  return !human_.CheckIfMoveAvailable(*table_) && !bot_.CheckIfMoveAvailable(*table_);
}

void SelfPlay::EndRound(RoundResult& result) {
  result.blocked = !human_.Tiles().empty() && !bot_.Tiles().empty();
  int botPointsInHand = Pips(bot_);
  int playerPointsInHand = Pips(human_);
  // The bonus goes on the count of the seat still holding tiles, because that count is what the
  // winner receives. If the human is out and the bot holds 12 pips, the counts are 0 and 22, and
  // the human scores 22.
  if (settings_.dominoBonus && human_.Tiles().empty()) botPointsInHand += kDominoBonus;
  if (settings_.dominoBonus && bot_.Tiles().empty()) playerPointsInHand += kDominoBonus;
  // The lower count wins and a tie goes to the human. In a blocked round with 9 pips for the bot
  // and 14 for the human, the bot scores the full 14, not the difference.
  Player* winner = botPointsInHand < playerPointsInHand ? static_cast<Player*>(&bot_) : &human_;
  bool targetInPlay = false;
  for (Player* seat : {&human_, static_cast<Player*>(&bot_)}) {
    if (settings_.mode != rules::EMode::AllFives || !seat->AllFivesWinner()) continue;
    winner = seat;
    seat->SetAllFivesWinner(false);
    targetInPlay = true;
  }
  result.targetReachedInPlay = targetInPlay;
  if (!targetInPlay) {
    result.points = std::max(botPointsInHand, playerPointsInHand);
    Score(*winner, result.points);
  }
  const int target = settings_.targetScore;
  // A total at the target overrides the pip count. If both seats are there, the higher total wins,
  // and equal totals go to the human.
  if (bot_.Points() >= target) winner = &bot_;
  if (human_.Points() >= target) winner = &human_;
  if (bot_.Points() >= target && human_.Points() >= target)
    winner = bot_.Points() > human_.Points() ? static_cast<Player*>(&bot_) : &human_;
  result.winnerId = winner->Id();
  if (settings_.checkInvariants) Fault(result, CheckInvariants());
}

void SelfPlay::Score(Player& seat, int points) {
  seat.AddPoints(points);
  scored_[Index(seat)] += points;
  scoredThisRound_[Index(seat)] += points;
}

MatchResult SelfPlay::PlayMatch() {
  MatchResult match;
  while (match.rounds < kRoundLimit) {
    RoundResult round = PlayRound();
    ++match.rounds;
    if (!round.fault.empty()) {
      match.fault = "round " + std::to_string(match.rounds) + ": " + round.fault;
      return match;
    }
    const Player& winner = round.winnerId == kHumanId ? static_cast<const Player&>(human_) : bot_;
    if (winner.Points() >= settings_.targetScore) {
      match.winnerId = winner.Id();
      return match;
    }
  }
  match.fault = "the match does not end";
  return match;
}

void SelfPlay::Fault(RoundResult& result, std::string what) const {
  if (result.fault.empty()) result.fault = std::move(what);
}

std::string SelfPlay::CheckInvariants() const {
  std::vector<const rules::TileValue*> all;
  for (const Player* seat : {&human_, static_cast<const Player*>(&bot_)}) {
    for (const auto& tile : seat->Tiles()) all.push_back(tile.get());
  }
  for (const auto& tile : table_->TilesOnTable()) all.push_back(tile.get());
  for (const auto& tile : deck_.GetTiles()) all.push_back(tile.get());
  const std::set<const rules::TileValue*> distinct(all.begin(), all.end());
  // A double-six set has 28 tiles, compared here by address. A lost tile gives 27 and 27; one held
  // in two places gives 29 tiles but 28 distinct.
  if (all.size() != 28 || distinct.size() != 28) {
    return std::to_string(all.size()) + " tiles, " + std::to_string(distinct.size()) + " distinct";
  }
  if (auto broken = table_->CheckInvariants(); !broken.empty()) return broken;
  for (const Player* seat : {&human_, static_cast<const Player*>(&bot_)}) {
    const int i = Index(*seat);
    if (seat->Points() != scored_[static_cast<size_t>(i)] ||
        seat->RoundPoints() != scoredThisRound_[static_cast<size_t>(i)]) {
      return "the totals of seat " + std::to_string(seat->Id()) + " do not add up";
    }
  }
  return {};
}

}  // namespace opponents
