/*
 * Builds the node trees of the wheel popup and the prize popup and hands back references to the
 * parts that change later. Nothing here listens for taps or follows the spin's state: the popup
 * classes subscribe to the buttons, turn the wheel node, recolour the bulbs and fill in the texts.
 * Each layout refers to nodes under its own root, to which the matching popup class is then added.
 * ShowWheelPrize fills the slice faces, which are built with a stand-by picture and an empty
 * amount.
 */
#include "profile/lucky_spin/lucky_spin_layout.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/canvas_group.hpp"
#include "widgets/art.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace profile {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

// As a fraction of the parent with y growing upward, so 1 is the top edge.
constexpr glm::vec2 kTopMiddle{0.5f, 1};
constexpr float kWheelSide = 880;
// The slices' faces: the picture near the rim, the amount nearer the hub.
constexpr float kIconRadius = 285;
// The amount's box is 76 high and reaches out to 223, while the 112 high icon starts at 229, so
// the two stay clear of each other.
constexpr float kAmountRadius = 185;
constexpr glm::vec2 kIconSize{112, 112};
// Just inside the wheel's edge, which lies at half of kWheelSide, 440.
constexpr float kBulbRadius = 414;
constexpr glm::vec2 kCardSize{860, 900};

// The face is as large as the whole wheel and centred on it, so turning the face carries its icon
// and amount round the hub together.
WheelSliceView AddSlice(widgets::Kit& kit, engine::Node& wheel, int index) {
  auto& face = widgets::Add(wheel, fmt::format("slice_{}", index), Place::Centre({0, 0}, glm::vec2(kWheelSide)));
  // A negative angle turns clockwise: slice 2 is turned by -90 degrees, which puts its icon to the
  // right of the hub. SpinTarget counts on this order when it works out where to stop.
  face.SetLocalEuler({0, 0, -index * kSliceDegrees});
  auto& icon = widgets::Picture(face, "icon", art::ui::coin, Place::Centre({0, kIconRadius}, kIconSize));
  auto& amount = widgets::Literal(kit, face, "amount", "", Place::Centre({0, kAmountRadius}, {200, 76}),
                                  {.type = widgets::Type::Large, .lip = palette::kInk});
  return {icon, amount};
}

// Fills every entry of the array, which LightBulbs later dereferences without a null check.
void AddBulbs(engine::Node& holder, std::array<engine::Image*, kWheelBulbs>& bulbs) {
  for (int i = 0; i < kWheelBulbs; ++i) {
    // Starts at the top and goes clockwise in steps of 22.5 degrees: bulb 0 stands at 90 degrees,
    // (0, 414), and bulb 4 at 0 degrees, (414, 0). The chase in LightBulbs follows this order.
    const float angle = glm::radians(90.0f - i * 360.0f / kWheelBulbs);
    const glm::vec2 at{kBulbRadius * std::cos(angle), kBulbRadius * std::sin(angle)};
    bulbs[size_t(i)] = &widgets::Picture(holder, fmt::format("bulb_{}", i), art::lucky_spin::bulb,
                                         Place::Centre(at, art::lucky_spin::bulb.size));
  }
}
}  // namespace

