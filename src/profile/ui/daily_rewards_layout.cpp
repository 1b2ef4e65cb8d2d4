/*
 * Builds the node tree of the seven day cards and of the stage over them, and returns references
 * for a caller to fill in and animate. BuildDailyRewardsLayout calls AddDayCard once for each day,
 * which takes its place from DayCardPosition. The days, the fader and the stage are added to the
 * card in that order, which is how they stand over one another. No click handler is attached here.
 */
#include "profile/ui/daily_rewards_layout.hpp"

#include <fmt/format.h>

#include "foundation/localization/localizer.hpp"
#include "widgets/art.hpp"
#include "widgets/panels.hpp"
#include "widgets/tutorial/tutorial_figures.hpp"
#include "widgets/type.hpp"

namespace profile {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kCardSize{980, 1380};
constexpr glm::vec2 kTopMiddle{0.5f, 1};
constexpr glm::vec2 kDaySize{280, 320};
constexpr glm::vec2 kLastDaySize{860, 280};
constexpr float kColumn = 300;
// The centres leave even gaps: 300 between columns puts 20 between cards 280 wide, and 350 between
// the first two rows puts 30 between cards 320 high. The last row is 330 lower, which again leaves
// 30 above a card 280 high.
constexpr std::array<float, 3> kRows{250, -100, -430};
// Wide enough to cover any screen the card stands on.
constexpr glm::vec2 kFaderSize{6000, 6000};

// `day` counts from zero, so day 6 is the wide last card, while node names and titles count from
// one. The parts inside are sized from boxSize, so the two card shapes share one set of
// proportions.
DailyRewardCard AddDayCard(widgets::Kit& kit, engine::Node& parent, int day) {
  const bool last = day == 6;
  const glm::vec2 size = last ? kLastDaySize : kDaySize;
  auto& node = widgets::Add(parent, fmt::format("day_{}", day + 1), Place::Centre(DayCardPosition(day), size));
  auto& background = widgets::Picture(node, "bkg", art::rewards::day_card, Place::Fill());
  auto& button = node.Add<engine::ui::Button>();
  auto& title =
      widgets::Text(kit, node, "title", "daily_rewards_day", Place::At(kTopMiddle, {0, -18}, {size.x - 30, 56}),
                    {.type = widgets::Type::Heading, .color = palette::kWhite, .lip = palette::kNavyDeep});
  // The key is set again to carry the day's number as its argument: day 0 reads as 1.
  if (auto* localized = title.GetNode().Get<foundation::LocalizedLabel>()) {
    localized->SetKey("daily_rewards_day", foundation::TextArgument(day + 1));
  }
  const glm::vec2 boxAt = last ? glm::vec2{-180, -15} : glm::vec2{0, -5};
  const float boxSize = last ? 190 : 150;
  auto& box = widgets::Picture(node, "box", art::rewards::gift_box, Place::Centre(boxAt, glm::vec2(boxSize)));
  // For a box of 150 the lid is 150 by 90 with its centre 45 higher, so its top edge stands 15
  // above the box's.
  auto& lid = widgets::Picture(node, "lid", art::rewards::gift_lid,
                               Place::Centre(boxAt + glm::vec2(0, boxSize * 0.3f), {boxSize, boxSize * 0.6f}));
  auto& icon = widgets::Picture(node, "icon", art::ui::coin, Place::Centre(boxAt, glm::vec2(boxSize * 0.8f)));
  auto& badge =
      widgets::Picture(node, "badge", art::ui::coin,
                       Place::Centre(boxAt + glm::vec2(boxSize * 0.42f, -boxSize * 0.3f), glm::vec2(boxSize * 0.4f)));
  const Place amountAt = last ? Place::Centre({150, -10}, {420, 90}) : Place::At({0.5f, 0}, {0, 20}, {size.x - 20, 64});
  auto& amount = widgets::Literal(kit, node, "amount", "", amountAt,
                                  {.type = last ? widgets::Type::Large : widgets::Type::Heading,
                                   .color = palette::kWhite,
                                   .lip = palette::kNavyDeep});
  auto& check = widgets::Picture(node, "check", art::ui::icon_check, Place::At({1, 0.5f}, {-4, 20}, {72, 72}));
  // These pictures lie over the card, so they are kept out of raycasts and do not catch a tap
  // meant for its button.
  for (auto* image : {&box, &lid, &icon, &badge, &check}) image->raycastTarget = false;
  // The values fill DailyRewardCard in the order its fields are declared. Several neighbours are
  // of the same type, so a swapped pair would still compile.
  return {node, button, background, title, box, lid, icon, badge, amount, check};
}

}  // namespace

