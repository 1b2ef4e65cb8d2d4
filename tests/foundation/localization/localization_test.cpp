/*
 * Checks text lookup, the choice of language, placeholder filling, letter case and duration texts.
 * Most cases build a LocalizationSystem over the small table of SmallData, while one test loads
 * the default text folder. The stored language lives in the fixture's variable and the device
 * language in a fake locale, and both are set before the system chooses from them. Changes of
 * language are announced through the fixture's dispatcher, so a listener hears them once its
 * pending work has run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/dispatcher.hpp"
#include "foundation/localization/localization_system.hpp"
#include "foundation/localization/text_format.hpp"
#include "foundation/localization/time_texts.hpp"

namespace foundation {
namespace {

class FixedLocale final : public platform::SystemLocale {
 public:
  std::string code;
  std::string LanguageCode() const override { return code; }
};

// The gaps between the languages drive the tests below: Spanish has no "score", an empty
// "english_only" and a time format of two units instead of four, and Portuguese has no entry at
// all.
LanguageData SmallData() {
  LanguageData data;
  data.Set(Language::English, {{"greeting", "Hello"},
                               {"english_only", "Only here"},
                               {"score", "Score {0} of {1}"},
                               {"escapes", "one#COMMA# two\\nthree"},
                               {"time_format", "{0}d;{0}h;{0}m;{0}s"}});
  data.Set(Language::Spanish, {{"greeting", "Hola"}, {"english_only", ""}, {"time_format", "{0}d;{0}h"}});
  data.Set(Language::Arabic, {{"greeting", "مرحبا"}, {"time_format", "{0} ي;{0} س;{0} د;{0} ث"}});
  return data;
}

class LocalizationTest : public ::testing::Test {
 protected:
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  // Unknown stands for no stored choice, which leaves the decision to the device's language.
  LanguageVariable current{registry, {"CurrentLanguage", "current_language"}, Language::Unknown};
  FixedLocale locale;
};

TEST_F(LocalizationTest, EveryLanguageFileHoldsEveryKeyWithText) {
  LanguageData data = LoadLanguageData(DefaultTextFolder());
  // The keys are gathered over all languages, so a key that English itself lacks is caught as
  // well.
  std::set<std::string> keys;
  for (const auto& [language, texts] : data.All()) {
    for (const auto& [key, text] : texts) keys.insert(key);
  }
  // With no keys the inner loop below would check nothing and the test could pass on empty tables.
  ASSERT_FALSE(keys.empty());
  for (Language language : kLanguages) {
    ASSERT_TRUE(data.ContainsLanguage(language)) << LanguageName(language);
    for (const auto& key : keys) {
      const std::string* text = data.Find(language, key);
      EXPECT_TRUE(text && !text->empty()) << LanguageName(language) << " lacks " << key;
    }
  }
}

TEST_F(LocalizationTest, LooksUpFallsBackToEnglishAndShowsMissingKeys) {
  LocalizationSystem system(current, SmallData(), locale, Language::Spanish);
  system.ChooseInitialLanguage();
  EXPECT_EQ(system.Localize("greeting"), "Hola");
  // Spanish holds this key with an empty text, and that is what brings in the English one. A key
  // that is absent altogether takes the other path and comes back as the key, even where English
  // has a text.
  EXPECT_EQ(system.Localize("english_only"), "Only here");
  EXPECT_EQ(system.Localize("score"), "score");  // absent from Spanish: the key shows
  // A key that is shown for want of a text skips the letter case, so it stays in lower case here.
  EXPECT_EQ(system.Localize("nowhere", TextCase::UPPERCASE), "nowhere");
}

TEST_F(LocalizationTest, ExpandsCommaAndLineBreakThenFillsAndCases) {
  LocalizationSystem system(current, SmallData(), locale, Language::English);
  system.ChooseInitialLanguage();
  // The table holds a backslash followed by the letter n, not a line break; the lookup turns that
  // pair into a real one and the comma mark into a comma.
  EXPECT_EQ(system.Localize("escapes"), "one, two\nthree");
  std::array arguments{TextArgument(5), TextArgument("ten")};
  // The case is applied after filling, which is why the argument "ten" comes out as "TEN" too.
  EXPECT_EQ(system.Localize("score", TextCase::UPPERCASE, arguments), "SCORE 5 OF TEN");
  EXPECT_EQ(system.Localize("score", TextCase::AsIs, std::array{TextArgument(7)}), "Score 7 of {1}");
}

TEST(TextFormatTest, PlaceholdersWithoutArgumentsAndStrayBracesStayAsText) {
  struct Case {
    std::string_view text;
    std::vector<TextArgument> arguments;
    std::string_view expected;
  };
  // An index may repeat or come out of order: "{0}{0}" with 2.5 gives "2.52.5". Braces without a
  // complete index inside stay as they are, so the 9 is used nowhere in its row.
  const Case cases[] = {
      {"{0} and {1}", {1, 2}, "1 and 2"},  {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0} and {1}", {12}, "12 and {1}"}, {"no {0} here", {}, "no {0} here"},
      {"{ {x} {} {0", {9}, "{ {x} {} {0"}, {"{0}{0}", {2.5}, "2.52.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillPlaceholders(c.text, c.arguments), c.expected) << c.text;
}

TEST(TextFormatTest, CasesLatinAccentsAndSmartFormsSkipMarkup) {
  // The accented letters take two bytes each in UTF-8, so changing case byte by byte would not
  // pass.
  EXPECT_EQ(ApplyTextCase("canción añadida", TextCase::UPPERCASE), "CANCIÓN AÑADIDA");
  EXPECT_EQ(ApplyTextCase("ÇA VA", TextCase::lowercase), "ça va");
  // This form also lowers the letters after the first, so "UNTIL" becomes "until".
  EXPECT_EQ(ApplyTextCase("draw UNTIL you play", TextCase::Capitalized), "Draw until you play");
  // An apostrophe does not start a new word: the t of "can't" stays small.
  EXPECT_EQ(ApplyTextCase("draw until you can't", TextCase::TitleCase), "Draw Until You Can't");
  EXPECT_EQ(ApplyTextCase("<color=#abc>win {name}</color>", TextCase::SMART_UPPERCASE),
            "<color=#abc>WIN {name}</color>");
  EXPECT_EQ(ApplyTextCase("مرحبا", TextCase::UPPERCASE), "مرحبا");
}

// A forced language wins over the stored one, the stored one over the device's, and English comes
// last. A language without texts is passed over, so forced Portuguese on an "ar" device ends in
// Arabic.
TEST_F(LocalizationTest, FirstLanguageFollowsTheDeviceThenTheStoredChoice) {
  struct Case {
    std::string device;
    std::optional<Language> forced;
    Language stored;
    Language expected;
  };
  const Case cases[] = {
      {"es", std::nullopt, Language::Unknown, Language::Spanish},
      {"ar", std::nullopt, Language::Unknown, Language::Arabic},
      {"de", std::nullopt, Language::Unknown, Language::English},  // a language the game lacks
      {"", std::nullopt, Language::Unknown, Language::English},
      {"es", std::nullopt, Language::Arabic, Language::Arabic},  // the player's choice stands
      {"es", Language::Arabic, Language::English, Language::Arabic},
      {"ar", Language::Portuguese, Language::Unknown, Language::Arabic},  // forced, but no texts
  };
  for (const auto& c : cases) {
    locale.code = c.device;
    // The variable is shared by all rows, so it is set even to Unknown; otherwise the choice of an
    // earlier row would decide this one.
    current.SetValue(c.stored);
    LocalizationSystem system(current, SmallData(), locale, c.forced);
    system.ChooseInitialLanguage();
    EXPECT_EQ(system.CurrentLanguage(), c.expected) << c.device;
  }
}

TEST_F(LocalizationTest, AnnouncesALanguageChangeOnTheNextDispatcherPass) {
  LocalizationSystem system(current, SmallData(), locale, Language::English);
  system.ChooseInitialLanguage();
  // Flushes whatever the initial choice queued, so that the subscription below hears just the
  // later change.
  dispatcher.RunPending();
  std::vector<Language> heard;
  auto subscription = system.languageChanged.Subscribe([&](Language language) { heard.push_back(language); });
  system.SetLanguage(Language::Arabic);
  // Setting the same language again adds no second announcement: one entry is expected after the
  // pass.
  system.SetLanguage(Language::Arabic);
  EXPECT_TRUE(heard.empty());
  dispatcher.RunPending();
  EXPECT_EQ(heard, std::vector{Language::Arabic});
}

TEST_F(LocalizationTest, ALanguageWithoutTextsIsReplacedOnLookup) {
  locale.code = "ar";
  current.SetValue(Language::Portuguese);
  LocalizationSystem system(current, SmallData(), locale);
  // ChooseInitialLanguage is not called here. The lookup itself finds that the stored Portuguese
  // has no texts, moves on to the device's Arabic, and the current language reports that from then
  // on.
  EXPECT_EQ(system.Localize("greeting"), "مرحبا");
  EXPECT_EQ(system.CurrentLanguage(), Language::Arabic);
}

TEST_F(LocalizationTest, TimeTextsTakeUpToSizeUnits) {
  LocalizationSystem system(current, SmallData(), locale, Language::English);
  system.ChooseInitialLanguage();
  TimeTexts times(system);
  struct Case {
    int size, d, h, m, s;
    std::string_view expected;
  };
  // The size limits how many units are shown, and a zero unit may stay or go with it: 1 day, 5
  // minutes and 3 seconds read "1d 0h" at size two but "1d 5m 3s" at size three. A size of zero,
  // or no positive unit, gives "0s".
  const Case cases[] = {
      {2, 1, 0, 5, 3, "1d 0h"}, {3, 1, 0, 5, 3, "1d 5m 3s"}, {2, 0, 0, 0, 0, "0s"},   {2, 0, 0, 0, 42, "42s"},
      {1, 0, 3, 0, 0, "3h"},    {4, 0, 2, 0, 0, "2h 0m"},    {2, -1, -5, 0, 0, "0s"}, {0, 1, 1, 1, 1, "0s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(times.GetLocalizedTime(c.size, c.d, c.h, c.m, c.s), c.expected) << c.size << c.d << c.h << c.m << c.s;
  }
}

TEST_F(LocalizationTest, TimeFormatOfFewerThanFourUnitsFallsBackToEnglish) {
  LocalizationSystem system(current, SmallData(), locale, Language::Spanish);
  system.ChooseInitialLanguage();
  TimeTexts times(system);
  // The Spanish format names two units, so the whole English format is used and not a mix of both.
  EXPECT_EQ(times.GetLocalizedTime(4, 0, 0, 2, 9), "2m 9s");
  system.SetLanguage(Language::Arabic);
  // The same TimeTexts object follows the change at once, with no dispatcher pass between, and the
  // Arabic format has all four units.
  EXPECT_EQ(times.GetLocalizedTime(2, 0, 0, 2, 9), "2 د 9 ث");
}

}  // namespace
}  // namespace foundation
