/*
 * Formats each line once for both logs; a line that passes the level test goes out as Info,
 * whatever its level.
 */
#include "foundation/bus/log.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/crash_log.hpp"

namespace foundation {

void Log::Message(std::string_view message, std::string_view prefix, int level) const {
  const std::string line = fmt::format("{}: {}", prefix, message);
  if (crashCopy) crashCopy->Line(line);
  if (level < logLevel) return;
  engine::log::Info("Core", "{}", line);
}

}  // namespace foundation
