/*
 * Builds the node tree of the daily challenge screen in one pass and returns a ChallengeLayout of
 * references into it, which the popup then drives. Parts that must cover others are added after
 * them: first the sky, calendar, day panel, buttons and gift bars, then the blocker, the big cup,
 * the effects and the gift stage. Texts, pictures and visibility set here are starting values that
 * the popup replaces when it opens. LayOutCalendar places the direction-dependent parts from the
 * same constants, so it can run again whenever the language direction changes.
 */
#include "events/daily_challenge/challenge_layout.hpp"

#include <fmt/format.h>

#include "widgets/art.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

// The anchor in the middle of a parent's top edge; a negative y offset from it goes down.
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kCalendarSize{1000, 860};
constexpr glm::vec2 kCellSize{128, 104};
// Seven columns span 6 * 134 + 128 = 932 units of the 1000 wide calendar. Six rows span 5 * 108 +
// 104 = 644, which fits the 700 high grid. Changing the step or the cell size means checking both
// sums again.
constexpr glm::vec2 kCellStep{134, 108};
// The height of the first row's centre above the grid's centre; the weekday names stand 80 above
// it.
constexpr float kGridTop = 250;
constexpr std::array<const char*, 7> kWeekdays = {"day_short_mon", "day_short_tue", "day_short_wed", "day_short_thu",
                                                  "day_short_fri", "day_short_sat", "day_short_sun"};
// Far larger than the 1000 wide content, so that the dimming reaches past it on each side.
constexpr glm::vec2 kFaderSize{6000, 6000};

// Offsets from the top middle for a left-to-right language. LayOutCalendar negates the x values
// for the other direction, so a change here moves both.
constexpr glm::vec2 kMonthAt{-70, -60};
constexpr glm::vec2 kYearAt{130, -60};
// The inset of an arrow from the calendar's left top corner; at the right corner the x changes its
// sign.
constexpr glm::vec2 kArrowAt{90, -60};
constexpr float kRightToLeftApart = 25;

// Turns a cell index from 0 to 41 into an offset from the grid's centre, with column 3 in the
// middle. Index 10 is column 3 of row 1, so it lies at x = 0 and y = 250 - 108 = 142. The weekday
// names use the x of indices 0 to 6.
glm::vec2 CellPosition(int index) {
  const int column = index % 7;
  const int row = index / 7;
  return {(static_cast<float>(column) - 3) * kCellStep.x, kGridTop - static_cast<float>(row) * kCellStep.y};
}

// Makes one cell with everything a day can show: background, selection mark, number, cup and
// stars. The popup turns the parts on or off per day, so the 42 cells are built once and reused
// for each month. The mark, the cup and the stars take no raycasts, which keeps them from catching
// a tap meant for the cell's button.
DayCellLayout AddCell(widgets::Kit& kit, engine::Node& grid, int index) {
  auto& node = widgets::Add(grid, fmt::format("day_cell_{}", index + 1), Place::Centre(CellPosition(index), kCellSize));
  auto& background = widgets::Picture(node, "bkg", art::events::day_cell, Place::Fill());
  auto& select = widgets::Picture(node, "select", art::events::day_select, Place::Fill());
  select.raycastTarget = false;
  auto& button = node.Add<engine::ui::Button>();
  auto& number = widgets::Literal(kit, node, "number", "", Place::Centre({0, 12}, {110, 60}),
                                  {.type = widgets::Type::Heading, .color = palette::kInk});
  // The cup stands nearly where the number does, because the popup shows one or the other: the
  // number while the day has no cup, the cup afterwards.
  auto& cup = widgets::Picture(node, "cup", art::events::cup_bronze, Place::Centre({0, 14}, {58, 64}));
  cup.raycastTarget = false;
  auto& stars = widgets::Add(node, "stars", Place::At({0.5f, 0}, {0, 18}, {96, 28}));
  DayCellLayout cell{node, button, background, select, number, cup, stars};
  for (int k = 0; k < 3; ++k) {
    // The stars' centres lie at x = -30, 0 and 30 around the middle of their row.
    const Place at = Place::Centre({(static_cast<float>(k) - 1) * 30, 0}, {26, 26});
    widgets::Picture(stars, fmt::format("star_{}", k), art::ui::star, at, palette::kGrey.bottom.WithAlpha(0.5f))
        .raycastTarget = false;
    // Lies exactly over the grey star of the same index. The popup hides or shows just this one,
    // and the grey star beneath stands for a step not yet won.
    auto& filled = widgets::Picture(stars, fmt::format("filled_{}", k), art::ui::star, at);
    filled.raycastTarget = false;
    cell.filledStars[static_cast<size_t>(k)] = &filled;
  }
  return cell;
}

