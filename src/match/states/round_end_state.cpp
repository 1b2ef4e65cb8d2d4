/*
 * Closes a round in one pass: Start carries a Tally through counting the hands, the domino bonus,
 * choosing and scoring the winner, the offers and the final report. The order matters, because
 * later steps may overwrite tally.winner: All Fives over the pip count, an accepted offer over
 * that, and the match target over all of them. Finish then opens the round summary or moves to
 * WonState or LostState. IsCurrent() is asked between steps so that a replaced round stops before
 * it scores.
 */
#include "match/states/round_end_state.hpp"

#include <algorithm>

#include "board/tiles_controller.hpp"
#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/end_states.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
using std::chrono::milliseconds;
constexpr auto kBlockedBoard = milliseconds(600);
constexpr auto kBeforeSummary = milliseconds(200);
constexpr auto kScoresSummary = milliseconds(1000);
constexpr auto kAfterLabels = milliseconds(500);
constexpr auto kAfterRoundSummary = milliseconds(500);
constexpr int kDominoBonus = 10;
constexpr int kLabelDelayMs = 100;
constexpr float kHideLoserLabel = 0.25f;

// Adds both ends of each tile: ends worth 3 and 5 on one tile and 6 and 6 on another give 20. An
// empty hand gives 0.
int Pips(const opponents::Player& player) {
  int pips = 0;
  for (const auto& tile : player.Tiles()) pips += rules::Pips(tile->leftEnd) + rules::Pips(tile->rightEnd);
  return pips;
}

// The values are passed by position, human before bot in each pair, so swapping two of them would
// still compile and mix up the sides.
RoundResult ResultOf(const opponents::Player& human, const opponents::Player& bot, std::string status) {
  return {human.RoundPoints(),
          bot.RoundPoints(),
          human.Points(),
          bot.Points(),
          std::move(status),
          static_cast<int>(human.Tiles().size()),
          static_cast<int>(bot.Tiles().size())};
}
}  // namespace

engine::Task<> RoundEndState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  auto token = game.Token();
  game.CurrentGameplaySettings().FirePerformanceMonitorMatchFinishedEvent();
  // In All Fives points are scored during play, so the target can be reached while both hands
  // still hold tiles.
  bool targetReached = game.Mode().Mode() == EMode::AllFives &&
                       std::any_of(game.Players().begin(), game.Players().end(), [&](const auto& player) {
                         return player->Points() >= game.Mode().CurrentScoreToWin();
                       });
  // The blocked-board message is for rounds that ended neither by an emptied hand nor by the All
  // Fives target.
  if (!game.CheckIfDomino() && !targetReached) {
    game.ContextMessagesController().ShowMessage("board_blocked", "");
    co_await engine::Delay(kBlockedBoard, token);
  }
  co_await engine::Delay(kBeforeSummary, token);
  game.ContextMessagesController().ShowMessage("scores_summary", "");
  co_await engine::Delay(kScoresSummary, token);
  co_await game.TilesController().RoundEndAnimation(token);
  // A round restarted or a match left meanwhile is not this round: it scores and closes nothing.
  if (!IsCurrent()) co_return;
  // Lives in this coroutine's frame. The helpers take it by reference and are awaited in place, so
  // the reference stays valid.
  Tally tally;
  co_await CountHands(tally, token);
  if (game.AddDominoScore()) co_await AddDominoBonus(tally);
  if (!IsCurrent()) co_return;
  // The lower count wins, and a tie goes to the human: with 7 against 7 the test is false.
  tally.winner = tally.botPointsInHand < tally.playerPointsInHand ? &game.Bot() : &game.Human();
  // A player who reached the target in All Fives has won on the table: the hands are not scored.
  tally.handScored = !TakeAllFivesWinner(tally);
  if (tally.handScored) co_await ScoreWinner(tally);
  if (!IsCurrent()) co_return;
  if (tally.winner->IsBotPlayer()) co_await RunOffers(tally);
  if (!IsCurrent()) co_return;
  // Runs after scoring and the offers, since both can change the totals it compares with the
  // target.
  DecideByTarget(tally);
  Finish(tally);
  if (tally.winner->Points() < game.Mode().CurrentScoreToWin()) co_await engine::Delay(kAfterRoundSummary, token);
}

