// Logging on named channels with a severity, to standard error. Errors are counted so that tools
// can tell whether a run logged any.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class Severity { Debug, Info, Notice, Warning, Error, Critical, Alert, Emergency };

namespace log {

void Write(Severity severity, std::string_view channel, std::string_view message);

// Lines below this severity are dropped. Starts at Info.
void SetThreshold(Severity severity);

// Lines logged at Error or above since start.
int ErrorCount();

// Receives every line that passes the threshold, besides standard error. Tests use it.
using Sink = std::function<void(Severity, std::string_view channel, std::string_view message)>;
void SetSink(Sink sink);

template <typename... Args>
void Info(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Info, channel, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, channel, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, channel, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Debug(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Debug, channel, fmt::format(format, std::forward<Args>(args)...));
}

// For a broken invariant that would corrupt state if the program went on, in every build type.
[[noreturn]] void Fatal(std::string_view channel, std::string_view message);

}  // namespace log
}  // namespace engine
