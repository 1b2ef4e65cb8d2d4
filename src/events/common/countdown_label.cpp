/*
 * Splits a time left into days, hours, minutes and seconds for the localized text, and writes it
 * to the label on enabling and every second after.
 */
#include "events/common/countdown_label.hpp"

namespace events {

std::string CountdownText(foundation::TimeTexts& texts, std::chrono::seconds left, int size) {
  using namespace std::chrono;
  // A passed deadline counts as zero. For 100000 seconds, 1 day leaves 13600, 3 hours leave 2800,
  // and 46 minutes leave 40 seconds.
  const auto total = std::max(left, seconds{0});
  const auto days = duration_cast<duration<int64_t, std::ratio<86400>>>(total);
  const auto hours = duration_cast<std::chrono::hours>(total - days);
  const auto minutes = duration_cast<std::chrono::minutes>(total - days - hours);
  const auto secs = total - days - hours - minutes;
  return texts.GetLocalizedTime(size, static_cast<int>(days.count()), static_cast<int>(hours.count()),
                                static_cast<int>(minutes.count()), static_cast<int>(secs.count()));
}

void CountdownLabel::OnEnable() {
  Refresh();
  ticks_ = engine::Routines::Current().Every(*this, 1.0, [this] { Refresh(); });
}

void CountdownLabel::Refresh() {
  const auto left = parts_.remaining ? parts_.remaining() : std::nullopt;
  if (!left) return;
  constexpr std::chrono::hours kDay{24};
  parts_.label.SetPlainText(CountdownText(parts_.texts, *left));
  parts_.label.SetColor(*left < kDay ? parts_.lastDayColor : parts_.color);
  const bool running = left->count() > 0;
  // Only the change from running to zero raises the event, so later ticks at zero stay silent.
  if (wasRunning_ && !running) expired.Invoke();
  wasRunning_ = running;
}

}  // namespace events
