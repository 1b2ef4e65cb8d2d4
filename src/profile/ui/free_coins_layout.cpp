/*
 * Builds the popup's node tree and returns the root, the rewards panel, the row for the reward
 * items and the two button controls. The row comes from AddRewardRow and gets no items here, and
 * whether the collect button is shown is also left to the caller.
 */
#include "profile/ui/free_coins_layout.hpp"

#include "engine/ui/canvas_group.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace profile {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kCardSize{860, 940};
constexpr glm::vec2 kTopMiddle{0.5f, 1};
}  // namespace

FreeCoinsLayout BuildFreeCoinsLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "free_coins", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // The dim fills the screen behind the card and takes raycasts, so taps beside the card do not
  // reach what lies under the popup.
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  widgets::Picture(content, "rays", art::ui::rays, Place::Centre({0, 330}, {1200, 1200}));
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, -20}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "free_coins_title", widgets::RibbonColor::Orange,
                  Place::At(kTopMiddle, {0, 60}, {820, 150}));
  auto close = widgets::MakeCloseButton(card, "continue", Place::At({1, 1}, {40, 80}, art::ui::close.size), {});
  widgets::Picture(card, "coin_pile", art::rewards::coin_pile,
                   Place::At(kTopMiddle, {0, -110}, art::rewards::coin_pile.size));
  widgets::Text(kit, card, "free_coins_text", "free_coins_text", Place::At(kTopMiddle, {0, -350}, {740, 130}),
                {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});

  auto& panel = widgets::Add(card, "rewards_panel", Place::At({0.5f, 0}, {0, 40}, {780, 430}));
  // The group covers the row and the collect button together, so the whole panel can be faded as
  // one.
  panel.Add<engine::ui::CanvasGroup>();
  // Of the panel's height of 430 the row's background takes the top 240 and the button the bottom
  // 150, which leaves 40 between them. The items, 190 high and 25 down, keep an equal margin above
  // and below.
  widgets::Picture(panel, "panel", art::ui::row, Place::At(kTopMiddle, {0, 0}, {780, 240}));
  auto& items = AddRewardRow(panel, Place::At(kTopMiddle, {0, -25}, {740, 190}), 70);
  auto collect = widgets::MakeButton(kit, panel,
                                     {.name = "free_coins_collect",
                                      .label = "collect",
                                      .color = widgets::ButtonColor::Orange,
                                      .place = Place::At({0.5f, 0}, {0, 0}, {520, 150}),
                                      .icon = art::ui::icon_film});
  return {root, panel, items, collect.control, close.control};
}

}  // namespace profile
