// What the purchase service asks of a store: to sell a pack, to list the transactions it has taken
// the player's word for but not yet heard were credited, and to forget one once it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/purchases/shop_catalogue.hpp"

namespace foundation {

struct StoreTransaction {
  std::string id;
  std::string code;
  friend bool operator==(const StoreTransaction&, const StoreTransaction&) = default;
};

enum class PurchaseFailure {
  Cancelled,     // the player said no
  Unreachable,   // no network: the store can't be reached
  AlreadyOwned,  // a once-only pack that the player has
  UnknownPack,   // a code that the catalogue lacks
  Busy,          // another purchase is under way
};

class Store {
 public:
  struct Callbacks {
    std::function<void(const StoreTransaction&)> delivered;
    std::function<void(PurchaseFailure)> failed;
  };

  virtual ~Store() = default;
  // Exactly one of the callbacks runs, later or at once.
  virtual void Purchase(const IAPSystem_Pack& pack, Callbacks callbacks) = 0;
  // The transactions delivered, or about to be, and not yet finished, oldest first.
  virtual std::vector<StoreTransaction> Unfinished() const = 0;
  // The game has credited the transaction for good.
  virtual void Finish(const std::string& id) = 0;
};

// How a store asks the player: a sheet over every screen with the pack, its price, a confirm
// and a cancel. The widgets draw it, since the foundation sits below them.
class StorePresenter {
 public:
  virtual ~StorePresenter() = default;
  // `answered` runs once, told whether the player confirmed.
  virtual void Confirm(const IAPSystem_Pack& pack, std::function<void(bool confirmed)> answered) = 0;
  // After a confirmation, while the store is at work; and when it is done.
  virtual void ShowProcessing(bool processing) = 0;
  // The back key while the sheet is up: it cancels. False, doing nothing, when no sheet is up.
  virtual bool OnBackKey() = 0;
};

}  // namespace foundation