// Makes one gift column. Index 0 to 3 gives x = -352.5, -117.5, 117.5 and 352.5, so columns 220
// wide keep a gap of 15 and the outer edges, at 462.5, stay inside the 1000 wide panel.
GiftBarLayout AddGift(widgets::Kit& kit, engine::Node& parent, int index) {
  const float x = (static_cast<float>(index) - 1.5f) * 235;
  auto& node = widgets::Add(parent, fmt::format("gift_{}", index + 1), Place::Centre({x, 0}, {220, 300}));
  auto& bar =
      widgets::MakeProgressBar(node, "bar", Place::Centre({0, -70}, {190, 34}), widgets::ButtonColor::Orange, 0);
  auto& goal = widgets::Literal(kit, node, "goal", "", Place::Centre({0, -120}, {200, 50}),
                                {.type = widgets::Type::Heading, .lip = palette::kNavyDeep});
  // Added before the box and the lid, so it stands behind them. The popup replaces the coin with
  // the reward's own icon and shows it once the box is open.
  auto& icon = widgets::Picture(node, "icon", art::ui::coin, Place::Centre({0, 50}, {110, 110}));
  auto& box = widgets::Picture(node, "box", art::rewards::gift_box, Place::Centre({0, 40}, {150, 150}));
  // The offset {0, 85} is the lid's closed pose. The popup returns a closed lid to the same
  // numbers and starts the opening movement from them, so the values must change together.
  auto& lid = widgets::Picture(node, "lid", art::rewards::gift_lid, Place::Centre({0, 85}, {150, 90}));
  for (auto* image : {&icon, &box, &lid}) image->raycastTarget = false;
  // Follows the member order of GiftBarLayout. Box, lid and icon have the same type, so a swapped
  // pair would still compile.
  return {node, bar, goal, box, lid, icon};
}

// Direction and spread are in degrees, with 0 to the right and 90 up: the top emitters use 270,
// straight down. The end colour is the start colour at zero alpha, so a piece fades out without
// changing its hue.
engine::ParticleSettings Confetti(engine::Color color, float direction, float spread) {
  return {.sprite = art::ui::confetti,
          .burst = 40,
          .lifetime = {2.2f, 3.2f},
          .speed = {400, 1000},
          .direction = direction,
          .spread = spread,
          .gravity = -420,
          .size = {30, 22},
          .spin = {-540, 540},
          .startColor = color,
          .endColor = color.WithAlpha(0)};
}

// Puts a particle system on a node of its own. Nothing here plays it; the popup does that with its
// random source when a win is shown.
engine::ParticleSystem& Particles(engine::Node& parent, std::string name, const Place& place,
                                  const engine::ParticleSettings& settings) {
  auto& node = widgets::Add(parent, std::move(name), place);
  return node.Add<engine::ParticleSystem>(settings);
}

// Adds the fading behaviour to a button, with its body as the first group of images and its icon
// as the second. A button without an icon gets an empty second group, not a null entry.
widgets::NavButton& Nav(widgets::GameButton& button) {
  std::vector<engine::Image*> secondary;
  if (button.icon) secondary.push_back(button.icon);
  return button.node.Add<widgets::NavButton>(std::vector<engine::Image*>{&button.body}, std::move(secondary));
}

}  // namespace

