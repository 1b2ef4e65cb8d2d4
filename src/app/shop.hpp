// The shop as the app builds it: the test store's sheet over everything (the back key cancels it),
// the shop screen and the starter pack's popup, the message when the store can't be reached, and
// the ways in from home: the coins' plus and the starter pack's button while the offer lasts.
// Leaving the shop for home may bring the free coins.
#pragma once

#include <memory>

#include "app/free_coins.hpp"
#include "app/services.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "shell/home/home_layout.hpp"
#include "widgets/kit.hpp"
#include "widgets/purchases/test_store_sheet.hpp"

namespace app {

class Shop {
 public:
  Shop(widgets::Kit& kit, Services& services, engine::Node& canvas, profile::UI_ResourcesTopPanel& topPanel,
       FreeCoins& freeCoins);
  ~Shop();

  void AddHomeButtons(const shell::HomeLayout& home);

 private:
  void Failed(foundation::PurchaseFailure failure);

  widgets::Kit& kit_;
  Services& services_;
  std::unique_ptr<widgets::TestStoreSheet> sheet_;
  engine::Subscription backKey_;
  engine::Subscription failed_;
};

}  // namespace app
