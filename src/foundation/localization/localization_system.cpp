/*
 * Loads one text table per language and answers lookups from the table of the current language.
 * The current language lives in a variable owned elsewhere; this code picks its initial value and
 * watches it, passing real changes on to listeners. A lookup may itself pick a language when the
 * current one has no texts.
 */
#include "foundation/localization/localization_system.hpp"

#include <fstream>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace foundation {
namespace {

constexpr std::string_view kChannel = "Localization";

std::optional<LanguageData::Texts> ReadTexts(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
  // and is rejected by the next check.
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  LanguageData::Texts texts;
  for (const auto& [key, value] : json.items()) {
    // One value that is not a string rejects the whole file, so a language is either loaded
    // completely or left out.
    if (!value.is_string()) return std::nullopt;
    texts.emplace(key, value.get<std::string>());
  }
  return texts;
}

}  // namespace

const std::string* LanguageData::Find(Language language, std::string_view key) const {
  auto texts = texts_.find(language);
  if (texts == texts_.end()) return nullptr;
  auto found = texts->second.find(std::string(key));
  return found == texts->second.end() ? nullptr : &found->second;
}

LanguageData LoadLanguageData(const std::filesystem::path& folder) {
  LanguageData data;
  for (Language language : kLanguages) {
    auto file = folder / (std::string(LanguageName(language)) + ".json");
    if (auto texts = ReadTexts(file)) {
      data.Set(language, std::move(*texts));
    } else {
      engine::log::Error(kChannel, "Could not read the texts of {} from {}", LanguageName(language), file.string());
    }
  }
  return data;
}

std::filesystem::path DefaultTextFolder() {
  std::filesystem::path base;
  // SDL may return null, which leaves the path relative to the working directory. Otherwise the
  // buffer belongs to the caller and must be freed with SDL_free.
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  return base / "assets" / "data" / "texts";
}

LocalizationSystem::LocalizationSystem(LanguageVariable& currentLanguage, LanguageData data,
                                       const platform::SystemLocale& system, std::optional<Language> forced)
    : current_(currentLanguage),
      data_(std::move(data)),
      system_(system),
      forced_(forced),
      announced_(currentLanguage.Value()),
      watch_(current_.Subscribe([this] { Announce(); })) {}

// The forced language wins even when `force` is set, provided its texts were loaded. Otherwise a
// current language with texts is kept unless `force` is set. A device code "es" gives Spanish if
// that table loaded, and English if not.
void LocalizationSystem::ChooseInitialLanguage(bool force) {
  Language chosen = CurrentLanguage();
  if (forced_ && data_.ContainsLanguage(*forced_)) {
    chosen = *forced_;
  } else if (force || !data_.ContainsLanguage(chosen)) {
    auto device = ParseLanguage(system_.LanguageCode());
    chosen = device && data_.ContainsLanguage(*device) ? *device : Language::English;
  }
  if (chosen != CurrentLanguage()) SetLanguage(chosen);
}

std::string LocalizationSystem::Localize(std::string_view key, TextCase textCase,
                                         std::span<const TextArgument> arguments) {
  // This can write the language variable, so a lookup made before any choice settles the language
  // as a side effect.
  if (!data_.ContainsLanguage(CurrentLanguage())) ChooseInitialLanguage(true);
  const std::string* text = data_.Find(CurrentLanguage(), key);
  // A missing key doesn't try English; only an entry that exists but is empty does.
  if (!text) return std::string(key);
  if (text->empty()) text = data_.Find(Language::English, key);
  if (!text || text->empty()) return std::string(key);
  // Escapes are expanded before the arguments go in, so backslashes inside an argument stay as
  // they are. Case comes last and therefore covers the arguments too.
  std::string result = ExpandEscapes(*text);
  if (!arguments.empty()) result = FillPlaceholders(result, arguments);
  return ApplyTextCase(result, textCase);
}

void LocalizationSystem::Announce() {
  // Notifications that leave the language as last announced are dropped, including a switch away
  // and back before this runs.
  if (CurrentLanguage() == announced_) return;
  // Updated before the listeners run, so a nested call compares against the new language.
  announced_ = CurrentLanguage();
  languageChanged.Invoke(announced_);
}

}  // namespace foundation
