// The small text rules of localised strings: numbered placeholders ("{0}", "{1}") filled from
// arguments, the escapes the text sheets use for what a sheet cell cannot hold, and letter case.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace foundation {

// One argument of a localised text: numbers are written as the invariant culture writes them.
struct TextArgument {
  TextArgument(std::string_view value) : text(value) {}
  TextArgument(const char* value) : text(value) {}
  TextArgument(std::string value) : text(std::move(value)) {}
  template <std::integral T>
  TextArgument(T value) : text(fmt::format("{}", value)) {}
  template <std::floating_point T>
  TextArgument(T value) : text(fmt::format("{}", value)) {}

  std::string text;
};

// Fills "{N}" with argument N. A placeholder with no argument, and any other brace, stays as text,
// so a text and its arguments that disagree show the gap instead of failing.
std::string FillPlaceholders(std::string_view text, std::span<const TextArgument> arguments);

// "#COMMA#" becomes "," and a backslash followed by "n" becomes a line break.
std::string ExpandEscapes(std::string_view text);

enum class TextCase {
  AsIs,
  UPPERCASE,
  lowercase,
  Capitalized,
  TitleCase,
  SMART_UPPERCASE,
  smart_lowercase,
  Smart_Capitalized,
  Smart_TitleCase
};

// Case for Latin letters, accented ones included; other scripts have none. The smart forms leave
// markup tags ("<color=#fff>") and placeholders ("{0}") as they are.
std::string ApplyTextCase(std::string_view text, TextCase textCase);

}  // namespace foundation
