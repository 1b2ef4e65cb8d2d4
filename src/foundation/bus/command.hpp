// Commands of the bus: each one belongs to a group, and a service answers whole groups. Groups and
// commands are constants, compared by identity; their names exist for logs and errors only.
#pragma once

#include <string>
#include <string_view>

namespace foundation {

class CommandGroup {
 public:
  constexpr explicit CommandGroup(std::string_view name) : name_(name) {}
  CommandGroup(const CommandGroup&) = delete;
  CommandGroup& operator=(const CommandGroup&) = delete;
  constexpr std::string_view Name() const { return name_; }

 private:
  std::string_view name_;
};

class Command {
 public:
  constexpr Command(const CommandGroup& group, std::string_view name) : group_(&group), name_(name) {}
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  constexpr const CommandGroup& Group() const { return *group_; }
  constexpr std::string_view Name() const { return name_; }
  // "Group.Name", as logs and errors show it.
  std::string ToString() const { return std::string(group_->Name()) + "." + std::string(name_); }

 private:
  const CommandGroup* group_;
  std::string_view name_;
};

// The groups the game sends. Parameters and results of each command are noted beside it.
namespace LocalizationCommands {
inline constexpr CommandGroup group{"LocalizationCommands"};
// A std::string key, or a LocalizeRequest; answers a std::string.
inline constexpr Command Localize{group, "Localize"};
}  // namespace LocalizationCommands

namespace RemoteConfigCommands {
inline constexpr CommandGroup group{"RemoteConfigCommands"};
// A RemoteConfigRequest naming the record; answers the record as the service's own type.
inline constexpr Command GetConfigByType{group, "GetConfigByType"};
}  // namespace RemoteConfigCommands

namespace AdsCommands {
inline constexpr CommandGroup group{"AdsCommands"};
inline constexpr Command ShowBanner{group, "ShowBanner"};                            // bool
inline constexpr Command AttemptShowInterstitial{group, "AttemptShowInterstitial"};  // std::string placement
}  // namespace AdsCommands

namespace AttributionCommands {
inline constexpr CommandGroup group{"AttributionCommands"};
inline constexpr Command TrackEvent{group, "TrackEvent"};  // std::string event name
}  // namespace AttributionCommands

namespace ZentroveCommands {
inline constexpr CommandGroup group{"ZentroveCommands"};
inline constexpr Command FireMilestone{group, "FireMilestone"};  // std::string milestone
}  // namespace ZentroveCommands

namespace AppReviewCommands {
inline constexpr CommandGroup group{"AppReviewCommands"};
inline constexpr Command AskForReview{group, "AskForReview"};
}  // namespace AppReviewCommands

namespace GamesManagerCommands {
inline constexpr CommandGroup group{"GamesManagerCommands"};
inline constexpr Command IsQADevice{group, "IsQADevice"};  // answers bool
}  // namespace GamesManagerCommands

namespace CustomAnalyticsCommands {
inline constexpr CommandGroup group{"CustomAnalyticsCommands"};
inline constexpr Command LogEvent{group, "LogEvent"};                // see analytics.hpp
inline constexpr Command SetUserProperty{group, "SetUserProperty"};  // std::pair<std::string, std::string>
inline constexpr Command LogException{group, "LogException"};        // ExceptionReport
}  // namespace CustomAnalyticsCommands

}  // namespace foundation

namespace foundation {

// What LogException carries: the error's text and where it happened.
struct ExceptionReport {
  std::string message;
  std::string path;
};

}  // namespace foundation
