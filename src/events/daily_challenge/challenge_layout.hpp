// The daily challenge as the player sees it: a screen with the month's calendar (its title, the
// arrows and a grid of day cells with their cups and stars), the selected day's cup, progress and
// next step, the play and buy buttons, and the four monthly gift bars with their boxes. Over it
// stand the dark blocker, the big cup of a win and the stage where a gift is presented.
#pragma once

#include <array>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/buttons.hpp"
#include "widgets/counting/filled_progress_bar.hpp"
#include "widgets/kit.hpp"

namespace events {

struct DayCellLayout {
  engine::Node& node;
  engine::ui::Button& button;
  engine::Image& background;
  engine::Image& selectMark;
  engine::Label& number;
  engine::Image& cup;
  engine::Node& stars;
  std::array<engine::Image*, 3> filledStars{};
};

struct GiftBarLayout {
  engine::Node& node;
  widgets::FilledProgressBar& bar;
  engine::Label& goal;
  engine::Image& box;
  engine::Image& lid;
  engine::Image& icon;
};

struct StepLayout {
  engine::Image& marker;
  engine::Image& check;
};

struct ChallengeLayout {
  engine::Node& root;
  engine::ui::Button& close;
  engine::Node& calendar;
  engine::Label& month;
  engine::Label& year;
  engine::ui::Button& previous;
  engine::ui::Button& next;
  std::vector<DayCellLayout> cells;
  engine::Image& dayCup;
  widgets::FilledProgressBar& dayProgress;
  engine::Label& dayText;
  std::array<StepLayout, 3> steps;
  widgets::GameButton play;
  engine::Node& buyButtons;
  widgets::GameButton buyCoins;
  widgets::GameButton buyVideo;
  std::vector<GiftBarLayout> gifts;
  engine::Label& totalCups;
  engine::Image& blocker;
  engine::Image& bigCup;
  engine::Node& giftPanel;
  engine::Image& giftPicture;
  engine::Label& giftText;
  engine::Node& giftButtons;
  widgets::GameButton multiply;
  widgets::GameButton collectHigh;
  widgets::GameButton collectLow;
};

inline constexpr int kCalendarCells = 42;
// Where the presented gift rests on the stage.
inline constexpr glm::vec2 kGiftRest{0, 180};

ChallengeLayout BuildChallengeLayout(widgets::Kit& kit, engine::Node& canvas);

}  // namespace events
