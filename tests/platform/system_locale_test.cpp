/*
 * Checks how a language code is taken from POSIX locale names and which environment variable
 * decides. The environment is a map behind a lookup function, so the real one is neither read nor
 * changed.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/system_locale.hpp"

namespace platform {
namespace {

TEST(SystemLocaleTest, ReadsTheLanguageOfALocaleName) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"pt_BR.UTF-8", "pt"},
      {"es_MX.UTF-8@euro", "es"},
      {"AR_EG", "ar"},
      {"en", "en"},
      {"C", ""},
      {"POSIX", ""},
      {"C.UTF-8", ""},
      {"", ""},
  };
  for (auto [name, code] : cases) EXPECT_EQ(LanguageOfLocaleName(name), code) << name;
}

TEST(SystemLocaleTest, AllThenMessagesThenLangDecide) {
  std::map<std::string, std::string> environment;
  // The map is captured by reference, so each edit below is seen only if the locale looks the
  // variables up on every call. A null pointer stands for an unset variable.
  auto locale = MakeEnvironmentLocale([&](const char* name) -> const char* {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
  EXPECT_EQ(locale->LanguageCode(), "");
  environment["LANG"] = "es_ES.UTF-8";
  EXPECT_EQ(locale->LanguageCode(), "es");
  environment["LC_MESSAGES"] = "ar_SA.UTF-8";
  EXPECT_EQ(locale->LanguageCode(), "ar");
  environment["LC_ALL"] = "";  // set but empty: passed over
  EXPECT_EQ(locale->LanguageCode(), "ar");
  environment["LC_ALL"] = "pt_PT";
  EXPECT_EQ(locale->LanguageCode(), "pt");
}

}  // namespace
}  // namespace platform
