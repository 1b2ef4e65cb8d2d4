// The machine that runs a match as a sequence of states. It holds the current state, the
// cancellation source that every wait of the match is bound to, and an event raised after each
// change of state has settled.
#pragma once

#include <memory>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"

namespace match {

class State;

class StateMachine : public engine::Component {
 public:
  ~StateMachine() override;

  // Makes the state current at once and starts it; the caller never waits for the state to finish.
  void SetState(std::shared_ptr<State> state);
  State* CurrentState() const { return state_.get(); }
  const std::shared_ptr<State>& CurrentStatePtr() const { return state_; }
  template <typename T>
  bool Is() const {
    return dynamic_cast<const T*>(state_.get()) != nullptr;
  }

  // A fresh source for the waits that follow; the old one is left as it is.
  void CreateCancelationToken();
  engine::CancellationToken Token() const { return source_.Token(); }
  // Leaving a match cancels every wait bound to the match's token.
  void CancelMatch() { source_.Cancel(); }

  engine::Event<> OnStateSetEvent;

 protected:
  virtual engine::Task<> OnStateSet();
  virtual void OnFSMEnabled() {}
  virtual void OnFSMDisabled() {}

  // Every match plays with more than one finger (the pinch of the table).
  virtual void EnableMultiTouch() {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Task<> Run(engine::Handle<StateMachine> machine, std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
  engine::CancellationSource source_;
};

}  // namespace match
