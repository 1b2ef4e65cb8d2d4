// The purchase service: it sells the catalogue's packs through the store and credits each delivered
// transaction exactly once. Crediting, the record that the transaction was credited and the save
// are one step, and the store hears that the transaction is finished only once that save has
// committed; so a kill at any moment either leaves the transaction unfinished and uncredited (it is
// delivered again at the next start) or credited and recorded (it is only finished then).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/game_event.hpp"
#include "foundation/purchases/shop_catalogue.hpp"
#include "foundation/purchases/store.hpp"
#include "foundation/remote/resource.hpp"
#include "foundation/variables/collection_serializers.hpp"

namespace foundation {

// What the service keeps in the saved progress.
struct PurchaseRecords {
  explicit PurchaseRecords(VariableRegistry& registry)
      : credited(registry, {"purchases_credited", "purchases_credited"}, {}),
        owned(registry, {"purchases_owned", "purchases_owned"}, {}) {}

  // The ids of every transaction credited.
  StringArrayVariable credited;
  // The codes of the once-only packs delivered.
  StringArrayVariable owned;
};

class IAPSystem {
 public:
  // The source that shop credits report to analytics.
  static constexpr const char* kSource = "shop";

  struct Parts {
    std::vector<IAPSystem_Pack> productPacks;
    Store& store;
    std::function<Resource*(std::string_view name)> resource;
    PurchaseRecords& records;
    // Saves every changed variable now; false when the save did not commit.
    std::function<bool()> saveNow;
  };

  explicit IAPSystem(Parts parts) : parts_(std::move(parts)) {}

  const std::vector<IAPSystem_Pack>& ProductPacks() const { return parts_.productPacks; }
  const IAPSystem_Pack* Pack(std::string_view code) const;
  bool Owned(std::string_view code) const { return parts_.records.owned.Contains(code); }
  bool Purchasing() const { return purchasing_; }

  // Asks the store for the pack; the outcome comes as `onPurchase` or `onPurchaseFailed`.
  void Buy(const std::string& code);
  // At start and on return from the background: what the store delivered and the game may not have
  // credited. Ids credited already are only finished.
  void DeliverUnfinished();

  // A pack was delivered and credited, with its code.
  StringEvent onPurchase;
  GenericEvent<PurchaseFailure> onPurchaseFailed;
  // True while a purchase waits on the store.
  BoolEvent loading;

 private:
  void Deliver(const StoreTransaction& transaction);
  void Fail(PurchaseFailure failure);
  void SetPurchasing(bool purchasing);

  Parts parts_;
  bool purchasing_ = false;
};

}  // namespace foundation
