// The daily challenge as the player sees it: a screen with the month's calendar (its title, the
// arrows and a grid of day cells with their cups and stars), the selected day's cup, progress and
// next step, the play and buy buttons, and the four monthly gift bars with their boxes. Over it
// stand the dark blocker, the big cup of a win and the stage where a gift is presented.
#pragma once

#include <array>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/buttons.hpp"
#include "widgets/counting/filled_progress_bar.hpp"
#include "widgets/kit.hpp"
#include "widgets/shared/nav_button.hpp"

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
  engine::Label& ribbonTitle;
  engine::ui::Button& close;
  engine::Node& calendar;
  engine::Label& month;
  engine::Label& year;
  // Over the month and year: back to the current month.
  engine::ui::Button& thisMonth;
  engine::ui::Button& previous;
  engine::ui::Button& next;
  engine::Image* previousIcon = nullptr;
  engine::Image* nextIcon = nullptr;
  // The close button and the month arrows, which fade in at each opening.
  std::vector<widgets::NavButton*> icons;
  std::array<engine::Label*, 7> weekdays{};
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
  // The win's confetti: a shower from the top, then bursts from both sides.
  std::vector<engine::ParticleSystem*> confettiTop;
  std::vector<engine::ParticleSystem*> confettiSides;
  // Where the day-complete trophy and its sparks are made, over the calendar.
  engine::Node& effects;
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
// Lays the calendar out Monday first from the left, or from the right for a right-to-left language:
// the weekday columns, the month title and the arrows change sides.
void LayOutCalendar(ChallengeLayout& layout, bool rightToLeft);
// The settings of the day-complete sparks: the trail that flies to the day's cup, and the burst there.
engine::ParticleSettings FillSparks();
engine::ParticleSettings FillBurst();

}  // namespace events
