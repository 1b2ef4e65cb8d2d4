#include "foundation/localization/language.hpp"

#include <algorithm>
#include <stdexcept>

namespace foundation {
namespace {

struct Names {
  Language language;
  std::string_view name;
  std::string_view code;
};
constexpr std::array kNames = {Names{Language::English, "english", "en"}, Names{Language::Spanish, "spanish", "es"},
                               Names{Language::Portuguese, "portuguese", "pt"},
                               Names{Language::Arabic, "arabic", "ar"}};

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

std::optional<Language> ParseLanguage(std::string_view name) {
  std::string lower = Lower(name);
  for (const auto& entry : kNames) {
    if (lower == entry.name || lower == entry.code) return entry.language;
  }
  return std::nullopt;
}

bool IsRightToLeft(Language language) { return language == Language::Arabic; }

std::string LanguageSerializer::Serialize(Language value) { return std::to_string(static_cast<int>(value)); }

Language LanguageSerializer::Deserialize(const std::optional<std::string>& text) {
  if (!text || text->empty()) return Language::Unknown;
  size_t used = 0;
  int number = std::stoi(*text, &used);  // throws on text that is no number
  if (used != text->size()) throw std::invalid_argument("not a language number");
  auto language = static_cast<Language>(number);
  bool known = language == Language::Unknown || std::ranges::find(kLanguages, language) != kLanguages.end();
  return known ? language : Language::Unknown;
}

}  // namespace foundation
