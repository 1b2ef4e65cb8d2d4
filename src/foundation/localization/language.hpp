// The languages the game is written in, how they are named (file names, the --language option,
// the device's ISO codes) and the stored variable of the player's choice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/variables/variable.hpp"

namespace foundation {

// Stored as these numbers; Unknown is the value before any choice.
enum class Language : int { Arabic = 1, English = 10, Portuguese = 28, Spanish = 34, Unknown = 42 };

inline constexpr std::array kLanguages = {Language::English, Language::Spanish, Language::Portuguese, Language::Arabic};

// "english", "spanish", "portuguese", "arabic": the name of its text file.
std::string_view LanguageName(Language language);
// A name as LanguageName gives it, or an ISO code ("pt"), in any case.
std::optional<Language> ParseLanguage(std::string_view name);
bool IsRightToLeft(Language language);

// Stored as the member's name ("English"); a name that is none reads as Unknown, with an error line.
struct LanguageSerializer {
  static std::string Serialize(Language value);
  static Language Deserialize(const std::optional<std::string>& text);
};

using LanguageVariable = Variable<Language, LanguageSerializer>;

}  // namespace foundation
