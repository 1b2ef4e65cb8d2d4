/*
 * Swaps the current state and runs the new one's start as a detached flow. That flow shares
 * ownership of the state but holds the machine only through a handle, which it tests after
 * waiting. A cancelled flow ends with a log line and raises no event.
 */
#include "match/state_machine.hpp"

#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "match/state.hpp"

namespace match {

StateMachine::~StateMachine() = default;

void StateMachine::SetState(std::shared_ptr<State> state) {
  // The old state is disposed while CurrentState still returns it.
  if (state_) state_->Dispose();
  state_ = state;
  Run(engine::Handle<StateMachine>(this), std::move(state)).Detach();
}

engine::Task<> StateMachine::Run(engine::Handle<StateMachine> machine, std::shared_ptr<State> state) {
  try {
    co_await state->Start();
    if (!machine) co_return;
    co_await machine->OnStateSet();
  } catch (const engine::OperationCancelled&) {
    engine::log::Info("Core", "Operation cancelled");
    co_return;
  }
  if (machine) machine->OnStateSetEvent.Invoke();
}

engine::Task<> StateMachine::OnStateSet() { co_await engine::NextFrame(Token()); }

void StateMachine::CreateCancelationToken() {
  // The match's waits also end when the machine itself goes, so no flow outlives the scene.
  source_ = engine::CancellationSource::Linked({LifetimeToken()});
}

void StateMachine::OnEnable() {
  // Comes before OnFSMEnabled, so a wait begun there binds to the new source.
  CreateCancelationToken();
  EnableMultiTouch();
  OnFSMEnabled();
}

void StateMachine::OnDisable() { OnFSMDisabled(); }

}  // namespace match
