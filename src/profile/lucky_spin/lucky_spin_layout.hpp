// The lucky spin as the player sees it. The wheel: a ribbon over rays, the wheel of eight coloured
// slices each with its prize's picture and amount, sixteen bulbs round the rim, the red pointer at
// the top, and under it the green spin button with its stock badge, coin price or film icon. The
// prize: a cream card that shows what the wheel stopped on, with the collect and the doubled
// collect.
#pragma once

#include <array>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "profile/lucky_spin/wheel_prizes.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace profile {

inline constexpr int kWheelBulbs = 16;

// One slice's face, turned with the wheel.
struct WheelSliceView {
  engine::Image& icon;
  engine::Label& amount;
};

struct LuckySpinLayout {
  engine::Node& root;
  // What turns: the disc and the slices' faces.
  engine::Node& wheel;
  std::vector<WheelSliceView> slices;
  std::array<engine::Image*, kWheelBulbs> bulbs{};
  engine::Node& pointer;
  widgets::GameButton spin;
  // The stock badge, the coin price tag and the film icon of the spin button.
  engine::Node& stockBadge;
  engine::Label& stockCount;
  engine::Node& priceTag;
  engine::Label& price;
  engine::ui::Button& close;
};

LuckySpinLayout BuildLuckySpinLayout(widgets::Kit& kit, engine::Node& canvas);

// The prize a slice shows: its picture and its amount as "×n", or the number alone for coins.
void ShowWheelPrize(const WheelSliceView& slice, const WheelPrize& prize, const ProfileHandler& profile);

struct LuckySpinPrizeLayout {
  engine::Node& root;
  engine::Node& rewardsPanel;
  engine::Node& rewardsParent;
  CollectButtons buttons;
};

// The collect buttons sit this far above the panel's bottom.
inline constexpr float kPrizeCollectBottom = 190;

LuckySpinPrizeLayout BuildLuckySpinPrizeLayout(widgets::Kit& kit, engine::Node& canvas);

}  // namespace profile
