/*
 * Turns the catalogue's packs into the node trees of the shop screen and of the starter pack's
 * popup, and hands back references to the parts their behaviours drive. Both trees share
 * StarterCard, which like PackCard attaches the pack to the card's node and then adds a RewardRow
 * and a PriceButton. Clicks, the countdown's text and the choice of what shows are left to the
 * layout's user. Offsets run from an anchor on the parent with y growing upwards, so a distance
 * down from the top is negative.
 */
#include "shell/shop/shop_layout.hpp"

#include "shell/shop/iap_pack.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/feature/loading_circles.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kTop{0.5f, 1};
constexpr float kCorner = 40;
constexpr float kCornerButton = 130;
// The packs' column sits under the coins; its rows leave the bottom navigation clear.
constexpr float kContentTop = -400;
// Two cards and their gap fill the width: 485 + 30 + 485 = 1000. Below the starter card three rows
// fit the height, ending at 430 + 3 * 250 + 2 * 30 = 1240 of 1300; a fourth would run past it.
constexpr glm::vec2 kContentSize{1000, 1300};
constexpr glm::vec2 kStarterSize{1000, 400};
constexpr glm::vec2 kCardSize{485, 250};
constexpr float kCardGap = 30;
constexpr float kGridTop = -(kStarterSize.y + kCardGap);

// Coins show their count, stocks "x" and theirs.
const char* AmountFormat(const std::string& resource) { return resource == "coins" ? "{0}" : "x{0}"; }

// The pack's rewards side by side, each its picture over its amount.
void RewardRow(widgets::Kit& kit, engine::Node& card, const foundation::IAPSystem_Pack& pack, const RewardIcon& icon,
               const Place& place, float iconSize) {
  auto& row = widgets::Add(card, "rewards", place);
  // An empty pack counts as one reward here, so the division is never by zero. Two rewards in a
  // row 445 wide get 222.5 each, with centres at 111.25 and 333.75 from the left.
  const float width = row.Size().x / static_cast<float>(std::max<size_t>(1, pack.Rewards.size()));
  for (size_t i = 0; i < pack.Rewards.size(); ++i) {
    const auto& reward = pack.Rewards[i];
    const float x = width * (static_cast<float>(i) + 0.5f);
    auto& cell = widgets::Add(row, reward.resource, Place::At({0, 0.5f}, {x - width / 2, 0}, {width, row.Size().y}));
    // From here the cell hangs by its own middle from the row's middle, so half the row's width
    // comes off x: 111.25 becomes -111.25 in a row 445 wide. The cell stays in the same spot;
    // pivot, position and anchors have to change together for that.
    cell.SetPivot({0.5f, 0.5f});
    cell.SetAnchoredPosition({x - row.Size().x / 2, 0});
    cell.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    widgets::Picture(cell, "icon", icon(reward.resource), Place::At({0.5f, 1}, {0, 0}, glm::vec2(iconSize)));
    auto& amount =
        widgets::Literal(kit, cell, "amount", "", Place::At({0.5f, 0}, {0, 0}, {width, row.Size().y - iconSize}),
                         {.type = widgets::Type::Heading, .color = palette::kInk});
    // The label is made empty and the component gets the reward's index in pack.Rewards, so the
    // index must stay that of the reward whose picture is above it.
    amount.GetNode().Add<UI_IAPPack_ResourceAmount>(AmountFormat(reward.resource), static_cast<int>(i));
  }
}

engine::ui::Button& PriceButton(widgets::Kit& kit, engine::Node& parent, std::string name, const std::string& price,
                                const Place& place, widgets::Type type) {
  auto button =
      widgets::MakeButton(kit, parent, {.name = std::move(name), .color = widgets::ButtonColor::Green, .place = place});
  // Where the kit's buttons put a lone label: on the raised face, most of its height.
  const glm::vec2 size = button.node.Size();
  // On a 280 by 80 button the price gets a box of 220 by 49.6, raised 6.8 from the middle.
  widgets::Literal(kit, button.node, "price", price, Place::Centre({0, size.y * 0.085f}, {size.x - 60, size.y * 0.62f}),
                   {.type = type, .lip = palette::kGreen.lip});
  return button.control;
}

