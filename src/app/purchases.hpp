// The purchases as the app builds them: the shop's stored values, the test store with its file
// beside the progress, and the purchase service over the catalogue, crediting the profile's
// inventory. Made before the saved progress loads; the store's unfinished deliveries are credited
// once it has, and again on every return from the background.
#pragma once

#include <memory>

#include "engine/core/handle.hpp"
#include "foundation/purchases/iap_system.hpp"
#include "foundation/purchases/test_store.hpp"
#include "shell/shop/shop_variables.hpp"

namespace app {

class Services;

class Purchases {
 public:
  explicit Purchases(Services& services);

  // Once storage has loaded and the start amounts hold.
  void Start();
  void ReturnFromBackground();

  foundation::IAPSystem& IAPSystem() { return *iapSystem_; }
  foundation::TestStore& Store() { return *store_; }
  shell::ShopVariables& Variables() { return variables_; }
  // The starter pack's catalogue entry; none when the catalogue lacks it.
  const foundation::IAPSystem_Pack* StarterPack() const { return iapSystem_->Pack(shell::kStarterPackCode); }

 private:
  Services& services_;
  shell::ShopVariables variables_;
  foundation::PurchaseRecords records_;
  // Owns the store's delayed deliveries, which end with the app.
  engine::Trackable routinesOwner_;
  std::unique_ptr<foundation::TestStore> store_;
  std::unique_ptr<foundation::IAPSystem> iapSystem_;
  bool started_ = false;
};

}  // namespace app
