/*
 * Maps languages to text and back through two separate tables. One holds the lower-case names and
 * ISO codes used for file names and for parsing what the player or device supplies, the other the
 * exact member names used for storage. Parsing answers nothing for an unfamiliar name, while
 * reading a stored value falls back to Unknown.
 */
#include "foundation/localization/language.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace foundation {
namespace {

struct Names {
  Language language;
  std::string_view name;
  std::string_view code;
};
// Unknown has no entry here, so it can't be parsed, and LanguageName answers "unknown" for it.
constexpr std::array kNames = {Names{Language::English, "english", "en"}, Names{Language::Spanish, "spanish", "es"},
                               Names{Language::Portuguese, "portuguese", "pt"},
                               Names{Language::Arabic, "arabic", "ar"}};

// Changes only A to Z, so the result doesn't depend on the process locale and other bytes pass
// through unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return lower;
}

}  // namespace

std::string_view LanguageName(Language language) {
  auto found = std::ranges::find(kNames, language, &Names::language);
  return found == kNames.end() ? "unknown" : found->name;
}

// The whole text must match: "PT" becomes "pt" and gives Portuguese, but "pt-BR" gives nothing.
std::optional<Language> ParseLanguage(std::string_view name) {
  std::string lower = Lower(name);
  for (const auto& entry : kNames) {
    if (lower == entry.name || lower == entry.code) return entry.language;
  }
  return std::nullopt;
}

bool IsRightToLeft(Language language) { return language == Language::Arabic; }

namespace {
// The stored names of the languages, as the stored form writes an enumeration member.
constexpr std::array<std::pair<Language, std::string_view>, 5> kMemberNames = {{{Language::Arabic, "Arabic"},
                                                                                {Language::English, "English"},
                                                                                {Language::Portuguese, "Portuguese"},
                                                                                {Language::Spanish, "Spanish"},
                                                                                {Language::Unknown, "Unknown"}}};
}  // namespace

std::string LanguageSerializer::Serialize(Language value) {
  auto it = std::ranges::find(kMemberNames, value, &std::pair<Language, std::string_view>::first);
  return std::string(it == kMemberNames.end() ? "Unknown" : it->second);
}

// The match is case-sensitive, so "English" is read but "english" is logged and becomes Unknown. A
// stored "Unknown" is a member name and reads back without an error line.
Language LanguageSerializer::Deserialize(const std::optional<std::string>& text) {
  // Absent text becomes an empty view, which matches no member name and so takes the error path
  // below.
  std::string_view name = text ? std::string_view(*text) : std::string_view();
  auto it = std::ranges::find(kMemberNames, name, &std::pair<Language, std::string_view>::second);
  if (it != kMemberNames.end()) return it->first;
  engine::log::Error(
      "Core", "The passed in string: [{}] is not an ENUM and you are trying to parse it. Use TryParse instead.", name);
  return Language::Unknown;
}

}  // namespace foundation
