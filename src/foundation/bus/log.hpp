// The levelled log of the framework's services: lines below the level are dropped from the engine's
// log, and every line may also be copied to the crash reporter's log so a failure report shows what
// led up to it.
#pragma once

#include <string_view>

namespace platform {
class CrashLog;
}

namespace foundation {

class Log {
 public:
  // Lines of this level or above reach the engine's log.
  int logLevel = 1;
  // When set, every line is copied here first, whatever its level.
  platform::CrashLog* crashCopy = nullptr;

  void Message(std::string_view message, std::string_view prefix, int level) const;
};

}  // namespace foundation
