// The opening of every round: the deal, who starts, the HUD made ready, and the first turn.
#pragma once

#include "match/state.hpp"

namespace match {

class BeginState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "BeginState"; }
  engine::Task<> Start() override;
};

}  // namespace match
