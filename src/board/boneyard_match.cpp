/*
 * Shows the picture at the value's own index and remembers that value.
 */
#include "board/boneyard_match.hpp"

namespace board {

void BoneyardMatch::SetValue(int value) {
  if (value < 0 || value >= static_cast<int>(values_.size())) return;
  value_ = value;
  icon_.sprite = values_[static_cast<size_t>(value)];
}

}  // namespace board