// The popup moves the node carrying these sparks to the day's cup in 0.6 seconds. The shortest
// lifetime matches that flight, so none of the stars burns out on the way, and without gravity
// they don't sag from its path.
engine::ParticleSettings FillSparks() {
  return {.sprite = art::ui::star,
          .burst = 24,
          .lifetime = {0.6f, 0.9f},
          .speed = {40, 140},
          .gravity = 0,
          .size = {34, 6},
          .startColor = palette::kGold,
          .endColor = palette::kGoldDeep.WithAlpha(0)};
}

// The longest lifetime, 0.9 seconds, is below the one second after which the popup destroys the
// burst's node, so the stars finish fading before they are removed.
engine::ParticleSettings FillBurst() {
  return {.sprite = art::ui::star,
          .burst = 30,
          .lifetime = {0.5f, 0.9f},
          .speed = {260, 620},
          .gravity = -500,
          .size = {44, 8},
          .startColor = palette::kGold,
          .endColor = palette::kGoldDeep.WithAlpha(0)};
}

// Sets absolute positions and not shifts, so repeated calls and changes of direction don't add up.
// A cell keeps its index in both directions, with index 0 for the week's first day; just its place
// is mirrored. That is why the popup's day arithmetic needs no knowledge of the direction.
void LayOutCalendar(ChallengeLayout& layout, bool rightToLeft) {
  const float side = rightToLeft ? -1.0f : 1.0f;
  for (int i = 0; i < kCalendarCells; ++i) {
    const glm::vec2 at = CellPosition(i);
    // Mirrors about the grid's centre: cell 0 stands at x = -402 from left to right and at 402
    // from right to left, in the same row.
    layout.cells[static_cast<size_t>(i)].node.SetAnchoredPosition({side * at.x, at.y});
  }
  for (int column = 0; column < 7; ++column) {
    if (auto* weekday = layout.weekdays[static_cast<size_t>(column)]) {
      // The height must match the one given to the weekday names when they are built.
      weekday->GetNode().SetAnchoredPosition({side * CellPosition(column).x, kGridTop + 80});
    }
  }
  // Right to left the month's name, longer in its script, takes a little more room.
  const float apart = rightToLeft ? kRightToLeftApart : 0;
  // From left to right the month stands at x = -70. From right to left it is -1 * (-70 - 25) = 95.
  layout.month.GetNode().SetAnchoredPosition({side * (kMonthAt.x - apart), kMonthAt.y});
  // The year goes from 130 to -1 * (130 + 25) = -155, so each of the two moves 25 away from the
  // other.
  layout.year.GetNode().SetAnchoredPosition({side * (kYearAt.x + apart), kYearAt.y});
  // The earlier month lies where the week begins.
  auto place = [&](engine::Node& arrow, bool start) {
    // The arrow at the week's start is on the left unless the direction is right to left: true !=
    // false gives left for the previous arrow, true != true gives right.
    const bool left = start != rightToLeft;
    widgets::Put(arrow, Place::At({left ? 0.0f : 1.0f, 1}, {left ? kArrowAt.x : -kArrowAt.x, kArrowAt.y}, {100, 100}));
  };
  place(layout.previous.GetNode(), true);
  place(layout.next.GetNode(), false);
  // The chevron points towards its side.
  if (layout.previousIcon) layout.previousIcon->GetNode().SetLocalEuler({0, 0, rightToLeft ? 0.0f : 180.0f});
  // Unturned, the chevron points right, so whichever arrow stands on the left gets the half turn.
  // Either icon may be null.
  if (layout.nextIcon) layout.nextIcon->GetNode().SetLocalEuler({0, 0, rightToLeft ? 180.0f : 0.0f});
}

