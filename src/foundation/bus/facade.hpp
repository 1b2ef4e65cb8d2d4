// The command bus: game code sends a command and whichever service answers its group replies, so no
// caller holds a service. Services answer newest first: the typed sends ask only the newest, the
// untyped send tells every one. The bus also carries the services' own events, with history.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/task/task.hpp"
#include "foundation/bus/completion.hpp"
#include "foundation/bus/subsystem.hpp"

namespace foundation {

class CommandHasNoHandler : public std::runtime_error {
 public:
  explicit CommandHasNoHandler(const Command& command) : std::runtime_error(command.ToString() + " has no handler") {}
};

class Facade {
 public:
  Facade() = default;
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;
  ~Facade();

  // Takes a service owned elsewhere, or makes one the bus owns.
  void AddSystem(Subsystem& subsystem);
  template <typename T, typename... Args>
  T& AddSystem(Args&&... args);

  Subsystem* GetSubsystemForCommand(const Command& command) const;
  const std::vector<Subsystem*>* GetAllSubsystemsForCommand(const Command& command) const;
  const std::vector<Subsystem*>& Systems() const { return systems_; }

  // Tells every service of the group; with no service, silent unless a receiver is required.
  void Execute(const Command& command, const std::any& parameters = {}, bool requireReceiver = false);
  // Asks the newest service; with none, reports and throws CommandHasNoHandler.
  template <typename T>
  T Execute(const Command& command, const std::any& parameters = {});
  template <typename T>
  bool ExecuteTry(const Command& command, T& value, const std::any& parameters = {});
  template <typename T>
  T ExecuteWithDefault(const Command& command, T defaultValue, const std::any& parameters = {});
  // Runs now when a service answers, else once, on the first supporting service added later.
  template <typename T>
  void ExecuteLazy(const Command& command, std::any parameters, std::function<void(T)> callback,
                   std::function<void(std::exception_ptr)> errorCallback = {});
  void ExecuteLazy(const Command& command, std::any parameters, std::function<void()> callback,
                   std::function<void(std::exception_ptr)> errorCallback = {});
  template <typename T>
  engine::Task<T> AwaitableExecute(const Command& command, std::any parameters);

  // Raised inside AddSystem, after the service has joined its groups.
  engine::Event<Subsystem&> systemAdded;

  using Action = std::function<void(const std::any&)>;
  void AddSubscriber(const BusEvent& event, Action action, const void* holder, bool singleUse = false,
                     bool history = false);
  void Notify(const BusEvent& event, const std::any& value = {});
  void NotifyWithoutLog(const BusEvent& event, const std::any& value = {}) { Notify(event, value); }
  void RemoveSubscribers(const BusEvent& event, const void* holder);

 private:
  struct Subscriber {
    std::shared_ptr<Action> action;
    const void* holder;
    bool singleUse;
  };
  struct Observer {
    std::vector<Subscriber> subscribers;
    std::vector<Subscriber> additions;
    std::vector<const void*> removals;
    std::vector<std::any> history;
  };

  [[noreturn]] void NoHandler(const Command& command);
  // Runs `run` on the newest service, now or once one is added.
  void Lazy(const Command& command, std::function<void(Subsystem&)> run,
            std::function<void(std::exception_ptr)> errorCallback);

  std::vector<Subsystem*> systems_;
  std::vector<std::unique_ptr<Subsystem>> owned_;
  std::map<const CommandGroup*, std::vector<Subsystem*>> commandsLinker_;
  std::map<const BusEvent*, Observer> eventsLinker_;
  // Lazy sends still waiting for a service; each resets itself once run.
  std::vector<std::shared_ptr<engine::Subscription>> pendingLazy_;
};

template <typename T, typename... Args>
T& Facade::AddSystem(Args&&... args) {
  auto& made = *owned_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
  AddSystem(made);
  return static_cast<T&>(made);
}

template <typename T>
T Facade::Execute(const Command& command, const std::any& parameters) {
  Subsystem* subsystem = GetSubsystemForCommand(command);
  if (!subsystem) NoHandler(command);
  return std::any_cast<T>(subsystem->ExecuteCommand(command, parameters));
}

template <typename T>
bool Facade::ExecuteTry(const Command& command, T& value, const std::any& parameters) {
  Subsystem* subsystem = GetSubsystemForCommand(command);
  value = subsystem ? std::any_cast<T>(subsystem->ExecuteCommand(command, parameters)) : T{};
  return subsystem != nullptr;
}

template <typename T>
T Facade::ExecuteWithDefault(const Command& command, T defaultValue, const std::any& parameters) {
  Subsystem* subsystem = GetSubsystemForCommand(command);
  return subsystem ? std::any_cast<T>(subsystem->ExecuteCommand(command, parameters)) : defaultValue;
}

template <typename T>
void Facade::ExecuteLazy(const Command& command, std::any parameters, std::function<void(T)> callback,
                         std::function<void(std::exception_ptr)> errorCallback) {
  Lazy(
      command,
      [&command, parameters = std::move(parameters), callback = std::move(callback)](Subsystem& subsystem) {
        T result = std::any_cast<T>(subsystem.ExecuteCommand(command, parameters));
        if (callback) callback(std::move(result));
      },
      std::move(errorCallback));
}

namespace detail {
template <typename T>
engine::Task<T> AwaitCompletion(Completion<T> completion) {
  co_return co_await completion;
}
}  // namespace detail

template <typename T>
engine::Task<T> Facade::AwaitableExecute(const Command& command, std::any parameters) {
  Completion<T> result;
  ExecuteLazy<T>(
      command, std::move(parameters), [result](T value) mutable { result.Set(std::move(value)); },
      [result](std::exception_ptr error) mutable { result.Fail(error); });
  // The command is named by reference, so the waiting is a coroutine of its own that holds only values.
  return detail::AwaitCompletion(std::move(result));
}

}  // namespace foundation