engine::Task<> RoundEndState::CountHands(Tally& tally, engine::CancellationToken token) {
  auto& game = Gameplay();
  auto& ui = game.UIController();
  tally.botPointsInHand = Pips(game.Bot());
  tally.playerPointsInHand = Pips(game.Human());
  // The counts are crossed on purpose: each side's SummaryPoints holds the pips left in the other
  // hand. If the bot is left with 12, the human's value is 12.
  game.Human().SummaryPoints = tally.botPointsInHand;
  game.Bot().SummaryPoints = tally.playerPointsInHand;
  // The labels are kept in the tally because later steps raise, fly or hide these same ones.
  tally.botPoints = co_await ui.CreateFlyingPointsLabel(tally.botPointsInHand, {0, 2, 0}, false, kLabelDelayMs);
  tally.playerPoints = co_await ui.CreateFlyingPointsLabel(tally.playerPointsInHand, {0, -1, 0}, true, kLabelDelayMs);
  co_await engine::Delay(kAfterLabels, token);
}

engine::Task<> RoundEndState::AddDominoBonus(Tally& tally) {
  auto& game = Gameplay();
  auto& ui = game.UIController();
  // The bonus goes on the opponent's count, as that is what the winner collects: the human goes
  // out, the bot holds 14, and the count becomes 24. The emptied hand stays the lower one, so the
  // winner does not change.
  if (game.Human().Tiles().empty()) {
    tally.botPointsInHand += kDominoBonus;
    game.AudioController().PlayPoints2();
    co_await ui.AddPoints(tally.botPoints, tally.botPointsInHand);
  }
  if (game.Bot().Tiles().empty()) {
    tally.playerPointsInHand += kDominoBonus;
    game.AudioController().PlayPoints2();
    co_await ui.AddPoints(tally.playerPoints, tally.playerPointsInHand);
  }
}

// Replaces the winner chosen by pips when a player carries the All Fives flag, and returns whether
// it did. The flag is cleared as it is read, so it cannot decide another round. With both flags
// set the bot, last in the loop, stands until DecideByTarget compares the totals.
bool RoundEndState::TakeAllFivesWinner(Tally& tally) {
  auto& game = Gameplay();
  if (game.Mode().Mode() != EMode::AllFives) return false;
  bool reached = false;
  for (auto* player : {&game.Human(), &game.Bot()}) {
    if (!player->AllFivesWinner()) continue;
    tally.winner = player;
    player->SetAllFivesWinner(false);
    reached = true;
  }
  if (reached) {
    game.UIController().HidePoints(tally.botPoints, 0);
    game.UIController().HidePoints(tally.playerPoints, 0);
  }
  return reached;
}

engine::Task<> RoundEndState::ScoreWinner(Tally& tally) {
  auto& game = Gameplay();
  auto& ui = game.UIController();
  bool botWon = tally.winner->IsBotPlayer();
  // The label that flies is the loser's, since the winner is paid with the loser's pips.
  co_await ui.FlyPointsToPlayerPanel(tally.winner->Id(), botWon ? tally.playerPoints : tally.botPoints);
  if (!IsCurrent()) co_return;
  ui.HidePoints(botWon ? tally.botPoints : tally.playerPoints, kHideLoserLabel);
  game.AudioController().PlayPoints1();
  // The larger count is the loser's hand, so the winner gets that and not the sum: bot 4, human
  // 11, the bot gains 11. It is added after the flight and the check, so an interrupted round
  // changes no score.
  tally.winner->AddPoints(std::max(tally.botPointsInHand, tally.playerPointsInHand));
  ui.SetPoints(tally.winner->Id(), tally.winner->Points(), game.Mode().CurrentScoreToWin(), false);
}

