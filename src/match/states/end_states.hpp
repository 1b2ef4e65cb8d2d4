// The small states that close or hold a match: won, lost, paused while a blocked player draws or
// passes, and left.
#pragma once

#include "match/state.hpp"

namespace match {

class WonState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "WonState"; }
  engine::Task<> Start() override;
};

class LostState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "LostState"; }
  engine::Task<> Start() override;
};

// Absorbs taps and power-ups while the blocked flow runs.
class PauseState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "PauseState"; }
  engine::Task<> Start() override;
};

class ExitLevelState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "ExitLevelState"; }
  engine::Task<> Start() override;
};

// Two states that hold nothing of their own; no flow of the match sets them.
class RemoveDominoState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "RemoveDominoState"; }
};

class StealPointsState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "StealPointsState"; }
};

}  // namespace match
