// The shop as the player sees it: a deep blue ground under a ribbon, the gear (or, in a match, the
// way back) and the close in the top corners, the shop's own coin counter, the starter pack's wide
// orange card with its countdown, and the packs in two columns, each with what it holds and its
// price on a green button. The input blocker's dim lies over all of it while a delivery shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "foundation/purchases/shop_catalogue.hpp"
#include "widgets/counters.hpp"
#include "widgets/kit.hpp"

namespace shell {

using RewardIcon = std::function<const engine::SpriteFrame&(const std::string& rewardName)>;

// A pack's card: the node carries its UI_IAPPack, the button buys it.
struct ShopPackCard {
  std::string code;
  engine::Node& node;
  engine::ui::Button& buy;
};

struct ShopLayout {
  engine::Node& root;
  engine::Node& background;
  engine::Node& topMask;
  engine::ui::Button& settingsButton;
  engine::ui::Button& returnButton;
  engine::ui::Button& close;
  widgets::Pill coins;
  engine::Node& contentRoot;
  engine::Node& starterPack;
  engine::Label& starterPackTimer;
  std::vector<ShopPackCard> packs;
  engine::Image& inputBlocker;
  // Turns while the store is at work.
  engine::Node& waiting;
};

ShopLayout BuildShopLayout(widgets::Kit& kit, engine::Node& canvas,
                           const std::vector<foundation::IAPSystem_Pack>& packs, const RewardIcon& icon);

// The starter pack's offer on its own, as a popup.
struct StarterPackLayout {
  engine::Node& root;
  engine::ui::Button& buy;
  engine::ui::Button& close;
  engine::Node& pack;
};

StarterPackLayout BuildStarterPackLayout(widgets::Kit& kit, engine::Node& canvas,
                                         const foundation::IAPSystem_Pack& pack, const RewardIcon& icon);

}  // namespace shell