// Called after a bot win. The steal offer comes first; the destroy offer is considered when
// stealing is inactive and the hands were scored. A false answer leaves the tally and the panels
// as they were.
engine::Task<> RoundEndState::RunOffers(Tally& tally) {
  auto& game = Gameplay();
  auto& settings = game.CurrentGameplaySettings();
  auto& ui = game.UIController();
  if (settings.StealPointsConfig().active) {
    if (!co_await ui.StealPointsCheckState() || !IsCurrent()) co_return;
    DecideAgainFromRoundPoints(tally);
    // Reaching the target outranks the round comparison just made.
    if (game.Human().Points() >= game.Mode().CurrentScoreToWin()) tally.winner = &game.Human();
  } else if (settings.DestroyDominoConfig().active && tally.handScored) {
    // The domino takes back what the hand gave the opponent; an unscored hand gave nothing.
    if (!co_await ui.DestroyDominoCheckState() || !IsCurrent()) co_return;
    DecideAgainFromRoundPoints(tally);
  } else {
    co_return;
  }
  int target = game.Mode().CurrentScoreToWin();
  ui.SetPoints(game.Bot().Id(), game.Bot().Points(), target, false);
  ui.SetPoints(game.Human().Id(), game.Human().Points(), target, false);
}

// Here the tally's hand fields are refilled with round points, so the comparison turns round: the
// higher number wins, and a tie goes to the bot.
void RoundEndState::DecideAgainFromRoundPoints(Tally& tally) {
  auto& game = Gameplay();
  tally.botPointsInHand = game.Bot().RoundPoints();
  tally.playerPointsInHand = game.Human().RoundPoints();
  tally.winner = game.Bot().RoundPoints() < game.Human().RoundPoints() ? &game.Human() : &game.Bot();
}

void RoundEndState::DecideByTarget(Tally& tally) {
  auto& game = Gameplay();
  int target = game.Mode().CurrentScoreToWin();
  auto& human = game.Human();
  auto& bot = game.Bot();
  if (bot.Points() >= target) tally.winner = &bot;
  if (human.Points() >= target) tally.winner = &human;
  // Both sides are past the target, so the higher total wins and a tie goes to the human: with a
  // target of 100, 105 against 110 gives the human the match. If neither is there, the earlier
  // winner stands.
  if (bot.Points() >= target && human.Points() >= target) tally.winner = bot.Points() > human.Points() ? &bot : &human;
}

void RoundEndState::Finish(const Tally& tally) {
  auto& game = Gameplay();
  auto& human = game.Human();
  auto& bot = game.Bot();
  bool humanWon = !tally.winner->IsBotPlayer();
  // Built once, so the round event and the match event report the same figures.
  auto result = ResultOf(human, bot, humanWon ? "win" : "lose");
  game.AnalyticsHandler().SendEndRoundEvent(result);
  game.Profile().RoundEnd(humanWon);
  game.AnalyticsHandler().SendProgressionCompletedEvent();
  // Below the target the match goes on: this state stays current and the round summary opens over
  // it. The match-end calls below are for a winner at or past the target.
  if (tally.winner->Points() < game.Mode().CurrentScoreToWin()) {
    if (humanWon) {
      game.AudioController().PlayCongratulations();
    } else {
      game.AudioController().PlayRoundLost();
    }
    game.SetMatchSummary(humanWon, SummaryData::ESummary::RoundEnd);
    return;
  }
  game.Profile().MatchEnd(humanWon, game.Mode().Mode());
  game.AnalyticsHandler().SendGameCompleteUAEvent();
  game.AnalyticsHandler().SendEndMatchEvent(result);
  if (humanWon) {
    game.SetState(std::make_shared<WonState>(game));
  } else {
    game.SetState(std::make_shared<LostState>(game));
  }
}

}  // namespace match
