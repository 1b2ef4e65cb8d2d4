// Named, overlapping activities (an animation, a tutorial step) during which touch input is blocked.
// Each add is one hold with its amount and hash; holds are released oldest first, and a name with no
// holds left is gone. A hold given a predicted duration is dropped with an error line when it
// outstays it, so a forgotten release never locks the player out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "foundation/events/game_event.hpp"

namespace engine {
class Routines;
}

namespace foundation {

struct Subprocess {
  int amount = 0;
  int32_t hash = 0;
};

struct Process {
  std::string name;
  std::vector<Subprocess> subprocesses;  // oldest first
};

class ProcessesVariable : public engine::Trackable {
 public:
  // The table starts empty whenever `whenToInitialize` fires; timed holds run on `routines`.
  ProcessesVariable(SimpleEvent& whenToInitialize, engine::Routines& routines);

  void AddProcess(const std::string& processName, int amount = 1, std::optional<double> predictedDuration = {},
                  std::optional<std::string_view> hashStr = {});
  void RemoveProcess(const std::string& processName, int amount = 1);
  void RemoveProcessByHash(const std::string& processName, std::string_view hashStr);
  void RemoveProcessByHash(const std::string& processName, int32_t hash);

  bool IsEmpty() const { return processes_.empty(); }
  size_t Count() const { return processes_.size(); }
  const Process* Find(const std::string& processName) const;

  // Called after every change of the table.
  [[nodiscard]] engine::Subscription Subscribe(std::function<void()> callback) {
    return onProcessesChanged_.Subscribe(std::move(callback));
  }

  static int32_t HashOf(std::string_view text);

 private:
  // Shared by every table so that generated hashes never meet.
  static inline int32_t hashCounter_ = 0;

  engine::Routines& routines_;
  std::map<std::string, Process, std::less<>> processes_;
  engine::Event<> onProcessesChanged_;
  engine::Subscription initialize_;
};

}  // namespace foundation
