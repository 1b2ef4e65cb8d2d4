// A round and a match on the rules and the move choice alone, with no scene, clock or wait: the
// deal with its opening draw, the turns with their boneyard draws and passes per mode, the spinner,
// All Fives scoring, the round end with the pips and the domino bonus, and rounds until a total
// reaches the target. Seat 1 follows the move rules at every move; seat 2 moves and draws as the
// bot does. Asked to, it checks after every step that no move was illegal, no domino was lost or
// doubled and every total adds up, and it reports the first fault it finds.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "foundation/remote/records.hpp"
#include "opponents/bot_player.hpp"
#include "opponents/difficulty_controller.hpp"
#include "rules/deck.hpp"
#include "rules/table.hpp"

namespace opponents {

// The board of a headless run: the table and plain random draws from the deck.
class TableOnlyTiles : public TilesController {
 public:
  explicit TableOnlyTiles(rules::Table& table) : table_(&table) {}
  // Every round is played on a table of its own.
  void SetTable(rules::Table& table) { table_ = &table; }
  rules::Table& GetTable() override { return *table_; }
  std::vector<rules::TileRef> DrawTilesFromDeck(rules::Deck& deck, int amount) override {
    return deck.DrawTilesFromDeck(amount);
  }

 private:
  rules::Table* table_;
};

struct SelfPlaySettings {
  rules::EMode mode = rules::EMode::Draw;
  int targetScore = 100;
  bool dominoBonus = true;
  bool dynamicBoard = false;
  bool checkInvariants = false;
  // The bot's tuning: who opens, its AI level and its boneyard luck.
  foundation::GameData difficulty{.firstDraw = 0.5f, .opponentDifficulty = 1, .boneyardLuckinessOpponent = 0.3f};
  // The chance of a plain move per AI level.
  std::vector<float> aiLevels{0.0f};
};

struct RoundResult {
  int winnerId = 0;
  int points = 0;  // added to the winner at the round end; 0 when a total reached the target in play
  bool blocked = false;
  bool targetReachedInPlay = false;
  int moves = 0;
  int draws = 0;
  int passes = 0;
  std::string fault;  // empty while every check held
};

struct MatchResult {
  int winnerId = 0;
  int rounds = 0;
  std::string fault;
};

class SelfPlay {
 public:
  static constexpr int kHumanId = 1;
  static constexpr int kBotId = 2;

  SelfPlay(SelfPlaySettings settings, engine::Random& random);
  SelfPlay(const SelfPlay&) = delete;
  SelfPlay& operator=(const SelfPlay&) = delete;

  RoundResult PlayRound();
  // Rounds until the winner of one has reached the target.
  MatchResult PlayMatch();

  const Player& Human() const { return human_; }
  const BotPlayer& Bot() const { return bot_; }
  const rules::Table& Table() const { return *table_; }
  const rules::Deck& Deck() const { return deck_; }

 private:
  std::unique_ptr<rules::Table> NewTable() const;
  void Deal();
  // False when the seat has to pass.
  bool FindMove(Player& seat, RoundResult& result);
  void Move(Player& seat, RoundResult& result);
  bool CheckForRoundEnd();
  bool AllPlayersBlocked() const;
  void EndRound(RoundResult& result);
  void Score(Player& seat, int points);
  void Fault(RoundResult& result, std::string what) const;
  std::string CheckInvariants() const;
  Player& Other(const Player& seat) { return &seat == &human_ ? static_cast<Player&>(bot_) : human_; }

  SelfPlaySettings settings_;
  engine::Random& random_;
  DifficultyController difficulty_;
  Player human_{kHumanId};
  BotPlayer bot_;
  rules::Deck deck_;
  // A table holds its layout for one round only, so each round gets a new one.
  std::unique_ptr<rules::Table> table_;
  TableOnlyTiles tiles_{*table_};
  // What each seat has been given, to check the totals against: the match and the round.
  std::array<int, 2> scored_{};
  std::array<int, 2> scoredThisRound_{};
};

}  // namespace opponents
