// The crash reporter's log: recent lines of what the app did, and a marker when it failed, kept
// where a later start or a developer can read them.
#pragma once

#include <string_view>

namespace platform {

class CrashLog {
 public:
  virtual ~CrashLog() = default;
  virtual void Line(std::string_view text) = 0;
  virtual void MarkCrash(std::string_view reason) = 0;
};

}  // namespace platform