ShopPackCard PackCard(widgets::Kit& kit, engine::Node& parent, const foundation::IAPSystem_Pack& pack,
                      const RewardIcon& icon, const Place& place) {
  auto& card = widgets::Add(parent, "pack_" + pack.Code, place);
  card.Add<UI_IAPPack>(pack);
  widgets::Card(card, "card", Place::Fill());
  widgets::Text(kit, card, "name", "shop_pack_" + pack.Code, Place::At(kTop, {0, -14}, {kCardSize.x - 40, 46}),
                {.type = widgets::Type::Heading, .color = palette::kInkSoft});
  // The row ends 148 below the card's top and the 80 high button begins at 250 - 12 - 80 = 158, so
  // a taller row or button has only 10 to grow into.
  RewardRow(kit, card, pack, icon, Place::At(kTop, {0, -58}, {kCardSize.x - 40, 90}), 50);
  auto& buy = PriceButton(kit, card, "buy_" + pack.Code, pack.price, Place::At({0.5f, 0}, {0, 12}, {280, 80}),
                          widgets::Type::Heading);
  return {pack.Code, card, buy};
}

// Used for the shop's wide card and for the popup's. The buyName tells their buy buttons apart, as
// the other node names are the same in both.
ShopPackCard StarterCard(widgets::Kit& kit, engine::Node& parent, const foundation::IAPSystem_Pack& pack,
                         const RewardIcon& icon, const std::string& buyName, const Place& place) {
  auto& card = widgets::Add(parent, "starter_pack_offer", place);
  card.Add<UI_IAPPack>(pack);
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "starter_pack_title", widgets::RibbonColor::Orange, Place::At(kTop, {0, 55}, {760, 140}));
  RewardRow(kit, card, pack, icon, Place::At(kTop, {0, -80}, {900, 130}), 76);
  auto& buy =
      PriceButton(kit, card, buyName, pack.price, Place::At({0.5f, 0}, {0, 22}, {380, 110}), widgets::Type::Button);
  return {pack.Code, card, buy};
}
}  // namespace

