/*
 * Holds timed calls in a list and runs the due ones from Step, so nothing fires between steps.
 * Each entry shares an alive flag with its handle; cancelling, losing the owner or finishing a
 * single call clears it, and Step sweeps out such entries at its end.
 */
#include "engine/scene/routines.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {
Routines* current = nullptr;
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Routines::Routines(const Clock& clock) : clock_(clock) {
  if (current) log::Fatal("Routines", "one routine scheduler at a time");
  current = this;
}

Routines::~Routines() { current = nullptr; }

Routines& Routines::Current() {
  if (!current) log::Fatal("Routines", "no routine scheduler exists");
  return *current;
}

RoutineHandle Routines::Schedule(Trackable& owner, double delay, double interval, std::function<void()> call,
                                 RoutineOptions options) {
  auto entry = std::make_shared<Entry>();
  entry->owner = Handle<Trackable>(&owner);
  if (options.boundTo) {
    entry->boundTo = Handle<Node>(options.boundTo);
    // Tells a routine whose node has gone, which must end, from one that was never bound.
    entry->bound = true;
  }
  entry->alive = std::make_shared<bool>(true);
  entry->tag = std::move(options.tag);
  entry->realTime = options.realTime;
  entry->due = (options.realTime ? clock_.RealTime() : clock_.Time()) + delay;
  entry->interval = interval;
  entry->call = std::move(call);
  entries_.push_back(entry);
  return RoutineHandle(entry->alive);
}

RoutineHandle Routines::After(Trackable& owner, double seconds, std::function<void()> call, RoutineOptions options) {
  return Schedule(owner, seconds, 0, std::move(call), std::move(options));
}

RoutineHandle Routines::Every(Trackable& owner, double interval, std::function<void()> call, RoutineOptions options) {
  return Schedule(owner, interval, interval, std::move(call), std::move(options));
}

void Routines::Cancel(std::string_view tag) {
  for (auto& entry : entries_) {
    if (entry->tag == tag) *entry->alive = false;
  }
}

bool Routines::IsScheduled(std::string_view tag) const {
  // Valid also rules out entries whose owner is gone but which Step has not yet swept.
  return std::ranges::any_of(entries_, [&](const auto& e) { return e->tag == tag && Valid(*e); });
}

bool Routines::Valid(const Entry& entry) const {
  if (!*entry.alive || !entry.owner) return false;
  if (entry.bound) {
    auto* node = entry.boundTo.Get();
    if (!node || !node->ActiveInHierarchy()) return false;
  }
  return true;
}

void Routines::Step() {
  // Calls may schedule routines and grow entries_, so the loop walks a copy. Routines added now
  // wait for the next Step.
  auto snapshot = entries_;
  for (auto& entry : snapshot) {
    if (!Valid(*entry)) {
      *entry->alive = false;
      continue;
    }
    double now = entry->realTime ? clock_.RealTime() : clock_.Time();
    if (entry->due > now + kTimeEpsilon) continue;
    if (entry->interval > 0) {
      // Counts from the due time, not from now, so lateness does not add up. After a long gap each
      // Step makes one catch-up call: due 1 at time 3.5 moves to 2.
      entry->due += entry->interval;
    } else {
      *entry->alive = false;
    }
    entry->call();
  }
  std::erase_if(entries_, [](const auto& e) { return !*e->alive; });
}

}  // namespace engine
