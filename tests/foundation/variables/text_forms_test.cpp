/*
 * Pins the exact text in which each kind of value is stored, and how far reading is allowed to
 * stray from it. Numbers and collections are lenient and fall back to zero or a default, while
 * malformed colours and dates throw. The last group puts such forms behind variables, where edits,
 * the dirty mark and dispatcher passes come into play.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/dispatcher.hpp"
#include "engine/core/log.hpp"
#include "foundation/localization/language.hpp"
#include "foundation/variables/collection_serializers.hpp"

namespace foundation {
namespace {

using Strings = std::vector<std::string>;

TEST(TextForms, Arrays) {
  // Every element is followed by a comma, the last one too. Reading also accepts brackets and
  // spaces, and turns an unreadable number into 0 instead of dropping it, so positions hold.
  EXPECT_EQ(IntArraySerializer::Serialize({5, 12}), "5,12,");
  EXPECT_EQ(IntArraySerializer::Deserialize("[5,12]"), (std::vector<int>{5, 12}));
  EXPECT_EQ(IntArraySerializer::Deserialize("5,x,"), (std::vector<int>{5, 0}));
  EXPECT_EQ(IntArraySerializer::Deserialize("[3, 5]"), (std::vector<int>{3, 5}));
  EXPECT_TRUE(IntArraySerializer::Deserialize("").empty());
  // A comma inside a string is stored as ### and restored on reading, and empty pieces are
  // skipped. The list form below has no such escape, so "a,b" comes back as two strings.
  EXPECT_EQ(StringArraySerializer::Serialize({"a,b", "c"}), "a###b,c,");
  EXPECT_EQ(StringArraySerializer::Deserialize("a###b,,c,"), (Strings{"a,b", "c"}));
  EXPECT_EQ(StringListSerializer::Deserialize(StringListSerializer::Serialize({"a,b"})), (Strings{"a", "b"}));
}

TEST(TextForms, Colours) {
  // Half of 255 is 127.5 and is cut to 127, or 7F. Alpha is not written, so the 0.5 given here is
  // lost and the text reads back fully opaque.
  EXPECT_EQ(ColorSerializer::Serialize({1, 0, 0.5f, 0.5f}), "#FF007F");
  EXPECT_FLOAT_EQ(ColorSerializer::Deserialize("#FF007F").a, 1.0f);
  EXPECT_FLOAT_EQ(ColorSerializer::Deserialize("#FF007F80").a, 128 / 255.0f);
  // Seven digits, four digits, and letters that are not hexadecimal.
  for (const char* bad : {"#FF007F8", "#FF00", "#GG0000"}) {
    EXPECT_THROW(ColorSerializer::Deserialize(std::string(bad)), std::exception) << bad;
  }
}

TEST(TextForms, DatesAreMonthDayYearWhateverTheDevice) {
  platform::CalendarTime date{.year = 2024, .month = 3, .day = 7, .hour = 18, .minute = 5, .second = 9};
  EXPECT_EQ(DateTimeSerializer::Serialize(date), "03/07/2024 18:05:09");
  auto back = DateTimeSerializer::Deserialize("03/07/2024 18:05:09");
  EXPECT_EQ(DateTimeSerializer::Serialize(back), "03/07/2024 18:05:09");
  // A day April does not have, another field order, an hour past 23 and an empty text: each
  // throws, and none becomes a default date.
  for (const char* bad : {"04/31/2024 00:00:00", "2024-03-07 18:05:09", "03/07/2024 25:00:00", ""}) {
    EXPECT_THROW(DateTimeSerializer::Deserialize(std::string(bad)), std::exception) << bad;
  }
}

TEST(TextForms, NumbersOfEveryKind) {
  // A text written under a decimal comma reads back under a point, and the other way round.
  EXPECT_DOUBLE_EQ(DoubleSerializer::Deserialize("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(DoubleSerializer::Deserialize(DoubleSerializer::Serialize(0.1)), 0.1);
  // Leading zeros are dropped and the sign is kept, for a number far beyond 64 bits.
  EXPECT_EQ(BigIntegerSerializer::Deserialize("-000123456789012345678901234567890").ToString(),
            "-123456789012345678901234567890");
  // Space around a number is ignored and one sign is allowed. A space inside, two signs or no
  // digits at all make the whole text 0.
  for (auto [text, expected] : std::vector<std::pair<const char*, int>>{
           {" +12 ", 12}, {"-7\n", -7}, {"+-1", 0}, {"1 2", 0}, {" ", 0}, {"+", 0}}) {
    EXPECT_EQ(IntSerializer::Deserialize(std::string(text)), expected) << text;
  }
  EXPECT_FLOAT_EQ(FloatSerializer::Deserialize(" 2,5 "), 2.5f);
  EXPECT_EQ(BigIntegerSerializer::Deserialize("12a").ToString(), "0");
  EXPECT_EQ(BigIntegerSerializer::Deserialize("-0").ToString(), "0");
  EXPECT_EQ(ObscuredIntSerializer::Serialize(ObscuredIntSerializer::Deserialize("-42")), "-42");
}

TEST(TextForms, LanguagesAreStoredByNameAndAnUnknownNameIsLogged) {
  std::vector<std::string> errors;
  engine::log::SetSink([&](engine::Severity severity, std::string_view, std::string_view line) {
    if (severity == engine::Severity::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(LanguageSerializer::Deserialize("Arabic"), Language::Arabic);
  EXPECT_EQ(LanguageSerializer::Serialize(Language::Spanish), "Spanish");
  EXPECT_EQ(LanguageSerializer::Deserialize("Klingon"), Language::Unknown);
  // The sink refers to the local errors, so it is taken out before that goes away, and ahead of
  // the ASSERT, which would leave the test early on failure.
  engine::log::SetSink({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "The passed in string: [Klingon] is not an ENUM and you are trying to parse it. Use TryParse instead.");
}

class CollectionVariableTest : public ::testing::Test {
 protected:
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
};

TEST_F(CollectionVariableTest, AddAndClearAreChangesLikeAnyAssignment) {
  StringArrayVariable owned(registry, {"owned", "owned"}, {});
  int heard = 0;
  auto subscription = owned.Subscribe([&] { ++heard; });
  owned.Add("tile_2");
  EXPECT_TRUE(owned.Contains("tile_2"));
  // Contains compares whole elements; the start of one is not a match.
  EXPECT_FALSE(owned.Contains("tile_"));
  EXPECT_EQ(heard, 0);
  dispatcher.RunPending();
  EXPECT_EQ(heard, 1);
  owned.Clear();
  EXPECT_TRUE(owned.IsDirty());
  EXPECT_EQ(owned.SerializedSave(), "");

  IntArrayVariable days(registry, {"days", "days"}, {});
  days.Add(3);
  EXPECT_TRUE(days.Contains(3));
  EXPECT_EQ(days.SerializedSave(), "3,");
}

TEST_F(CollectionVariableTest, DictionaryEditedInPlaceIsSavedAfterUpdateValue) {
  DictionaryVariableLongInt seen(registry, {"seen", "seen"}, {{1, 2}});
  // Saved first so that the variable is clean, and the check after the edit tests the edit alone.
  seen.SerializedSave();
  // Too large for 32 bits, so the key must survive as a 64-bit number. Edit() gives direct access
  // and does not mark the variable; UpdateValue() does that.
  seen.Edit()[1700000000000] = 5;
  EXPECT_FALSE(seen.IsDirty());
  seen.UpdateValue();
  EXPECT_EQ(seen.SerializedSave(), R"({"1":2,"1700000000000":5})");
  for (const char* unreadable : {R"({"x":1})", ""}) {  // a key that is not a number, or no text at all
    // The extra entry must vanish: a failed load puts back the {1: 2} given at construction and
    // does not keep the edited map.
    seen.Edit()[3] = 4;
    seen.SerializedLoad(unreadable);
    EXPECT_EQ(seen.Value(), (std::map<int64_t, int>{{1, 2}})) << unreadable;
  }
}

TEST_F(CollectionVariableTest, FullJsonHoldsCollections) {
  JsonFullVariable<std::set<std::string>> names(registry, {"names", "names"}, {});
  names.SerializedLoad(R"(["b","a"])");
  EXPECT_EQ(names.Value(), (std::set<std::string>{"a", "b"}));
  // Unfinished JSON gives the empty default, not the two names loaded before.
  names.SerializedLoad("{");
  EXPECT_TRUE(names.Value().empty());
}

}  // namespace
}  // namespace foundation