ShopLayout BuildShopLayout(widgets::Kit& kit, engine::Node& canvas,
                           const std::vector<foundation::IAPSystem_Pack>& packs, const RewardIcon& icon) {
  auto& root = widgets::Add(canvas, "shop", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  auto& background = widgets::Fill(kit.textures, content, "background", palette::kNavyDeep).GetNode();
  auto& topMask = widgets::Add(content, "top_mask", Place::At(kTop, {0, 0}, {1080, 320}));
  // Anchored to both top corners with no extra width, the mask spans the content however wide the
  // canvas is; the 1080 above holds only until here.
  topMask.SetAnchors({0, 1}, {1, 1});
  topMask.SetSizeDelta({0, 320});
  widgets::Fill(kit.textures, topMask, "mask", palette::kNavy);
  widgets::Ribbon(kit, content, "shop_title", widgets::RibbonColor::Blue, Place::At(kTop, {0, -60}, {640, 150}));
  auto settings = widgets::MakeRoundButton(kit, content,
                                           {.name = "shop_settings",
                                            .color = widgets::ButtonColor::Blue,
                                            .place = Place::At({0, 1}, {kCorner, -kCorner}, glm::vec2(kCornerButton)),
                                            .icon = art::ui::icon_gear});
  // Takes the same corner as the gear. Both are built, so the layout's user has to show just one
  // of them.
  auto back = widgets::MakeRoundButton(kit, content,
                                       {.name = "shop_return",
                                        .color = widgets::ButtonColor::Blue,
                                        .place = Place::At({0, 1}, {kCorner, -kCorner}, glm::vec2(kCornerButton)),
                                        .icon = art::ui::icon_home});
  auto close = widgets::MakeCloseButton(content, "continue",
                                        Place::At({1, 1}, {-kCorner, -kCorner}, glm::vec2(kCornerButton)), {});
  auto coins = widgets::MakePill(kit, content, "shop_coins", art::ui::coin, Place::At(kTop, {0, -225}, {360, 90}));

  auto& column = widgets::Add(content, "content_root", Place::At(kTop, {0, kContentTop}, kContentSize));
  std::vector<ShopPackCard> cards;
  engine::Node* starter = nullptr;
  int slot = 0;
  for (const auto& pack : packs) {
    // A once-only pack takes the wide place at the top and uses up no slot, so the grid has no
    // hole wherever the pack stands in the list. There is one such place, so the list should hold
    // at most one such pack.
    if (pack.onceOnly) {
      cards.push_back(StarterCard(kit, column, pack, icon, "buy_" + pack.Code, Place::At(kTop, {0, 0}, kStarterSize)));
      // The card's node is a reference, so this is the address of the node itself and not of the
      // vector's element. It stays valid when later cards make the vector grow and when the vector
      // is moved out below.
      starter = &cards.back().node;
      continue;
    }
    // Even slots go left and odd ones right, 257.5 from the middle. The integer division puts each
    // pair in one row: slots 0 and 1 at -430, slots 2 and 3 at -430 - 280 = -710.
    const float x = (slot % 2 == 0 ? -1.0f : 1.0f) * (kCardSize.x + kCardGap) / 2;
    const float y = kGridTop - static_cast<float>(slot / 2) * (kCardSize.y + kCardGap);
    cards.push_back(PackCard(kit, column, pack, icon, Place::At(kTop, {x, y}, kCardSize)));
    ++slot;
  }
  // Without a once-only pack an empty node stands in, because the layout's starterPack and the
  // timer's parent must refer to something. The grid does not move up.
  if (!starter) starter = &widgets::Add(column, "starter_pack_offer", Place::At(kTop, {0, 0}, kStarterSize));
  auto& timerBack =
      widgets::Picture(*starter, "timer", art::ui::pill, Place::At({0.5f, 0}, {0, 140}, {420, 60}), palette::kNavy);
  auto& timer = widgets::Literal(kit, timerBack.GetNode(), "starter_pack_timer", "", Place::Fill({20, 4, 20, 4}),
                                 {.type = widgets::Type::Caption, .color = palette::kGold});

  auto& blocker = widgets::Fill(kit.textures, content, "input_blocker", engine::Color::Hex(0x061526, 0));
  // While a delivery shows, the shop beneath takes no touch.
  blocker.raycastTarget = true;
  // The blocker starts inactive and not merely transparent: an active one would take the touches
  // even with an alpha of zero.
  blocker.GetNode().SetActive(false);
  auto& waiting = widgets::Add(content, "waiting", Place::Centre({0, 0}, {160, 160}));
  widgets::MakeLoadingCircles(waiting, Place::Fill(), palette::kGold);
  waiting.SetActive(false);
  // The values follow the order of ShopLayout's fields. Several neighbours share a type, such as
  // background and topMask or the three buttons, so a swap would still compile.
  return {root,   background, topMask, settings.control, back.control, close.control, coins,
          column, *starter,   timer,   std::move(cards), blocker,      waiting};
}

StarterPackLayout BuildStarterPackLayout(widgets::Kit& kit, engine::Node& canvas,
                                         const foundation::IAPSystem_Pack& pack, const RewardIcon& icon) {
  auto& root = widgets::Add(canvas, "starter_pack", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // The dim takes the touches, so none reach the screen under the popup.
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  widgets::Picture(content, "rays", art::ui::rays, Place::Centre({0, 200}, {1200, 1200}));
  // The popup's transition finds this node by its name. It is 100 higher than the shop's card to
  // make room for the offer's text, which spans 240 to 350 from the top, while the button begins
  // at 500 - 22 - 110 = 368.
  auto& cardRoot = widgets::Add(content, "card_root", Place::Centre({0, 0}, {1000, 500}));
  auto card = StarterCard(kit, cardRoot, pack, icon, "starter_pack_buy", Place::Fill());
  widgets::Text(kit, card.node, "offer_text", "starter_pack_text", Place::At(kTop, {0, -240}, {900, 110}),
                {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});
  auto close = widgets::MakeCloseButton(card.node, "continue", Place::At({1, 1}, {20, 40}, art::ui::close.size), {});
  return {root, card.buy, close.control, card.node};
}

}  // namespace shell
