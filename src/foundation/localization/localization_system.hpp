// The game's texts by language and key, and the current language: the one the player chose, or on
// first start the device's when the game speaks it (English otherwise), or the one the --language
// option forces. Labels listen to `languageChanged` to show their texts again.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/core/event.hpp"
#include "foundation/localization/language.hpp"
#include "foundation/localization/text_format.hpp"
#include "platform/system_locale.hpp"

namespace foundation {

// Text by (language, key).
class LanguageData {
 public:
  using Texts = std::unordered_map<std::string, std::string>;

  void Set(Language language, Texts texts) { texts_[language] = std::move(texts); }
  bool ContainsLanguage(Language language) const { return texts_.contains(language); }
  const std::string* Find(Language language, std::string_view key) const;
  const std::map<Language, Texts>& All() const { return texts_; }

 private:
  std::map<Language, Texts> texts_;
};

// Reads `<folder>/<language name>.json`, each an object from key to text, for every language. A file
// that is missing or unreadable is logged and its language left out.
LanguageData LoadLanguageData(const std::filesystem::path& folder);
// assets/data/texts beside the program.
std::filesystem::path DefaultTextFolder();

class LocalizationSystem {
 public:
  LocalizationSystem(LanguageVariable& currentLanguage, LanguageData data, const platform::SystemLocale& system,
                     std::optional<Language> forced = std::nullopt);

  // Once the stored choice has loaded. `force` drops the stored choice for the device's.
  void ChooseInitialLanguage(bool force = false);

  Language CurrentLanguage() const { return current_.Value(); }
  void SetLanguage(Language language) { current_.SetValue(language); }
  bool RightToLeft() const { return IsRightToLeft(CurrentLanguage()); }
  const LanguageData& Data() const { return data_; }

  // The key's text in the current language, English where that entry is empty, the key itself
  // where the key is missing. Logical order throughout: the text renderer joins and orders Arabic.
  std::string Localize(std::string_view key, TextCase textCase = TextCase::AsIs,
                       std::span<const TextArgument> arguments = {});

  // Raised a dispatcher pass after the current language changes.
  engine::Event<Language> languageChanged;

 private:
  void Announce();

  LanguageVariable& current_;
  LanguageData data_;
  const platform::SystemLocale& system_;
  std::optional<Language> forced_;
  Language announced_;
  engine::Subscription watch_;
};

}  // namespace foundation