// The nodes belong to the canvas's tree and the result merely refers to them, so it can be used as
// long as that tree lives. The order of the blocks matters where parts overlap.
ChallengeLayout BuildChallengeLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "daily_challenge", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // Takes the taps that miss the controls, so that they don't fall through to something drawn
  // beneath the screen.
  widgets::Fill(kit.textures, content, "sky", palette::kSkyTop).raycastTarget = true;
  auto& ribbonTitle = widgets::Ribbon(kit, content, "daily_challenge_title", widgets::RibbonColor::Orange,
                                      Place::At(kTop, {0, -110}, {800, 150}));
  auto close = widgets::MakeCloseButton(content, "continue", Place::At({1, 1}, {-50, -90}, {110, 110}), {});

  auto& calendar = widgets::Add(content, "calendar", Place::Centre({0, 300}, kCalendarSize));
  widgets::Card(calendar, "card", Place::Fill());
  // A localized text, since the popup later changes its key. The year and the day numbers are
  // literals that get finished text.
  auto& month = widgets::Text(kit, calendar, "month", "month_short_1", Place::At(kTop, kMonthAt, {300, 80}),
                              {.type = widgets::Type::Title, .color = palette::kInk});
  auto& year = widgets::Literal(kit, calendar, "year", "", Place::At(kTop, kYearAt, {200, 80}),
                                {.type = widgets::Type::Title, .color = palette::kInkSoft});
  auto previous = widgets::MakeRoundButton(kit, calendar,
                                           {.name = "daily_challenge_previous",
                                            .color = widgets::ButtonColor::Blue,
                                            .place = Place::At({0, 1}, {90, -60}, {100, 100}),
                                            .icon = art::ui::icon_chevron});
  // Has no picture of its own. From x = -230 to 290 it covers the month and the year as they stand
  // from left to right, which makes the title itself the button.
  auto& thisMonthNode = widgets::Add(calendar, "daily_challenge_this_month", Place::At(kTop, {30, -60}, {520, 96}));
  auto& thisMonth = thisMonthNode.Add<engine::ui::Button>();
  auto next = widgets::MakeRoundButton(kit, calendar,
                                       {.name = "daily_challenge_next",
                                        .color = widgets::ButtonColor::Blue,
                                        .place = Place::At({1, 1}, {-90, -60}, {100, 100}),
                                        .icon = art::ui::icon_chevron});
  auto& grid = widgets::Add(calendar, "grid", Place::Centre({0, -60}, {kCalendarSize.x, 700}));
  std::array<engine::Label*, 7> weekdays{};
  for (int column = 0; column < 7; ++column) {
    weekdays[static_cast<size_t>(column)] =
        &widgets::Text(kit, grid, kWeekdays[static_cast<size_t>(column)], kWeekdays[static_cast<size_t>(column)],
                       Place::Centre({CellPosition(column).x, kGridTop + 80}, {120, 44}),
                       {.type = widgets::Type::Caption, .color = palette::kInkSoft});
  }
  std::vector<DayCellLayout> cells;
  // The order matters: the popup uses the position in this vector as the cell index for its own
  // tables and for the date arithmetic.
  for (int i = 0; i < kCalendarCells; ++i) cells.push_back(AddCell(kit, grid, i));

  auto& day = widgets::Add(content, "selected_day", Place::Centre({0, -250}, {1000, 200}));
  widgets::Panel(day, "panel", Place::Fill());
  auto& dayCup = widgets::Picture(day, "cup", art::events::cup_bronze, Place::At({0, 0.5f}, {100, 0}, {140, 156}));
  auto& dayText = widgets::Text(kit, day, "text", "daily_challenge_step_1", Place::Centre({90, 45}, {720, 70}),
                                {.type = widgets::Type::Heading});
  auto& dayProgress =
      widgets::MakeProgressBar(day, "progress", Place::Centre({90, -40}, {680, 44}), widgets::ButtonColor::Green, 0);
  std::vector<StepLayout> stepList;
  for (int k = 0; k < 3; ++k) {
    // The bar's left end is at 90 - 340 = -250 and it is 680 long, so the markers stand at x =
    // -80, 198.8 and 430, that is at 25, 66 and 100 percent of the bar.
    const float x = 90 - 340 + 680 * (k == 0 ? 0.25f : k == 1 ? 0.66f : 1.0f);
    auto& marker = widgets::Picture(day, fmt::format("step_{}", k + 1), art::events::cup_bronze,
                                    Place::Centre({x, -40}, {64, 72}));
    auto& check = widgets::Picture(marker.GetNode(), "check", art::ui::icon_check, Place::At({1, 0}, {0, 0}, {40, 40}));
    marker.raycastTarget = check.raycastTarget = false;
    // StepLayout holds references and can't be default-constructed, so the steps are gathered in a
    // vector first and copied into the layout's array below.
    stepList.push_back({marker, check});
  }

  auto& actions = widgets::Add(content, "actions", Place::Centre({0, -450}, {1000, 170}));
  auto play = widgets::MakeButton(kit, actions,
                                  {.name = "daily_challenge_play",
                                   .label = "daily_challenge_play",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::Centre({0, 0}, {520, 150})});
  // A node around both buy buttons lets the popup switch them together. They share the row with
  // the play button, which is shown for a day that can be played.
  auto& buyButtons = widgets::Add(actions, "buy_buttons", Place::Fill());
  auto buyCoins = widgets::MakeButton(kit, buyButtons,
                                      {.name = "daily_challenge_buy_coins",
                                       .label = "100",
                                       .color = widgets::ButtonColor::Green,
                                       .place = Place::Centre({-235, 0}, {440, 150}),
                                       .icon = art::ui::coin});
  auto buyVideo = widgets::MakeButton(kit, buyButtons,
                                      {.name = "daily_challenge_buy_video",
                                       .label = "daily_challenge_unlock",
                                       .color = widgets::ButtonColor::Orange,
                                       .place = Place::Centre({235, 0}, {440, 150}),
                                       .icon = art::ui::icon_film});

  auto& giftsRoot = widgets::Add(content, "gifts", Place::Centre({0, -720}, {1000, 320}));
  widgets::Panel(giftsRoot, "panel", Place::Fill());
  std::vector<GiftBarLayout> gifts;
  for (int k = 0; k < 4; ++k) gifts.push_back(AddGift(kit, giftsRoot, k));
  auto& totalRoot = widgets::Add(giftsRoot, "total_root", Place::At(kTop, {0, 20}, {220, 70}));
  widgets::Picture(totalRoot, "pill", art::ui::pill, Place::Fill(), palette::kNavyDeep);
  widgets::Picture(totalRoot, "cup", art::events::cup_gold, Place::At({0, 0.5f}, {20, 0}, {54, 60})).raycastTarget =
      false;
  auto& totalCups = widgets::Literal(kit, totalRoot, "total", "0", Place::Centre({24, 0}, {140, 60}),
                                     {.type = widgets::Type::Heading, .lip = palette::kNavyDeep});

  // Added after the controls, so it lies over them. The image is fully transparent but takes
  // raycasts, so taps are held off from the first frame of its fade; the popup deactivates the
  // node when the controls should work.
  auto& blockerArea = widgets::Add(content, "blocker_area", Place::Centre({0, 0}, kFaderSize));
  auto& blocker = widgets::Fill(kit.textures, blockerArea, "blocker", engine::Color::Black().WithAlpha(0));
  blocker.raycastTarget = true;
  auto& bigCup = widgets::Picture(content, "big_cup", art::events::cup_gold, Place::Centre({0, 0}, {360, 400}));
  bigCup.raycastTarget = false;
  auto& effects = widgets::Add(content, "effects", Place::Fill());
  std::vector<engine::ParticleSystem*> confettiTop;
  std::vector<engine::ParticleSystem*> confettiSides;
  auto& confetti = widgets::Add(content, "confetti", Place::Fill());
  const std::array<engine::Color, 3> colours = {palette::kGold, palette::kGreen.top, palette::kBlue.top};
  for (int k = 0; k < 3; ++k) {
    // Three emitters 320 apart and 40 above the top edge, so the pieces fall into view.
    confettiTop.push_back(&Particles(confetti, fmt::format("confetti_top_{}", k),
                                     Place::At(kTop, {(static_cast<float>(k) - 1) * 320, 40}, {10, 10}),
                                     Confetti(colours[static_cast<size_t>(k)], 270, 150)));
  }
  confettiSides.push_back(
      &Particles(confetti, "confetti_left", Place::At({0, 0.5f}, {0, -200}, {10, 10}), Confetti(colours[1], 60, 50)));
  // Mirrors the left emitter: 60 degrees goes up and to the right, 120 up and to the left.
  confettiSides.push_back(
      &Particles(confetti, "confetti_right", Place::At({1, 0.5f}, {0, -200}, {10, 10}), Confetti(colours[2], 120, 50)));
  auto& giftPanel = widgets::Add(content, "gift_panel", Place::Centre({0, 0}, {700, 700}));
  // The rays share the picture's resting place and are added first, so they frame the gift from
  // behind once it has arrived.
  auto& rays = widgets::Picture(giftPanel, "rays", art::ui::rays, Place::Centre(kGiftRest, {760, 760}));
  rays.raycastTarget = false;
  rays.color = palette::kWhite.WithAlpha(0.6f);
  auto& giftPicture = widgets::Picture(giftPanel, "picture", art::ui::coin, Place::Centre(kGiftRest, {260, 260}));
  giftPicture.raycastTarget = false;
  auto& giftText = widgets::Literal(kit, giftPanel, "amount", "", Place::Centre({0, -20}, {500, 110}),
                                    {.type = widgets::Type::Large, .lip = palette::kGoldLip});
  // Kept apart from the gift panel because the popup shrinks the buttons as soon as a gift is
  // collected and the panel a second later.
  auto& giftButtons = widgets::Add(content, "gift_buttons", Place::Centre({0, -420}, {600, 400}));
  auto multiply = widgets::MakeButton(kit, giftButtons,
                                      {.name = "daily_challenge_multiply",
                                       .label = "daily_challenge_multiply",
                                       .color = widgets::ButtonColor::Orange,
                                       .place = Place::Centre({0, 60}, {480, 150}),
                                       .icon = art::ui::icon_film});
  // Occupies the same place as the multiply button. The popup shows this one when no video is
  // ready, and otherwise the multiply button with the smaller collect below it.
  auto high = widgets::MakeButton(kit, giftButtons,
                                  {.name = "continue",
                                   .label = "collect",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::Centre({0, 60}, {480, 150})});
  auto low = widgets::MakeButton(kit, giftButtons,
                                 {.name = "continue",
                                  .label = "collect",
                                  .color = widgets::ButtonColor::Blue,
                                  .place = Place::Centre({0, -110}, {320, 110}),
                                  .type = widgets::Type::Caption});
  std::vector<widgets::NavButton*> icons{&Nav(close), &Nav(previous), &Nav(next)};
  // The values follow the member order of ChallengeLayout. Several neighbours share a type, such
  // as the previous and next buttons or the two collect buttons, so a wrong order would compile
  // and bind the wrong control.
  ChallengeLayout layout{root,
                         ribbonTitle,
                         close.control,
                         calendar,
                         month,
                         year,
                         thisMonth,
                         previous.control,
                         next.control,
                         previous.icon,
                         next.icon,
                         std::move(icons),
                         weekdays,
                         std::move(cells),
                         dayCup,
                         dayProgress,
                         dayText,
                         {stepList[0], stepList[1], stepList[2]},
                         play,
                         buyButtons,
                         buyCoins,
                         buyVideo,
                         std::move(gifts),
                         totalCups,
                         blocker,
                         bigCup,
                         std::move(confettiTop),
                         std::move(confettiSides),
                         effects,
                         giftPanel,
                         giftPicture,
                         giftText,
                         giftButtons,
                         multiply,
                         high,
                         low};
  // Gives the calendar a valid arrangement from the start; the popup lays it out again for the
  // actual language at each opening.
  LayOutCalendar(layout, false);
  return layout;
}

}  // namespace events
