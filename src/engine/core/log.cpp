/*
 * Sends each line that reaches the threshold to standard error and then to the optional sink,
 * keeping the threshold, error count and sink as state for the whole process.
 */
#include "engine/core/log.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace engine::log {
namespace {

Severity threshold = Severity::Info;
int errors = 0;
Sink sink;

// Indexed by the value of Severity, so the order must match that enum.
constexpr std::array<std::string_view, 8> kNames = {"debug", "info",     "notice", "warning",
                                                    "error", "critical", "alert",  "emergency"};

}  // namespace

void Write(Severity severity, std::string_view channel, std::string_view message) {
  // A dropped line is not counted as an error either.
  if (severity < threshold) return;
  if (severity >= Severity::Error) ++errors;
  std::fprintf(stderr, "[%.*s] %.*s: %.*s\n", static_cast<int>(channel.size()), channel.data(),
               static_cast<int>(kNames[static_cast<size_t>(severity)].size()),
               kNames[static_cast<size_t>(severity)].data(), static_cast<int>(message.size()), message.data());
  if (sink) sink(severity, channel, message);
}

void SetThreshold(Severity severity) { threshold = severity; }

int ErrorCount() { return errors; }

void SetSink(Sink newSink) { sink = std::move(newSink); }

void Fatal(std::string_view channel, std::string_view message) {
  // Written before the abort, so the sink also gets the message if the threshold lets Critical
  // through.
  Write(Severity::Critical, channel, message);
  std::abort();
}

}  // namespace engine::log
