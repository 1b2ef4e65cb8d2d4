// One run of the game's purchases without screens: two balances, the stored records of the purchase
// service, saved progress over a store that outlives the run, and the purchase service over a store
// that the test drives. A second run over the same saved progress is the game started again after it
// was closed or killed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/dispatcher.hpp"
#include "foundation/purchases/iap_system.hpp"
#include "foundation/storage/storage_system.hpp"
#include "platform/preferences_store.hpp"

namespace foundation::testing {

inline std::vector<IAPSystem_Pack> TestCatalogue() {
  return {{.Code = "starter_pack", .price = "$1.99", .Rewards = {{"coins", 2500}, {"hints", 5}}, .onceOnly = true},
          {.Code = "coins_1000", .price = "$0.99", .Rewards = {{"coins", 1000}}}};
}

// A store that answers when the test says so, and tells what was finished.
class ScriptedStore final : public Store {
 public:
  void Purchase(const IAPSystem_Pack& pack, Callbacks callbacks) override {
    code = pack.Code;
    pending = std::move(callbacks);
  }
  std::vector<StoreTransaction> Unfinished() const override { return unfinished; }
  void Finish(const std::string& id) override {
    if (onFinish) onFinish(id);
    finished.push_back(id);
    std::erase_if(unfinished, [&id](const StoreTransaction& transaction) { return transaction.id == id; });
  }

  void Deliver(const std::string& id) {
    unfinished.push_back({id, code});
    auto callbacks = std::move(*pending);
    pending.reset();
    callbacks.delivered(unfinished.back());
  }
  void Fail(PurchaseFailure failure) {
    auto callbacks = std::move(*pending);
    pending.reset();
    callbacks.failed(failure);
  }

  std::string code;
  std::optional<Callbacks> pending;
  std::vector<StoreTransaction> unfinished;
  std::vector<std::string> finished;
  std::function<void(const std::string&)> onFinish;
};

struct PurchasesRun {
  PurchasesRun(platform::PreferencesStore& saved, Store& store, std::vector<IAPSystem_Pack> catalogue = TestCatalogue())
      : storage(saved),
        iap({.productPacks = std::move(catalogue),
             .store = store,
             .resource = [this](std::string_view name) -> Resource* {
               if (name == "coins") return &coins;
               if (name == "hints") return &hints;
               return nullptr;
             },
             .records = records,
             .saveNow = [this] { return storage.SaveNow(); }}) {
    storage.AddGroup(registry);
    storage.Load();
  }

  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  Resource coins{registry, {"coins", "coins"}, Item{"coins", "coins", "coin"}, nullptr, false, 100};
  Resource hints{registry, {"hints", "hints"}, Item{"hints", "hints", "hints"}, nullptr, false, 0};
  PurchaseRecords records{registry};
  StorageSystem storage;
  IAPSystem iap;
};

}  // namespace foundation::testing
