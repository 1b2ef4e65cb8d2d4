/*
 * Turns single values into stored text and back. Integers go straight to ParseNumber; floats and
 * doubles pass through ParseReal first, which settles the decimal separator. Failure takes one of
 * two paths: numbers, booleans and BigInteger fall back to zero or false, while dates and colours
 * throw std::invalid_argument, which StoredVariable::SerializedLoad catches to restore the
 * default. Dates are written in the fixed layout that reading then checks by position.
 */
#include "foundation/variables/serializers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace foundation {
namespace {

// Numbers are read as a number parser reads them: blanks around the digits and a leading plus are
// allowed, so "[3, 5]" is 3 and 5.
template <typename N>
N ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of blanks alone find_first_not_of gives npos, which min cuts to the full length; on
  // the empty rest npos + 1 wraps to 0, so the next line removes nothing more.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
  // from_chars takes no leading plus, so it is dropped here; "+-5" keeps its plus and therefore
  // reads as 0, not -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  N value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" gives 0, as does a number out of range for N.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  if constexpr (std::is_floating_point_v<N>) return std::isfinite(value) ? value : 0;
  return value;
}

// Either decimal separator reads, so a text written under another number format loses nothing.
template <typename N>
N ParseReal(const Text& text) {
  if (!text) return 0;
  std::string normal = *text;
  // "1,5" becomes "1.5"; "1,234.5" becomes "1.234.5", where parsing stops at the second point and
  // the result is 0.
  std::ranges::replace(normal, ',', '.');
  return ParseNumber<N>(normal);
}

int ParseField(std::string_view text, size_t at, size_t width) {
  std::string_view field = text.substr(at, width);
  int value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc() || end != field.data() + field.size() || field.size() != width) {
    throw std::invalid_argument("not a date");
  }
  return value;
}

// The caller makes sure that two characters exist at `at`, as no length is checked here. "1G"
// stops after one digit and throws.
uint8_t HexPair(std::string_view text, size_t at) {
  uint8_t value = 0;
  auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
  if (ec != std::errc() || end != text.data() + at + 2) throw std::invalid_argument("not a hexadecimal colour");
  return value;
}

// Clamping first keeps the cast in range; the cast cuts the fraction, so 0.5 gives 127.5 and then
// 127, written 7F.
uint8_t ChannelByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f); }

}  // namespace

std::string IntSerializer::Serialize(int value) { return std::to_string(value); }
int IntSerializer::Deserialize(const Text& text) { return text ? ParseNumber<int>(*text) : 0; }

std::string LongSerializer::Serialize(int64_t value) { return std::to_string(value); }
int64_t LongSerializer::Deserialize(const Text& text) { return text ? ParseNumber<int64_t>(*text) : 0; }

std::string BoolSerializer::Serialize(bool value) { return value ? "True" : "False"; }

bool BoolSerializer::Deserialize(const Text& text) {
  if (!text) return false;
  std::string lower = *text;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "true";
}

// fmt writes the shortest text that reads back as the same float, with a point whatever the
// locale.
std::string FloatSerializer::Serialize(float value) { return fmt::format("{}", value); }
float FloatSerializer::Deserialize(const Text& text) { return ParseReal<float>(text); }

std::string DoubleSerializer::Serialize(double value) { return fmt::format("{}", value); }
double DoubleSerializer::Deserialize(const Text& text) { return ParseReal<double>(text); }

std::string DateTimeSerializer::Serialize(const platform::CalendarTime& value) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", value.month, value.day, value.year, value.hour,
                     value.minute, value.second);
}

platform::CalendarTime DateTimeSerializer::Deserialize(const Text& text) {
  std::string_view t = text ? std::string_view(*text) : std::string_view();
  // Length is tested first, so a missing text stops there and the separators are never looked up
  // past the end.
  if (t.size() != 19 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':' || t[16] != ':') {
    throw std::invalid_argument("not a date");
  }
  platform::CalendarTime read{.year = ParseField(t, 6, 4),
                              .month = ParseField(t, 0, 2),
                              .day = ParseField(t, 3, 2),
                              .hour = ParseField(t, 11, 2),
                              .minute = ParseField(t, 14, 2),
                              .second = ParseField(t, 17, 2)};
  // A day that does not exist (31 April, 25 o'clock) comes back changed from the round trip.
  auto normal = platform::ToCalendar(platform::FromCalendar(read));
  if (normal.year != read.year || normal.month != read.month || normal.day != read.day || normal.hour != read.hour ||
      normal.minute != read.minute || normal.second != read.second) {
    throw std::invalid_argument("not a date");
  }
  return normal;
}

std::string ColorSerializer::Serialize(const engine::Color& value) {
  return fmt::format("#{:02X}{:02X}{:02X}", ChannelByte(value.r), ChannelByte(value.g), ChannelByte(value.b));
}

// "#FF8000" gives red 1, green 128/255 (about 0.502) and blue 0; with no alpha pair the alpha is
// 255, which becomes 1.
engine::Color ColorSerializer::Deserialize(const Text& text) {
  std::string hex = text.value_or(std::string());
  std::erase(hex, '#');
  if (hex.size() < 6) throw std::invalid_argument("not a colour");
  // Seven digits leave half an alpha pair, which is an error like any unreadable digit.
  uint8_t alpha =
      hex.size() >= 7 ? (hex.size() >= 8 ? HexPair(hex, 6) : throw std::invalid_argument("not a colour")) : 255;
  return {HexPair(hex, 0) / 255.0f, HexPair(hex, 2) / 255.0f, HexPair(hex, 4) / 255.0f, alpha / 255.0f};
}

BigInteger BigIntegerSerializer::Deserialize(const Text& text) {
  return text ? BigInteger::Parse(*text).value_or(BigInteger()) : BigInteger();
}

}  // namespace foundation
