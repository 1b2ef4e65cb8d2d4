#include "foundation/purchases/iap_system.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace foundation {
namespace {
constexpr const char* kChannel = "Shop";
}  // namespace

const IAPSystem_Pack* IAPSystem::Pack(std::string_view code) const {
  auto found = std::ranges::find(parts_.productPacks, code, &IAPSystem_Pack::Code);
  return found == parts_.productPacks.end() ? nullptr : &*found;
}

void IAPSystem::Buy(const std::string& code) {
  const auto* pack = Pack(code);
  if (!pack) return Fail(PurchaseFailure::UnknownPack);
  if (pack->onceOnly && Owned(code)) return Fail(PurchaseFailure::AlreadyOwned);
  if (purchasing_) return Fail(PurchaseFailure::Busy);
  SetPurchasing(true);
  parts_.store.Purchase(*pack, {.delivered =
                                    [this](const StoreTransaction& transaction) {
                                      SetPurchasing(false);
                                      Deliver(transaction);
                                    },
                                .failed =
                                    [this](PurchaseFailure failure) {
                                      SetPurchasing(false);
                                      Fail(failure);
                                    }});
}

void IAPSystem::DeliverUnfinished() {
  for (const auto& transaction : parts_.store.Unfinished()) Deliver(transaction);
}

// Credit, record and save in one frame; the store is told only once that save holds.
void IAPSystem::Deliver(const StoreTransaction& transaction) {
  auto& records = parts_.records;
  if (records.credited.Contains(transaction.id)) {
    // The record may still wait for a save that failed; the store forgets it only once it holds.
    engine::log::Info(kChannel, "Transaction {} was credited already", transaction.id);
    if (parts_.saveNow()) parts_.store.Finish(transaction.id);
    return;
  }
  const auto* pack = Pack(transaction.code);
  if (!pack) {
    // Kept unfinished: a later catalogue that sells the pack again credits it then.
    engine::log::Error(kChannel, "Transaction {} is for {}, which the shop does not sell", transaction.id,
                       transaction.code);
    return;
  }
  for (const auto& reward : pack->Rewards) {
    if (auto* resource = parts_.resource(reward.resource)) resource->Award(reward.amount, kSource);
  }
  records.credited.Add(transaction.id);
  if (pack->onceOnly && !records.owned.Contains(pack->Code)) records.owned.Add(pack->Code);
  if (parts_.saveNow()) {
    parts_.store.Finish(transaction.id);
  } else {
    // Storage saves it with the next frame that can; until then the store delivers it again at a
    // start, and the credit that never reached the disk is made again.
    engine::log::Error(kChannel, "Transaction {} credited but not saved; it stays unfinished", transaction.id);
  }
  engine::log::Info(kChannel, "Pack {} delivered", pack->Code);
  onPurchase.Invoke(pack->Code);
}

void IAPSystem::Fail(PurchaseFailure failure) {
  engine::log::Info(kChannel, "Purchase failed ({})", static_cast<int>(failure));
  onPurchaseFailed.Invoke(failure);
}

void IAPSystem::SetPurchasing(bool purchasing) {
  purchasing_ = purchasing;
  loading.Invoke(purchasing);
}

}  // namespace foundation
