// The computer opponent's turn: it thinks (online), then lays a tile or goes to the blocked flow.
#pragma once

#include "match/state.hpp"

namespace match {

class OpponentTurnState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "OpponentTurnState"; }
  engine::Task<> Start() override;

 private:
  engine::Task<> Play();
};

}  // namespace match
