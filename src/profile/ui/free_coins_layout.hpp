// The free-coins popup as the player sees it: a ribbon over a cream card with a heap of coins, a line
// that says what the video pays, the coins on offer, the orange collect that plays the video, and
// the red close in the card's corner.
#pragma once

#include "engine/ui/button.hpp"
#include "widgets/kit.hpp"

namespace profile {

struct FreeCoinsLayout {
  engine::Node& root;
  engine::Node& rewardsPanel;
  engine::Node& rewardsParent;
  // Collects after a rewarded ad; shown only while one can be had.
  engine::ui::Button& collect;
  engine::ui::Button& close;
};

FreeCoinsLayout BuildFreeCoinsLayout(widgets::Kit& kit, engine::Node& canvas);

}  // namespace profile
