/*
 * Backs the value types with lookups and conversions. BigInteger keeps one spelling per number,
 * because its equality compares digits; ObscuredInt draws its mask from a generator state shared
 * by all instances.
 */
#include "foundation/variables/value_types.hpp"

#include <array>
#include <random>

namespace foundation {
namespace {

// The order must match SystemLanguage: its values index this table, and a found index is cast back
// to the enum.
constexpr std::array<std::string_view, 4> kLanguageNames = {"English", "Spanish", "Portuguese", "Arabic"};

// A fresh mask per value, from a generator seeded once: masking hides the number, it is no cipher.
uint32_t FreshMask() {
  static uint32_t state = std::random_device()();
  state = state * 1664525u + 1013904223u;
  return state;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) { return kLanguageNames.at(static_cast<size_t>(language)); }

std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
  for (size_t i = 0; i < kLanguageNames.size(); ++i) {
    if (kLanguageNames[i] == name) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

BigInteger::BigInteger(int64_t value) : digits_(std::to_string(value)) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  bool negative = !text.empty() && (text[0] == '-' || text[0] == '+') ? text[0] == '-' : false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // At least one digit stays: "007" becomes "7" and "000" becomes "0".
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  BigInteger result;
  // "-0" loses its sign, so it equals zero.
  result.digits_ = (negative && text != "0" ? "-" : "") + std::string(text);
  return result;
}

// The mask must be in place before Set, which combines the value with it.
ObscuredInt::ObscuredInt(int value) : mask_(FreshMask()) { Set(value); }

}  // namespace foundation
