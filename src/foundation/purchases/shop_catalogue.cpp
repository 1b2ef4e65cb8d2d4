/*
 * Builds the list of sellable packs from JSON in two stages: `Fault` checks the shape of an entry,
 * and only an entry without a fault reaches `Read`, which converts it without checking again. A
 * bad entry costs only itself, while a file that can't be parsed or has no list of packs gives an
 * empty shop. Each such case is logged.
 */
#include "foundation/purchases/shop_catalogue.hpp"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace foundation {
namespace {

constexpr const char* kChannel = "Shop";
// Far above any pack the shop would sell, and far below what a balance can hold.
constexpr int64_t kMaxAmount = 1'000'000;

// Why a pack cannot be sold, or empty when it can.
std::string Fault(const nlohmann::json& pack, const KnownResource& known) {
  // The order of the checks matters: a key may be looked up only in an object known to contain it,
  // and a value converted only once its type is known.
  if (!pack.is_object()) return "it is not an object";
  if (!pack.contains("code") || !pack["code"].is_string() || pack["code"].get<std::string>().empty())
    return "it has no code";
  if (!pack.contains("price") || !pack["price"].is_string()) return "it has no price";
  // The key may be absent, which means false, but a value of another type would make the
  // conversion in `Read` throw.
  if (pack.contains("once_only") && !pack["once_only"].is_boolean()) return "once_only is neither true nor false";
  if (!pack.contains("rewards") || !pack["rewards"].is_array() || pack["rewards"].empty()) return "it has no rewards";
  for (const auto& reward : pack["rewards"]) {
    if (!reward.is_object() || !reward.contains("resource") || !reward["resource"].is_string())
      return "a reward names no resource";
    auto name = reward["resource"].get<std::string>();
    if (!known(name)) return "unknown resource " + name;
    // A missing amount becomes null here, which the next test refuses as no integer.
    const auto amount = reward.value("amount", nlohmann::json());
    // The upper limit also lets `Read` narrow the amount to int without loss. Both 10.0 and "10"
    // are refused, as neither is a JSON integer.
    if (!amount.is_number_integer() || amount.get<int64_t>() <= 0 || amount.get<int64_t>() > kMaxAmount)
      return "bad amount " + amount.dump() + " of " + name;
  }
  return {};
}

IAPSystem_Pack Read(const nlohmann::json& pack) {
  IAPSystem_Pack read{.Code = pack["code"], .price = pack["price"], .onceOnly = pack.value("once_only", false)};
  for (const auto& reward : pack["rewards"]) read.Rewards.push_back({reward["resource"], reward["amount"].get<int>()});
  return read;
}

}  // namespace

std::vector<IAPSystem_Pack> ParseShopCatalogue(const nlohmann::json& catalogue, const KnownResource& known) {
  std::vector<IAPSystem_Pack> packs;
  if (!catalogue.is_object() || !catalogue.contains("packs") || !catalogue["packs"].is_array()) {
    engine::log::Error(kChannel, "The shop catalogue has no list of packs");
    return packs;
  }
  std::set<std::string, std::less<>> codes;
  for (const auto& pack : catalogue["packs"]) {
    auto fault = Fault(pack, known);
    // The code is read only when no fault was found, since otherwise it may be missing or no
    // string.
    if (fault.empty() && codes.contains(pack["code"].get<std::string>())) fault = "its code is repeated";
    if (!fault.empty()) {
      engine::log::Error(kChannel, "Pack {} left out of the shop: {}",
                         pack.is_object() ? pack.value("code", nlohmann::json()).dump() : pack.dump(), fault);
      continue;
    }
    packs.push_back(Read(pack));
    // Only an accepted pack claims its code, so a valid pack can still follow a faulty one with
    // the same code.
    codes.insert(packs.back().Code);
  }
  return packs;
}

std::vector<IAPSystem_Pack> LoadShopCatalogue(const std::filesystem::path& file, const KnownResource& known) {
  std::ifstream in(file);
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception.
  auto catalogue = nlohmann::json::parse(in, nullptr, false);
  if (!in.is_open() || catalogue.is_discarded()) {
    engine::log::Error(kChannel, "Cannot read the shop catalogue {}", file.string());
    return {};
  }
  return ParseShopCatalogue(catalogue, known);
}

}  // namespace foundation
