/*
 * Plays the part of a store: a purchase goes from the checks to the player's sheet, then to a
 * saved transaction and last to the delivery callback. The list of unfinished transactions and the
 * next number live in memory and are written together to one file after each change. A transaction
 * leaves the list only through `Finish`, so delivering it does not end it.
 */
#include "foundation/purchases/test_store.hpp"

#include <fstream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace foundation {
namespace {
constexpr const char* kChannel = "Store";
}  // namespace

// Loading here means that `Unfinished` already lists what the last run left behind when the first
// caller asks.
TestStore::TestStore(Services services) : services_(std::move(services)) { Load(); }

void TestStore::Purchase(const IAPSystem_Pack& pack, Callbacks callbacks) {
  // Without an `online` function the network counts as present.
  if (services_.online && !services_.online()) {
    callbacks.failed(PurchaseFailure::Unreachable);
    return;
  }
  if (!presenter_ || asking_) {
    callbacks.failed(asking_ ? PurchaseFailure::Busy : PurchaseFailure::Cancelled);
    return;
  }
  // Set before the sheet is asked, because the presenter may answer within the call; set
  // afterwards, it would stay true and every later purchase would fail as Busy.
  asking_ = true;
  // The code is copied, since the answer may come after the caller's pack has gone.
  presenter_->Confirm(pack, [this, code = pack.Code, callbacks = std::move(callbacks)](bool confirmed) mutable {
    asking_ = false;
    if (!confirmed) {
      callbacks.failed(PurchaseFailure::Cancelled);
      return;
    }
    Confirmed(code, std::move(callbacks));
  });
}

// The transaction is kept before anything else happens: from here on it is the player's.
void TestStore::Confirmed(const std::string& code, Callbacks callbacks) {
  // A number that counts on in the file, and a random part, so that an id is never used twice even
  // when the file was lost.
  std::random_device random;
  // Number 7 with the random value 0x2a gives "test-7-0000002a".
  StoreTransaction transaction{fmt::format("test-{}-{:08x}", nextNumber_++, random()), code};
  unfinished_.push_back(transaction);
  if (!Save()) {
    // Removes exactly the transaction added above, so that one reported as failed is not delivered
    // later.
    unfinished_.pop_back();
    // The sheet goes: its buttons have been answered, and nothing was bought.
    if (presenter_) presenter_->ShowProcessing(false);
    callbacks.failed(PurchaseFailure::Unreachable);
    return;
  }
  engine::log::Info(kChannel, "Transaction {} for {} confirmed", transaction.id, code);
  if (presenter_) presenter_->ShowProcessing(true);
  // The transaction is captured by value, as this may run long after the function returned.
  // Meanwhile `Unfinished` lists it too, so the receiver can meet the same id twice and has to
  // recognise it.
  auto deliver = [this, transaction, delivered = std::move(callbacks.delivered)] {
    if (presenter_) presenter_->ShowProcessing(false);
    delivered(transaction);
  };
  if (services_.later) {
    services_.later(kProcessingSeconds, std::move(deliver));
  } else {
    deliver();
  }
}

void TestStore::Finish(const std::string& id) {
  auto found = std::ranges::find(unfinished_, id, &StoreTransaction::id);
  // An unknown id, or one finished before, changes nothing and writes nothing.
  if (found == unfinished_.end()) return;
  unfinished_.erase(found);
  if (Save()) engine::log::Info(kChannel, "Transaction {} finished", id);
}

void TestStore::Load() {
  std::ifstream in(services_.file);
  // No file is the normal first run: the list stays empty and numbering starts at 1.
  if (!in.is_open()) return;
  auto stored = nlohmann::json::parse(in, nullptr, false);
  if (stored.is_discarded() || !stored.is_object()) {
    engine::log::Error(kChannel, "The test store's file {} is unreadable", services_.file.string());
    return;
  }
  if (const auto next = stored.find("next"); next != stored.end() && next->is_number_integer())
    nextNumber_ = std::max<int64_t>(1, next->get<int64_t>());
  for (const auto& entry : stored.value("unfinished", nlohmann::json::array())) {
    // A damaged entry is passed over alone; the others still load.
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("code") ||
        !entry["code"].is_string())
      continue;
    unfinished_.push_back({entry["id"], entry["code"]});
  }
}

bool TestStore::Save() const {
  nlohmann::json stored{{"next", nextNumber_}, {"unfinished", nlohmann::json::array()}};
  for (const auto& transaction : unfinished_) {
    stored["unfinished"].push_back({{"id", transaction.id}, {"code", transaction.code}});
  }
  auto partial = services_.file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::trunc);
    out << stored.dump(1);
    out.flush();
    if (!out) {
      engine::log::Error(kChannel, "Cannot write the test store's file {}", partial.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, services_.file, error);
  if (error) engine::log::Error(kChannel, "Cannot keep the test store's file: {}", error.message());
  return !error;
}

}  // namespace foundation
