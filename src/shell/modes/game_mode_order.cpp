/*
 * Sorts the mode buttons by the configured names, then calls onOrdered, even for an empty list.
 */
#include "shell/modes/game_mode_order.hpp"

namespace shell {

void GameModeOrder::Activated() {
  UIBehaviour_Component::Activated();
  ApplyOrder();
}

void GameModeOrder::ApplyOrder() {
  const auto& order = orderConfig_.Value();
  for (size_t i = 0; i < order.size(); ++i) {
    engine::Node* button = order[i] == "allfives" ? allFives_.Get()
                           : order[i] == "draw"   ? draw_.Get()
                           : order[i] == "block"  ? block_.Get()
                                                  : nullptr;
    // With "draw", an unknown name and "block", draw gets index 0 and block 2.
    if (button) button->SetSiblingIndex(i);
  }
  if (onOrdered) onOrdered();
}

}  // namespace shell
