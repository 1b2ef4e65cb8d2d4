/*
 * Follows a variable from assignment through its callbacks to its stored text and back. An
 * assignment marks it dirty and leaves the callbacks to the next dispatcher pass; saving clears
 * the mark, and loading sets a value without leaving one. The rest pins down what unreadable,
 * empty or partial texts turn into.
 */
#include <gtest/gtest.h>

#include "engine/core/dispatcher.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {
namespace {

struct Offer {
  bool active = false;
  int unlock_round = 0;
  // Not zero, so a field that took its default can be told from one that was blanked.
  int limitPerMatch = 99;
};
// Keys absent from the JSON take their values from a default-built Offer.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offer, active, unlock_round, limitPerMatch)

class VariableTest : public ::testing::Test {
 protected:
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
};

TEST_F(VariableTest, CallbacksRunOnADispatcherPassNeverInsideTheAssignment) {
  IntVariable a(registry, {"a", "a"}, 0);
  IntVariable b(registry, {"b", "b"}, 0);
  std::vector<int> seen;
  // Reads b, not a: seeing 7 proves the callback ran after both assignments.
  auto subscription = a.Subscribe([&] { seen.push_back(b.Value()); });
  auto display = a.onDisplayValueChanged.Subscribe([&] { seen.push_back(-1); });
  a.SetValue(1);
  b.SetValue(7);
  EXPECT_TRUE(seen.empty());
  dispatcher.RunPending();
  EXPECT_EQ(seen, (std::vector<int>{7, -1}));  // the display hears after the subscribers
  EXPECT_EQ(a.DisplayValue(), "1");
  seen.clear();
  a.SetValue(a.Value());  // an equal value is still a change
  EXPECT_TRUE(a.IsDirty());
  dispatcher.RunPending();
  EXPECT_EQ(seen, (std::vector<int>{7, -1}));
}

TEST_F(VariableTest, SavesOnlyWhatChangedAndLoadsClean) {
  IntVariable coins(registry, {"coins", "coins"}, 100);
  EXPECT_EQ(coins.SerializedSave(), "100");
  coins.SetValue(250);
  EXPECT_EQ(coins.SerializedSave(), "250");
  EXPECT_FALSE(coins.IsDirty());
  coins.SerializedLoad("300");
  EXPECT_EQ(coins.Value(), 300);
  EXPECT_FALSE(coins.IsDirty());
}

TEST_F(VariableTest, StoredTextForms) {
  EXPECT_EQ(BoolSerializer::Serialize(true), "True");
  EXPECT_TRUE(BoolSerializer::Deserialize("tRuE"));
  EXPECT_FALSE(BoolSerializer::Deserialize("yes"));
  // The whole text must be a number; the leading 12 is not kept.
  EXPECT_EQ(IntSerializer::Deserialize("12x"), 0);
  // A float written under one number format reads back under the other.
  EXPECT_FLOAT_EQ(FloatSerializer::Deserialize("1,5"), 1.5f);
  EXPECT_FLOAT_EQ(FloatSerializer::Deserialize(FloatSerializer::Serialize(1.5f)), 1.5f);
}

TEST_F(VariableTest, AnEmptyTextLoadsAsAMissingString) {
  StringVariable name(registry, {"name", "name"}, std::string("Player"));
  // Neither the default "Player" nor an empty string, but no value.
  name.SerializedLoad("");
  EXPECT_FALSE(name.Value().has_value());
}

TEST_F(VariableTest, RecordsKeepTheirOwnDefaultsAndAnUnreadableTextKeepsTheDefault) {
  RecordVariable<Offer> offer(registry, {"offer", "offer"}, Offer{});
  offer.SerializedLoad(R"({"active": true})");
  EXPECT_TRUE(offer.Value().active);
  EXPECT_EQ(offer.Value().limitPerMatch, 99);
  // Active was true before, so false shows that a failed load goes back to the default instead of
  // keeping the last value.
  offer.SerializedLoad("not json");
  EXPECT_FALSE(offer.Value().active);
  EXPECT_FALSE(offer.IsDirty());
  // No text at all is unreadable too: the default, not a blank record.
  RecordVariable<Offer> tuned(registry, {"tuned", "tuned"}, Offer{.unlock_round = 4});
  // The 6 must give way to 4, this variable's own default, and not to the 0 of a plain Offer.
  tuned.SerializedLoad(R"({"unlock_round": 6})");
  tuned.SerializedLoad("");
  EXPECT_EQ(tuned.Value().unlock_round, 4);
}

TEST_F(VariableTest, CloudKeyDropsThePlayerDataPrefix) {
  IntVariable level(registry, {"level", "PlayerData_level"}, 1);
  EXPECT_EQ(level.CloudStorageKey(), "level");
}

}  // namespace
}  // namespace foundation
