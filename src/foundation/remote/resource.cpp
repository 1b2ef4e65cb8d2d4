/*
 * Keeps balances that change through checked credits and spends, each computing the new balance,
 * reporting it and then storing it. Events are built at once but sent later from the dispatcher's
 * queue. Starting balances wait for the storage pass: DeserializeValue notes whether a text was
 * found, and StorageLoaded fills in the start amount if not. Conversion joins two resources,
 * spending from one before crediting the other.
 */
#include "foundation/remote/resource.hpp"

#include <cstdint>
#include <limits>

#include "engine/core/log.hpp"

namespace foundation {
namespace {

// A balance never wraps round: a credit past the largest int stops there.
int SaturatedSum(int a, int b) {
  // The sum is taken in 64 bits, so 2147483000 + 1000 is seen as too large and becomes 2147483647.
  // There is no lower bound because Award refuses negative amounts.
  const int64_t sum = int64_t{a} + b;
  return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}

}  // namespace

Resource::Resource(VariableRegistry& registry, Identity identity, Item item, ResourceReporting* reporting,
                   bool autoReport, int defaultValue)
    : IntVariable(registry, std::move(identity), defaultValue),
      item_(std::move(item)),
      reporting_(reporting),
      autoReport_(autoReport) {}

void Resource::SetValue(int balance) {
  Edit() = balance;
  ForceSerialize();
}

void Resource::Award(int amount, std::optional<std::string> source) {
  if (amount < 0) {
    engine::log::Warning("Core", "Refused to award {} {}.", amount, Name());
    return;
  }
  const int before = Value();
  const int after = SaturatedSum(before, amount);
  Report("resource_source", amount, before, after, source);
  // The qualified call is needed: a plain SetValue would pick the direct setter of this class.
  IntVariable::SetValue(after);
}

bool Resource::TrySpend(int amount, std::optional<std::string> source) {
  // Past this test the amount lies between zero and the balance, so the subtraction cannot go
  // below zero.
  if (amount < 0 || Value() < amount) return false;
  const int before = Value();
  Report("resource_sink", amount, before, before - amount, source);
  IntVariable::SetValue(before - amount);
  return true;
}

void Resource::Report(const char* event, int amount, int before, int after, const std::optional<std::string>& source) {
  if (!reporting_ || !autoReport_) return;
  std::vector<Parameter> parameters{{"currency", Name()}, {"balance", after}, {"amount", amount}};
  if (std::string_view(event) == "resource_sink") parameters.emplace_back("pre_sink_balance", before);
  if (source) parameters.emplace_back("source", *source);
  parameters.emplace_back("level", reporting_->level ? reporting_->level() : 0);
  ResourceReporting* reporting = reporting_;
  // The task captures the reporting pointer and its own copies, not `this`, so it doesn't need the
  // resource to be alive; the reporting object must outlive the queue.
  reporting->dispatcher.RunOnMain([reporting, name = std::string(event), parameters = std::move(parameters)] {
    reporting->analytics.LogEvent(name, parameters);
  });
}

StartingResource::StartingResource(VariableRegistry& registry, Identity identity, Item item,
                                   ResourceReporting* reporting, const IntVariable_Configurable& start)
    : Resource(registry, std::move(identity), std::move(item), reporting), start_(start) {}

void StartingResource::DeserializeValue(const Text& text) {
  loaded_ = text.has_value();
  Resource::DeserializeValue(text);
}

void StartingResource::StorageLoaded() {
  // The start amount is read now rather than at construction, and the flag set below makes a
  // second call do nothing.
  if (!loaded_) SetValue(start_.Value());
  loaded_ = true;
}

Resource_SoftCurrency::Resource_SoftCurrency(VariableRegistry& registry, Identity identity, Item item,
                                             ResourceReporting* reporting, const IntVariable_Configurable& start,
                                             Resource& hardCurrency, const IntVariable_Configurable& cost)
    : StartingResource(registry, std::move(identity), std::move(item), reporting, start),
      hardCurrency_(hardCurrency),
      cost_(cost) {}

bool Resource_SoftCurrency::CanConvertFromHardCurrency() const { return hardCurrency_.Value() >= cost_.Value(); }

bool Resource_SoftCurrency::TryConvertFromHardCurrency(int amount, std::optional<std::string> source) {
  // Two ints multiplied in 64 bits cannot overflow: 100000 units at 50000 make 5000000000, which
  // the next line refuses instead of wrapping.
  const int64_t price = int64_t{amount} * cost_.Value();
  if (amount <= 0 || price < 0 || price > std::numeric_limits<int>::max()) return false;
  // Spending comes first, so a refusal leaves both balances alone. The source is copied here
  // because Award still needs it.
  if (!hardCurrency_.TrySpend(static_cast<int>(price), source)) return false;
  Award(amount, std::move(source));
  return true;
}

}  // namespace foundation