// `day` counts from zero and must not be negative, as it picks the row. Day 4 gives column 4 % 3 -
// 1 = 0 and row 4 / 3 = 1, so {0, -100}. Day 0 stands at x -300, or at 300 from right to left. Day
// 6 and beyond take the middle of the last row in both directions.
glm::vec2 DayCardPosition(int day, bool rightToLeft) {
  if (day >= 6) return {0, kRows[2]};
  const float column = static_cast<float>(day % 3 - 1) * kColumn;
  return {rightToLeft ? -column : column, kRows[static_cast<size_t>(day / 3)]};
}

DailyRewardsLayout BuildDailyRewardsLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "daily_rewards", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, -40}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "daily_rewards_title", widgets::RibbonColor::Orange,
                  Place::At(kTopMiddle, {0, 60}, {860, 150}));
  widgets::Text(kit, card, "daily_rewards_text", "daily_rewards_text", Place::At(kTopMiddle, {0, -120}, {860, 90}),
                {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});
  auto& days = widgets::Add(card, "days", Place::Centre({0, 0}, kCardSize));
  std::vector<DailyRewardCard> cards;
  // A card's index in the vector is its day counted from zero. The cards start in left-to-right
  // positions, because AddDayCard leaves rightToLeft at its default.
  for (int day = 0; day < 7; ++day) cards.push_back(AddDayCard(kit, days, day));

  // The offset of 40 undoes the card's own -40, which centres the fader on the canvas. It starts
  // fully transparent.
  auto& faderArea = widgets::Add(card, "fader_area", Place::Centre({0, 40}, kFaderSize));
  auto& fader = widgets::Fill(kit.textures, faderArea, "fader", engine::Color::Black().WithAlpha(0));
  // The stage has the size and centre of `days`, so a position from DayCardPosition means the same
  // point in both and the opening box can be laid exactly over a day's card.
  auto& stage = widgets::Add(card, "stage", Place::Centre({0, 0}, kCardSize));
  auto& opening = widgets::Add(stage, "opening_box", Place::Centre({0, 0}, {150, 150}));
  widgets::Picture(opening, "box", art::rewards::gift_box, Place::Fill()).raycastTarget = false;
  // These are AddDayCard's lid proportions worked out for a box of 150: 150 * 0.3 = 45 and 150 *
  // 0.6 = 90. A change there has to be repeated here for the two to match.
  auto& openingLid = widgets::Picture(opening, "lid", art::rewards::gift_lid, Place::Centre({0, 45}, {150, 90}));
  openingLid.raycastTarget = false;

  auto& gift = widgets::Add(stage, "gift", Place::Centre(kGiftStagePosition, {420, 420}));
  auto& rays = widgets::Picture(gift, "rays", art::ui::rays, Place::Centre({0, 40}, {760, 760}));
  rays.raycastTarget = false;
  rays.color = palette::kWhite.WithAlpha(0.6f);
  auto& giftIcon = widgets::Picture(gift, "icon", art::ui::coin, Place::Centre({0, 40}, {260, 260}));
  giftIcon.raycastTarget = false;
  auto& giftAmount =
      widgets::Literal(kit, gift, "amount", "", Place::Centre({0, -150}, {420, 110}),
                       {.type = widgets::Type::Large, .color = palette::kWhite, .lip = palette::kGoldLip});

  auto& buttons = widgets::Add(stage, "buttons", Place::Centre({0, -330}, {600, 400}));
  auto ads = widgets::MakeButton(kit, buttons,
                                 {.name = "daily_collect_doubled",
                                  .label = "daily_rewards_multiply",
                                  .color = widgets::ButtonColor::Orange,
                                  .place = Place::Centre({0, 60}, {480, 150}),
                                  .icon = art::ui::icon_film});
  // It takes the same place as the video button, so the two are alternatives and must not be shown
  // together. The quiet collect below fits with either: the upper button ends at -15 and the lower
  // one begins at -55.
  auto high = widgets::MakeButton(kit, buttons,
                                  {.name = "continue",
                                   .label = "collect",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::Centre({0, 60}, {480, 150})});
  auto low = widgets::MakeButton(kit, buttons,
                                 {.name = "continue",
                                  .label = "collect",
                                  .color = widgets::ButtonColor::Blue,
                                  .place = Place::Centre({0, -110}, {320, 110}),
                                  .type = widgets::Type::Caption});
  auto& hand = widgets::BuildTapHand(buttons);
  return {root,     card,       std::move(cards), fader, opening, openingLid, gift,
          giftIcon, giftAmount, buttons,          ads,   high,    low,        hand};
}

}  // namespace profile
