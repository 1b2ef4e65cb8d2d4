/*
 * Routes commands through a map from group to services, and events through a per-event record of
 * subscribers, history and queued changes. Subscribing and unsubscribing queue their change, and
 * the next Notify of that event applies it. A lazy send that finds no service waits on
 * systemAdded, which AddSystem raises once the new service is linked.
 */
#include "foundation/bus/facade.hpp"

#include <algorithm>

namespace foundation {

Facade::~Facade() {
  // Runs before owned_ is destroyed, so the bus's own services are still alive here; a service
  // owned elsewhere must outlive the bus.
  for (Subsystem* subsystem : systems_) subsystem->Dispose();
}

void Facade::AddSystem(Subsystem& subsystem) {
  systems_.push_back(&subsystem);
  // Must come before the linking loop, which reads the groups this call fills in. Initialize also
  // runs before linking, so a command sent from it does not reach this service through the bus.
  subsystem.AddSupportedCommandGroups();
  subsystem.Initialize();
  for (const CommandGroup* group : subsystem.commands) {
    auto& answering = commandsLinker_[group];
    // Inserting at the front keeps the newest first: adding A, then B, to one group gives [B, A],
    // and B answers the typed sends.
    answering.insert(answering.begin(), &subsystem);
  }
  systemAdded.Invoke(subsystem);
}

Subsystem* Facade::GetSubsystemForCommand(const Command& command) const {
  const auto* all = GetAllSubsystemsForCommand(command);
  return all && !all->empty() ? all->front() : nullptr;
}

const std::vector<Subsystem*>* Facade::GetAllSubsystemsForCommand(const Command& command) const {
  auto found = commandsLinker_.find(&command.Group());
  return found == commandsLinker_.end() ? nullptr : &found->second;
}

void Facade::Execute(const Command& command, const std::any& parameters, bool requireReceiver) {
  const auto* all = GetAllSubsystemsForCommand(command);
  if (all && !all->empty()) {
    // Walks a copy, because a service may add another to the same group while it runs, which would
    // invalidate the iteration. The newcomer does not get this command.
    for (Subsystem* subsystem : std::vector<Subsystem*>(*all)) subsystem->ExecuteCommand(command, parameters);
    return;
  }
  if (requireReceiver) NoHandler(command);
}

void Facade::NoHandler(const Command& command) {
  CommandHasNoHandler error(command);
  // Sent without requiring a receiver; otherwise a bus with no analytics service would come back
  // here without end.
  Execute(CustomAnalyticsCommands::LogException, ExceptionReport{error.what(), ""}, false);
  throw error;
}

void Facade::ExecuteLazy(const Command& command, std::any parameters, std::function<void()> callback,
                         std::function<void(std::exception_ptr)> errorCallback) {
  // The command is captured by reference and may be used much later, so it must outlive the wait,
  // as the command constants do.
  Lazy(
      command,
      [&command, parameters = std::move(parameters), callback = std::move(callback)](Subsystem& subsystem) {
        subsystem.ExecuteCommand(command, parameters);
        if (callback) callback();
      },
      std::move(errorCallback));
}

void Facade::Lazy(const Command& command, std::function<void(Subsystem&)> run,
                  std::function<void(std::exception_ptr)> errorCallback) {
  auto guarded = [run = std::move(run), errorCallback = std::move(errorCallback)](Subsystem& subsystem) {
    try {
      run(subsystem);
    } catch (...) {
      // The callback only observes the error; the throw then carries it on to the sender or, for a
      // deferred run, out of the handler.
      if (errorCallback) errorCallback(std::current_exception());
      throw;
    }
  };
  if (Subsystem* subsystem = GetSubsystemForCommand(command)) {
    guarded(*subsystem);
    return;
  }
  auto waiting = std::make_shared<engine::Subscription>();
  *waiting = systemAdded.Subscribe([&command, guarded, weak = std::weak_ptr(waiting)](Subsystem& subsystem) {
    if (!subsystem.SupportsCommand(command)) return;
    // The subscription owns this handler; keep it alive until the call ends.
    auto self = weak.lock();
    // Reset before running, so that a service added during the run cannot trigger the same send
    // again.
    if (self) self->Reset();
    guarded(subsystem);
  });
  // Keeps the subscription alive; the handler itself holds only a weak pointer, which avoids an
  // ownership cycle.
  pendingLazy_.push_back(waiting);
}

void Facade::AddSubscriber(const BusEvent& event, Action action, const void* holder, bool singleUse, bool history) {
  auto& observer = eventsLinker_[&event];
  auto shared = std::make_shared<Action>(std::move(action));
  // A past value uses up a single-use subscription at once, so it is never queued. With history
  // [3, 5] it receives 3, the oldest.
  if (singleUse && history && !observer.history.empty()) {
    (*shared)(observer.history.front());
    return;
  }
  observer.additions.push_back({shared, holder, singleUse});
  if (!history || singleUse) return;
  // A removal queued before this subscription does not touch it, so only one made during the replay
  // stops it.
  auto subscribed = [&observer, &shared, holder] {
    auto same = [&shared](const Subscriber& s) { return s.action == shared; };
    // Still queued means still wanted, since RemoveSubscribers erases queued entries directly.
    // Once a nested Notify has moved the entry to the subscribers, a queued removal of its holder
    // is the sign to stop.
    if (std::ranges::any_of(observer.additions, same)) return true;
    return std::ranges::any_of(observer.subscribers, same) &&
           std::ranges::find(observer.removals, holder) == observer.removals.end();
  };
  for (size_t i = 0; i < observer.history.size() && subscribed(); ++i) (*shared)(observer.history[i]);
}

void Facade::Notify(const BusEvent& event, const std::any& value) {
  auto& observer = eventsLinker_[&event];
  // Removals go before additions, so a holder that unsubscribes and then subscribes again keeps
  // the new subscription.
  for (const void* holder : std::exchange(observer.removals, {})) {
    std::erase_if(observer.subscribers, [&](const Subscriber& s) { return s.holder == holder; });
  }
  for (auto& addition : std::exchange(observer.additions, {})) observer.subscribers.push_back(std::move(addition));
  // The copy keeps the iteration valid and the actions alive if one of them notifies the same
  // event again.
  auto called = observer.subscribers;
  for (const auto& subscriber : called) (*subscriber.action)(value);
  std::erase_if(eventsLinker_[&event].subscribers, [](const Subscriber& s) { return s.singleUse; });
  eventsLinker_[&event].history.push_back(value);
}

void Facade::RemoveSubscribers(const BusEvent& event, const void* holder) {
  auto& observer = eventsLinker_[&event];
  // Active subscribers stay until the next Notify, so a holder removed during a round can still be
  // called in it.
  observer.removals.push_back(holder);
  std::erase_if(observer.additions, [&](const Subscriber& s) { return s.holder == holder; });
}

}  // namespace foundation
