/*
 * Gives each event a default answer that lets one frame pass on the match's token. Those that
 * return a bool then report false, so a power-up the state does not answer counts as having had no
 * effect. Overrides such as BoneyardState::TileClicked await the base version first, so a frame
 * passes before they act.
 */
#include "match/state.hpp"

#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "match/gameplay_system.hpp"

namespace match {

engine::Task<> State::WaitOneFrame() const { co_await engine::NextFrame(gameplaySystem_.Token()); }

// Compares addresses, so another state of the same class does not count as this one.
bool State::IsCurrent() const { return gameplaySystem_.CurrentState() == this; }

engine::Task<> State::Start() {
  co_await WaitOneFrame();
  engine::log::Info("Gameplay", "{} state started", Name());
}

engine::Task<> State::TileClicked(rules::TileRef, bool) { co_await WaitOneFrame(); }
engine::Task<bool> State::LuckyDrawClicked(bool) {
  co_await WaitOneFrame();
  co_return false;
}
engine::Task<bool> State::ChangeDominoTileClicked() {
  co_await WaitOneFrame();
  co_return false;
}
engine::Task<bool> State::ReDrawDominoesClicked(bool) {
  co_await WaitOneFrame();
  co_return false;
}
engine::Task<bool> State::RemoveDomino() {
  co_await WaitOneFrame();
  co_return false;
}
engine::Task<bool> State::ShowDominoes(int) {
  co_await WaitOneFrame();
  co_return false;
}
engine::Task<> State::PickerUsed(rules::TileRef, rules::EDirection) { co_await WaitOneFrame(); }
engine::Task<> State::BackToBoneyard() { co_await WaitOneFrame(); }
engine::Task<> State::GoldenTileDispose() { co_await WaitOneFrame(); }

}  // namespace match
