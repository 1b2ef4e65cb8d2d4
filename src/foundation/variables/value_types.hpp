// Value types of our own that stored variables hold: the language of the texts, an integer of any
// size kept as its decimal digits, and an integer kept masked in memory so that a memory scanner
// does not find the plain number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The languages the game knows; the first is what an unknown name reads as.
enum class SystemLanguage : uint8_t { English, Spanish, Portuguese, Arabic };

std::string_view LanguageName(SystemLanguage language);
std::optional<SystemLanguage> LanguageFromName(std::string_view name);

// An integer of any size: an optional minus sign and decimal digits without leading zeros.
class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(int64_t value);  // NOLINT(google-explicit-constructor): a small number is a big one
  // None when the text is not an integer in decimal.
  static std::optional<BigInteger> Parse(std::string_view text);

  const std::string& ToString() const { return digits_; }
  friend bool operator==(const BigInteger&, const BigInteger&) = default;

 private:
  std::string digits_ = "0";
};

// An integer held as its value masked by a per-instance random word.
class ObscuredInt {
 public:
  ObscuredInt(int value = 0);  // NOLINT(google-explicit-constructor): used as the plain number
  ObscuredInt(const ObscuredInt& other) : ObscuredInt(other.Get()) {}
  ObscuredInt& operator=(const ObscuredInt& other) {
    Set(other.Get());
    return *this;
  }

  int Get() const { return static_cast<int>(masked_ ^ mask_); }
  void Set(int value) { masked_ = static_cast<uint32_t>(value) ^ mask_; }
  operator int() const { return Get(); }  // NOLINT(google-explicit-constructor)

 private:
  uint32_t mask_;
  uint32_t masked_ = 0;
};

}  // namespace foundation
