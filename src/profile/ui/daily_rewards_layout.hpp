// The daily gifts as the player sees them: a ribbon over a cream card with seven day cards, six in
// two rows and the seventh wide beneath them, each with its day, its gift and the amount. Over the
// card stand the dark fader and the stage where today's box opens and its gift is presented with
// the ways to take it.
#pragma once

#include <array>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"
#include "widgets/tutorial/tap_hand_effect.hpp"

namespace profile {

struct DailyRewardCard {
  engine::Node& node;
  engine::ui::Button& button;
  engine::Image& background;
  engine::Label& title;
  engine::Image& box;
  engine::Image& lid;
  engine::Image& icon;
  // The gift's picture, small on the box's corner while it is still closed.
  engine::Image& badge;
  engine::Label& amount;
  engine::Image& check;
};

struct DailyRewardsLayout {
  engine::Node& root;
  engine::Node& cardRoot;
  std::vector<DailyRewardCard> days;
  engine::Image& fader;
  // Today's box while it opens, over the fader.
  engine::Node& openingBox;
  engine::Image& openingLid;
  // The presented gift.
  engine::Node& gift;
  engine::Image& giftIcon;
  engine::Label& giftAmount;
  engine::Node& buttons;
  // The video that multiplies the gift, its label naming the multiplier.
  widgets::GameButton adsButton;
  // The collect offered alone, and the quiet one beside the video.
  widgets::GameButton collectHigh;
  widgets::GameButton collectLow;
  widgets::UI_TapHandEffect& tutorialHand;
};

// Where a day card and the opening box stand on the stage, in the card's own units. Right to left
// the days run from the right.
glm::vec2 DayCardPosition(int day, bool rightToLeft = false);
inline constexpr glm::vec2 kGiftStagePosition{0, 120};

DailyRewardsLayout BuildDailyRewardsLayout(widgets::Kit& kit, engine::Node& canvas);

}  // namespace profile
