// A small icon of the boneyard panel that shows the pip value of one open table end, so the player
// sees what a drawn tile has to match.
#pragma once

#include <array>

#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"

namespace board {

class BoneyardMatch : public engine::Component {
 public:
  // `values` holds one picture per pip value, 0 to 6.
  BoneyardMatch(std::array<engine::SpriteFrame, 7> values, engine::Image& icon) : values_(values), icon_(icon) {}

  // Values outside 0 to 6 leave the icon as it is.
  void SetValue(int value);
  int Value() const { return value_; }

 private:
  std::array<engine::SpriteFrame, 7> values_;
  engine::Image& icon_;
  int value_ = -1;
};

}  // namespace board
