/*
 * Plays the sound and sets the summary of a finished match, or reports a match that was left. The
 * won, lost and exit states await State::Start first, so they act a frame later and do nothing
 * once the match's token is cancelled. Leaving sends one result, built from both players' points
 * and remaining tile counts, as the end of the round and of the match.
 */
#include "match/states/end_states.hpp"

#include "foundation/sound/audio_controller.hpp"
#include "match/gameplay_system.hpp"
#include "opponents/player.hpp"

namespace match {

engine::Task<> WonState::Start() {
  co_await State::Start();
  Gameplay().AudioController().PlayCongratulations();
  Gameplay().SetMatchSummary(true, SummaryData::ESummary::MatchEnd);
}

engine::Task<> LostState::Start() {
  co_await State::Start();
  Gameplay().AudioController().PlayRoundLost();
  Gameplay().SetMatchSummary(false, SummaryData::ESummary::MatchEnd);
}

engine::Task<> PauseState::Start() {
  // The start line still comes a frame later, on its own.
  State::Start().Detach();
  // Ends at once, so the machine goes on to OnStateSet without waiting for the log line's frame.
  co_return;
}

engine::Task<> ExitLevelState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  game.UIController().ShowBlackFader();
  auto& human = game.Human();
  auto& bot = game.Bot();
  RoundResult result{human.RoundPoints(),
                     bot.RoundPoints(),
                     human.Points(),
                     bot.Points(),
                     "quit",
                     static_cast<int>(human.Tiles().size()),
                     static_cast<int>(bot.Tiles().size())};
  game.AnalyticsHandler().SendEndRoundEvent(result);
  game.AnalyticsHandler().SendEndMatchEvent(result);
}

}  // namespace match
