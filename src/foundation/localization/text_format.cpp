/*
 * Three single passes over a text, each building a new string. Filling placeholders and expanding
 * escapes copy byte by byte, which is enough because the marks they look for are plain ASCII.
 * Changing case has to decode UTF-8 first, since an accented letter takes more than one byte, and
 * encodes the result again. None of them keeps state between calls.
 */
#include "foundation/localization/text_format.hpp"

#include "engine/text/utf8.hpp"

namespace foundation {
namespace {

// The length of "{N}" at the start of the text with N read into `index`, or 0 when it is no placeholder.
size_t Placeholder(std::string_view text, size_t& index) {
  if (text.size() < 3 || text[0] != '{') return 0;
  size_t end = 1;
  index = 0;
  while (end < text.size() && end < 5 && text[end] >= '0' && text[end] <= '9') index = index * 10 + (text[end++] - '0');
  return end > 1 && end < text.size() && text[end] == '}' ? end + 1 : 0;
}

// Capital and small letters lie 0x20 apart here, so 0xE9 becomes 0xC9. 0xF7 and 0xD7 are the
// division and multiplication signs, and 0xFF is left out because 0xDF is not its capital.
bool IsLatinLower(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7); }
bool IsLatinUpper(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
char32_t Upper(char32_t c) { return IsLatinLower(c) ? c - 0x20 : c; }
char32_t Lower(char32_t c) { return IsLatinUpper(c) ? c + 0x20 : c; }
// Characters from 0x100 on count as letters so that they hold a word together, though `Upper` and
// `Lower` return them unchanged.
bool IsLetter(char32_t c) { return IsLatinLower(c) || IsLatinUpper(c) || c >= 0x100; }

// Relies on the order of the enum: the smart forms must stay together at its end.
bool IsSmart(TextCase textCase) { return textCase >= TextCase::SMART_UPPERCASE; }

// The case of one letter, given whether it starts a word and whether it starts the text.
char32_t CaseOf(char32_t c, TextCase textCase, bool wordStart, bool textStart) {
  switch (textCase) {
    case TextCase::UPPERCASE:
    case TextCase::SMART_UPPERCASE:
      return Upper(c);
    case TextCase::lowercase:
    case TextCase::smart_lowercase:
      return Lower(c);
    case TextCase::Capitalized:
    case TextCase::Smart_Capitalized:
      return textStart ? Upper(c) : Lower(c);
    case TextCase::TitleCase:
    case TextCase::Smart_TitleCase:
      return wordStart ? Upper(c) : Lower(c);
    case TextCase::AsIs:
      break;
  }
  return c;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::span<const TextArgument> arguments) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t index = 0;
    size_t length = Placeholder(text.substr(i), index);
    if (length && index < arguments.size()) {
      // The argument goes straight to the output and is not scanned again, so an argument that
      // itself holds "{0}" shows it literally.
      out += arguments[index].text;
      i += length;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string ExpandEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with("#COMMA#")) {
      out += ',';
      i += 7;
    } else if (text.substr(i).starts_with("\\n")) {
      out += '\n';
      i += 2;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string ApplyTextCase(std::string_view text, TextCase textCase) {
  if (textCase == TextCase::AsIs) return std::string(text);
  std::u32string chars = engine::DecodeUtf8(text);
  bool wordStart = true;
  bool textStart = true;
  char32_t closing = 0;  // of the tag or placeholder being skipped
  for (char32_t& c : chars) {
    if (closing) {
      if (c == closing) closing = 0;
      continue;
    }
    if (IsSmart(textCase) && (c == '<' || c == '{')) {
      closing = c == '<' ? '>' : '}';
      continue;
    }
    bool letter = IsLetter(c);
    if (letter) c = CaseOf(c, textCase, wordStart, textStart);
    // Stays true across digits, spaces and skipped tags, so Capitalized turns "1 coin" into "1
    // Coin".
    textStart = textStart && !letter;
    // The apostrophe doesn't end a word: TitleCase makes "player's" into "Player's", not
    // "Player'S".
    wordStart = !letter && c != '\'';
  }
  return engine::EncodeUtf8(chars);
}

}  // namespace foundation
