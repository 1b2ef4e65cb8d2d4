// Inventory resources: stored balances (the coins and every soft stock) that are credited and spent
// with a source, each credit and spend reported to analytics as "resource_source" or
// "resource_sink". Soft stocks can be bought with the coins at a remote unit cost.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/bus/analytics.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/items.hpp"

namespace foundation {

// Where resource events go: analytics through the bus, sent from the main thread's queue, with the
// player's level from whoever knows it.
struct ResourceReporting {
  MainDispatcher& dispatcher;
  CustomAnalyticsShortcuts& analytics;
  std::function<int()> level;
};

class Resource : public IntVariable {
 public:
  // Without reporting, or with `autoReport` off, no events are sent.
  Resource(VariableRegistry& registry, Identity identity, Item item, ResourceReporting* reporting,
           bool autoReport = true, int defaultValue = 0);

  // Sets the balance directly: changed at once, callbacks now, no resource event.
  void SetValue(int balance);

  // Reports a source event and adds the amount. A negative amount credits nothing.
  void Award(int amount, std::optional<std::string> source = {});
  // False, and nothing changes, when the balance is below the amount or the amount is negative;
  // otherwise reports a sink event, subtracts and returns true.
  bool TrySpend(int amount, std::optional<std::string> source = {});

  const Item& GetItem() const { return item_; }
  const std::string& LocalizationKey() const { return item_.localizationKey; }
  const std::string& Image() const { return item_.image; }

 private:
  void Report(const char* event, int amount, int before, int after, const std::optional<std::string>& source);

  Item item_;
  ResourceReporting* reporting_;
  bool autoReport_;
};

// A resource whose start amount is remote: it applies once storage has loaded and found no balance.
class StartingResource : public Resource {
 public:
  StartingResource(VariableRegistry& registry, Identity identity, Item item, ResourceReporting* reporting,
                   const IntVariable_Configurable& start);

  // Call once storage has loaded.
  void StorageLoaded();

 protected:
  void DeserializeValue(const Text& text) override;

 private:
  const IntVariable_Configurable& start_;
  bool loaded_ = false;
};

// The coins.
class Resource_HardCurrency : public StartingResource {
 public:
  using StartingResource::StartingResource;
};

// A soft stock (power-ups, spins, tickets) with a remote start amount and a remote unit cost in coins.
class Resource_SoftCurrency : public StartingResource {
 public:
  Resource_SoftCurrency(VariableRegistry& registry, Identity identity, Item item, ResourceReporting* reporting,
                        const IntVariable_Configurable& start, Resource& hardCurrency,
                        const IntVariable_Configurable& cost);

  bool CanConvertFromHardCurrency() const;
  // The price of one unit in coins.
  int Cost() const { return cost_.Value(); }
  Resource& HardCurrency() const { return hardCurrency_; }
  // Spends amount × cost coins with the source and credits the amount; nothing changes on failure.
  bool TryConvertFromHardCurrency(int amount, std::optional<std::string> source = {});

 private:
  Resource& hardCurrency_;
  const IntVariable_Configurable& cost_;
};

}  // namespace foundation
