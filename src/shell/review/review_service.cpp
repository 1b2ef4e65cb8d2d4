/*
 * Answers the ask-for-review command: when ShouldAsk agrees, it stamps the time and has the prompt
 * ask.
 */
#include "shell/review/review_service.hpp"

#include "engine/core/log.hpp"
#include "foundation/bus/command.hpp"

namespace shell {

void AppReviewService::AddSupportedCommandGroups() { commands.push_back(&foundation::AppReviewCommands::group); }

std::any AppReviewService::ExecuteCommand(const foundation::Command& command, const std::any&) {
  if (&command != &foundation::AppReviewCommands::AskForReview || !ShouldAsk()) return {};
  // Stamped before asking, so an ask that gets no answer still starts the interval.
  stored_.lastAsked.SetValue(static_cast<int64_t>(clock_.Now()));
  engine::log::Info("Review", "Asking for a review");
  prompt_->Ask();
  return {};
}

bool AppReviewService::ShouldAsk() const {
  // With no `goodMoment` callback set, any moment will do.
  if (stored_.rated.Value() || (rules_.goodMoment && !rules_.goodMoment())) return false;
  const int64_t last = stored_.lastAsked.Value();
  if (last == 0) return true;
  // An interval of 2 days means 172,800 seconds since the last ask.
  return clock_.Now() - static_cast<double>(last) >= rules_.intervalDays.Value() * kSecondsPerDay;
}

void AppReviewService::Rated(int stars) {
  engine::log::Info("Review", "Rated {} of 5", stars);
  stored_.rated.SetValue(true);
}

}  // namespace shell