LuckySpinLayout BuildLuckySpinLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "lucky_spin", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // The dim takes the touches that miss the controls, so they don't reach the screen under the
  // popup.
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  // The popup's transition looks for this node by the name "card_root", so a rename has to be made
  // in both places.
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, 0}, {1000, 1500}));
  widgets::Picture(card, "rays", art::ui::rays, Place::Centre({0, 120}, {1400, 1400}));
  widgets::Ribbon(kit, card, "lucky_spin_title", widgets::RibbonColor::Orange,
                  Place::At(kTopMiddle, {0, 0}, {820, 150}));
  auto close = widgets::MakeCloseButton(card, "continue", Place::At({1, 1}, {-10, 10}, art::ui::close.size), {});

  // The holder stays still and only the wheel node inside it turns. The bulbs and the pointer hang
  // on the holder for that reason; under the wheel they would go round with the prizes.
  auto& holder = widgets::Add(card, "wheel_holder", Place::Centre({0, 80}, glm::vec2(kWheelSide)));
  auto& wheel = widgets::Add(holder, "wheel", Place::Fill());
  widgets::Picture(wheel, "disc", art::lucky_spin::wheel, Place::Fill());
  std::vector<WheelSliceView> slices;
  // Slices are added in prize order, since ShowPrizes pairs them with the prize list by index.
  for (int i = 0; i < kWheelSlices; ++i) slices.push_back(AddSlice(kit, wheel, i));
  std::array<engine::Image*, kWheelBulbs> bulbs{};
  AddBulbs(widgets::Add(holder, "bulbs", Place::Fill()), bulbs);
  auto& pointer = widgets::Picture(holder, "pointer", art::lucky_spin::pointer,
                                   Place::At(kTopMiddle, {0, 70}, art::lucky_spin::pointer.size))
                      .GetNode();

  // The label and the film icon are only the starting look: Refresh sets both from the way the
  // next spin is paid.
  auto spin = widgets::MakeButton(kit, card,
                                  {.name = "lucky_spin_spin",
                                   .label = "lucky_spin_spin",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::At({0.5f, 0}, {0, 60}, {560, 160}),
                                   .type = widgets::Type::Large,
                                   .icon = art::ui::icon_film});
  auto& badgeImage = widgets::Picture(spin.node, "stock_badge", art::ui::badge_count,
                                      Place::At({1, 1}, {10, 20}, art::ui::badge_count.size));
  // The badge lies over the button's corner and leaves its touches to it.
  badgeImage.raycastTarget = false;
  auto& badge = badgeImage.GetNode();
  auto& count = widgets::Literal(kit, badge, "count", "1", Place::Fill(), {.type = widgets::Type::Heading});
  // The tag is a child of the card, not of the button, and Refresh shows it only when the next
  // spin would be bought with coins.
  auto& tag = widgets::Picture(card, "price_tag", art::ui::pill, Place::At({0.5f, 0}, {0, 240}, {260, 84})).GetNode();
  widgets::Picture(tag, "coin", art::ui::coin, Place::At({0, 0.5f}, {10, 0}, {68, 68}));
  auto& price = widgets::Literal(kit, tag, "price", "", Place::At({1, 0.5f}, {-20, 0}, {160, 70}),
                                 {.type = widgets::Type::Heading});
  return {.root = root,
          .wheel = wheel,
          .slices = std::move(slices),
          .bulbs = bulbs,
          .pointer = pointer,
          .spin = spin,
          .stockBadge = badge,
          .stockCount = count,
          .priceTag = tag,
          .price = price,
          .close = close.control};
}

void ShowWheelPrize(const WheelSliceView& slice, const WheelPrize& prize, const ProfileHandler& profile) {
  slice.icon.sprite = profile.GetRewardIcon(prize.resource);
  // Two hints read "×2", while 250 coins read "250".
  const bool coins = prize.resource == "coins";
  slice.amount.SetPlainText(coins ? std::to_string(prize.amount) : fmt::format("×{}", prize.amount));
}

LuckySpinPrizeLayout BuildLuckySpinPrizeLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "lucky_spin_prize", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  widgets::Picture(content, "rays", art::ui::rays, Place::Centre({0, 200}, {1200, 1200}));
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, -20}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "lucky_spin_prize_title", widgets::RibbonColor::Orange,
                  Place::At(kTopMiddle, {0, 60}, {820, 150}));
  widgets::Text(kit, card, "lucky_spin_prize_text", "lucky_spin_prize_text",
                Place::At(kTopMiddle, {0, -130}, {740, 110}),
                {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});
  auto& panel = widgets::Add(card, "rewards_panel", Place::At({0.5f, 0}, {0, 20}, {780, 620}));
  // Collecting switches this group's interactable flag off, so it has to sit on the node that
  // holds both collect buttons.
  panel.Add<engine::ui::CanvasGroup>();
  widgets::Picture(panel, "panel", art::ui::row, Place::At(kTopMiddle, {0, -10}, {780, 240}));
  // Left empty here; CreateRewards fills the row whenever the popup opens.
  auto& items = AddRewardRow(panel, Place::At(kTopMiddle, {0, -35}, {740, 190}), 70);
  auto buttons = AddCollectButtons(kit, panel, kPrizeCollectBottom);
  // The first three fields are all node references, so swapping two of them would still compile:
  // keep the order of the struct.
  return {root, panel, items, buttons};
}

}  // namespace profile
