// A service behind the bus: it names the command groups it answers and answers their commands.
// Parameters and results travel as std::any; each command's notes say what they hold.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "foundation/bus/command.hpp"

namespace foundation {

// An event of the bus, compared by identity like a command group.
class BusEvent {
 public:
  constexpr explicit BusEvent(std::string_view name) : name_(name) {}
  BusEvent(const BusEvent&) = delete;
  BusEvent& operator=(const BusEvent&) = delete;
  constexpr std::string_view Name() const { return name_; }

 private:
  std::string_view name_;
};

class Subsystem {
 public:
  virtual ~Subsystem() = default;

  virtual std::string ToString() const = 0;
  // Fills `commands`; called once, when the bus takes the subsystem.
  virtual void AddSupportedCommandGroups() = 0;
  virtual void Initialize() {}
  virtual void Dispose() {}
  virtual std::any ExecuteCommand(const Command& command, const std::any& parameters) = 0;

  bool SupportsCommand(const Command& command) const;

  std::vector<const BusEvent*> events;
  std::vector<const CommandGroup*> commands;
};

inline bool Subsystem::SupportsCommand(const Command& command) const {
  for (const CommandGroup* group : commands) {
    if (group == &command.Group()) return true;
  }
  return false;
}

}  // namespace foundation
