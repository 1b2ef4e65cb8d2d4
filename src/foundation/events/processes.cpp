/*
 * Keeps a table of named processes, each a list of holds, and tells subscribers after holds are
 * added or released. A release goes either by amount, which eats into the holds from the front, or
 * by hash, which takes out one particular hold. Timed holds use the hash route, so their expiry
 * leaves other holds of the same name alone.
 */
#include "foundation/events/processes.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/routines.hpp"

namespace foundation {

ProcessesVariable::ProcessesVariable(SimpleEvent& whenToInitialize, engine::Routines& routines)
    : routines_(routines), initialize_(whenToInitialize.Subscribe([this] { processes_.clear(); })) {}

int32_t ProcessesVariable::HashOf(std::string_view text) {
  // FNV-1a: the same text gives the same hash on every run and device.
  uint32_t hash = 2166136261u;
  // Reading bytes as unsigned keeps values above 127 from sign-extending, and the unsigned product
  // wraps by definition where a signed one would be undefined.
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return static_cast<int32_t>(hash);
}

const Process* ProcessesVariable::Find(const std::string& processName) const {
  auto found = processes_.find(processName);
  return found == processes_.end() ? nullptr : &found->second;
}

void ProcessesVariable::AddProcess(const std::string& processName, int amount, std::optional<double> predictedDuration,
                                   std::optional<std::string_view> hashStr) {
  const int32_t hash = hashStr ? HashOf(*hashStr) : ++hashCounter_;
  auto& process = processes_[processName];
  process.name = processName;
  process.subprocesses.push_back({amount, hash});
  if (predictedDuration) {
    // The name and hash are copied because the callback runs after this call has returned. It
    // looks the hold up again by hash, since the hold may have been released meanwhile, and then
    // it ends silently.
    routines_.After(*this, *predictedDuration, [this, processName, hash] {
      const Process* held = Find(processName);
      if (!held || std::ranges::none_of(held->subprocesses, [&](auto& s) { return s.hash == hash; })) return;
      engine::log::Error("Core", "Process '{}' still exists after its predicted duration and will be removed.",
                         processName);
      RemoveProcessByHash(processName, hash);
    });
  }
  onProcessesChanged_.Invoke();
}

void ProcessesVariable::RemoveProcess(const std::string& processName, int amount) {
  auto found = processes_.find(processName);
  if (found == processes_.end()) return;
  auto& holds = found->second.subprocesses;
  // With holds of 2 and 3, removing 4 erases the first, leaves 2 to take, and cuts the second to
  // 1. An amount beyond the total just empties the list.
  while (amount > 0 && !holds.empty()) {
    if (amount < holds.front().amount) {
      holds.front().amount -= amount;
      break;
    }
    amount -= holds.front().amount;
    holds.erase(holds.begin());
  }
  if (holds.empty()) processes_.erase(found);
  onProcessesChanged_.Invoke();
}

void ProcessesVariable::RemoveProcessByHash(const std::string& processName, std::string_view hashStr) {
  RemoveProcessByHash(processName, HashOf(hashStr));
}

void ProcessesVariable::RemoveProcessByHash(const std::string& processName, int32_t hash) {
  auto found = processes_.find(processName);
  if (found == processes_.end()) return;
  auto& holds = found->second.subprocesses;
  // Takes the first match only, so two holds added under the same hash text need two removals.
  auto hold = std::ranges::find_if(holds, [&](auto& s) { return s.hash == hash; });
  if (hold == holds.end()) return;
  holds.erase(hold);
  if (holds.empty()) processes_.erase(found);
  onProcessesChanged_.Invoke();
}

}  // namespace foundation
