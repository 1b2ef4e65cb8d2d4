/*
 * Checks how the shop's catalogue is read from JSON into packs. The parser takes a function that
 * says which resources can be credited and leaves out a pack with any fault, keeping the others in
 * their order. Small inline catalogues cover the rules one by one, and the last test loads the
 * game's own file and compares the full list of codes.
 */
#include "foundation/purchases/shop_catalogue.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace foundation {
namespace {

// "gems" is not among these names, so the rows that use it stand for a reward that cannot be
// credited.
bool Known(std::string_view name) { return name == "coins" || name == "hints" || name == "lucky_draw"; }

TEST(ShopCatalogue, APackThatCannotBeCreditedIsLeftOut) {
  struct Case {
    const char* pack;
    bool kept;
  };
  // An amount must be a positive whole number that fits: 99999999999 is beyond the 2147483647 of a
  // 32-bit int, and the text "10" is not converted. One bad reward drops the whole pack, as in
  // "half", so a player is not sold a part of it. The flag once_only may be absent, but if present
  // it must be a boolean.
  const std::vector<Case> cases = {
      {R"({"code": "ok", "price": "$1", "rewards": [{"resource": "coins", "amount": 10}]})", true},
      {R"({"code": "two", "price": "$1", "once_only": true,
           "rewards": [{"resource": "coins", "amount": 10}, {"resource": "hints", "amount": 2}]})",
       true},
      {R"({"code": "gems", "price": "$1", "rewards": [{"resource": "gems", "amount": 10}]})", false},
      {R"({"code": "zero", "price": "$1", "rewards": [{"resource": "coins", "amount": 0}]})", false},
      {R"({"code": "negative", "price": "$1", "rewards": [{"resource": "coins", "amount": -5}]})", false},
      {R"({"code": "fraction", "price": "$1", "rewards": [{"resource": "coins", "amount": 2.5}]})", false},
      {R"({"code": "text", "price": "$1", "rewards": [{"resource": "coins", "amount": "10"}]})", false},
      {R"({"code": "huge", "price": "$1", "rewards": [{"resource": "coins", "amount": 99999999999}]})", false},
      {R"({"code": "half", "price": "$1",
           "rewards": [{"resource": "coins", "amount": 10}, {"resource": "gems", "amount": 1}]})",
       false},
      {R"({"code": "empty", "price": "$1", "rewards": []})", false},
      {R"({"price": "$1", "rewards": [{"resource": "coins", "amount": 10}]})", false},
      {R"({"code": "free", "rewards": [{"resource": "coins", "amount": 10}]})", false},
      {R"({"code": "once", "price": "$1", "once_only": "yes", "rewards": [{"resource": "coins", "amount": 10}]})",
       false},
      {R"("coins_1000")", false},
  };
  for (const auto& [pack, kept] : cases) {
    // Each row is parsed as the single pack of its own catalogue, so the size alone tells whether
    // it was kept.
    auto catalogue = nlohmann::json::parse(std::string(R"({"packs": [)") + pack + "]}");
    EXPECT_EQ(ParseShopCatalogue(catalogue, Known).size(), kept ? 1u : 0u) << pack;
  }
}

TEST(ShopCatalogue, KeepsTheOrderAndTheFirstOfARepeatedCode) {
  auto catalogue = nlohmann::json::parse(R"({"packs": [
    {"code": "b", "price": "$2", "rewards": [{"resource": "coins", "amount": 20}]},
    {"code": "bad", "price": "$9", "rewards": [{"resource": "gems", "amount": 1}]},
    {"code": "a", "price": "$1", "once_only": true, "rewards": [{"resource": "lucky_draw", "amount": 3}]},
    {"code": "b", "price": "$3", "rewards": [{"resource": "coins", "amount": 30}]}]})");
  auto packs = ParseShopCatalogue(catalogue, Known);
  // Four packs go in and two come out: "bad" has an unknown resource, and the second "b" is
  // dropped, so the price stays $2 and the amount 20. A dropped pack does not stop the ones after
  // it.
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].Code, "b");
  EXPECT_EQ(packs[0].price, "$2");
  EXPECT_EQ(packs[0].Rewards[0].amount, 20);
  EXPECT_FALSE(packs[0].onceOnly);
  EXPECT_EQ(packs[1].Code, "a");
  EXPECT_TRUE(packs[1].onceOnly);
  EXPECT_EQ(packs[1].Rewards[0].resource, "lucky_draw");
  // A catalogue without "packs" gives an empty list and no exception.
  EXPECT_TRUE(ParseShopCatalogue(nlohmann::json::parse(R"({"offers": []})"), Known).empty());
}

TEST(ShopCatalogue, TheGamesCatalogueSellsEveryPackItLists) {
  // The transparent comparator lets contains take a string_view without building a string.
  const std::set<std::string, std::less<>> names = {"coins",         "lucky_draw", "change_domino", "redraw_dominoes",
                                                    "remove_domino", "hints",      "show_dominoes", "lucky_spin"};
  // A resource in the file that is not among these names would drop its pack and show up as a
  // missing code below.
  auto packs = LoadShopCatalogue(std::string(DOMINOES_DATA_DIR) + "/shop_catalogue.json",
                                 [&names](std::string_view name) { return names.contains(name); });
  std::vector<std::string> codes;
  for (const auto& pack : packs) codes.push_back(pack.Code);
  EXPECT_EQ(codes, (std::vector<std::string>{"starter_pack", "coins_1000", "coins_3000", "coins_8000", "coins_20000",
                                             "coins_hints", "powerups_bundle"}));
  // The comparison above does not stop the test when it fails, so this guards the access to the
  // first pack.
  ASSERT_FALSE(packs.empty());
  EXPECT_TRUE(packs[0].onceOnly);
  // Every name is accepted here, so the empty result comes from the file that cannot be read.
  EXPECT_TRUE(LoadShopCatalogue("/nonexistent/catalogue.json", [](std::string_view) { return true; }).empty());
}

}  // namespace
}  // namespace foundation
