/*
 * Converts dates to whole seconds and copies or reads the layout of nodes.
 */
#include "foundation/common/extensions.hpp"

#include "engine/scene/node.hpp"

namespace foundation {

int64_t ToTimestamp(std::chrono::system_clock::time_point date) {
  // The reserved date is caught first, as converting it would give a huge negative number.
  if (date == std::chrono::system_clock::time_point::min()) return 0;
  // The cut is toward zero, so 1.5 seconds before the epoch gives -1, not -2.
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

int64_t ToTimestamp(const platform::CalendarTime& date) { return platform::FromCalendar(date); }

void SetPosition(engine::Node& target, engine::Node& source) {
  // Size is not among the copied values.
  const auto& from = source.Layout();
  target.SetAnchors(from.anchorMin, from.anchorMax);
  target.SetPivot(from.pivot);
  target.SetAnchoredPosition(from.anchoredPosition);
}

float GetWidth(const engine::Node& rect) { return rect.Size().x; }
float GetHeight(const engine::Node& rect) { return rect.Size().y; }

}  // namespace foundation
