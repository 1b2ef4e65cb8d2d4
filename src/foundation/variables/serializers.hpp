// The stored text forms of single values. Numbers are written with a point and read with a point or
// a comma, so a change of the device's number format loses nothing; booleans are "True" and
// "False"; dates are month/day/year hours:minutes:seconds whatever the device's format; records are
// JSON. A serializer whose text is unreadable either gives a fixed value (numbers, booleans) or
// throws, and the variable then logs and keeps its default.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/math.hpp"
#include "foundation/variables/value_types.hpp"
#include "foundation/variables/variable.hpp"
#include "platform/wall_clock.hpp"

namespace foundation {

using Text = std::optional<std::string>;

struct IntSerializer {
  static std::string Serialize(int value);
  static int Deserialize(const Text& text);  // unreadable: 0
};

struct LongSerializer {
  static std::string Serialize(int64_t value);
  static int64_t Deserialize(const Text& text);  // unreadable: 0
};

struct BoolSerializer {
  static std::string Serialize(bool value);
  static bool Deserialize(const Text& text);  // unreadable: false
};

struct FloatSerializer {
  static std::string Serialize(float value);
  static float Deserialize(const Text& text);  // unreadable: 0
};

struct DoubleSerializer {
  static std::string Serialize(double value);
  static double Deserialize(const Text& text);  // unreadable: 0
};

struct StringSerializer {
  static std::string Serialize(const std::optional<std::string>& value) { return value.value_or(std::string()); }
  static std::optional<std::string> Deserialize(const Text& text) { return text; }
};

// "MM/dd/yyyy HH:mm:ss"; a text that is not such a date, or names a day that does not exist, throws.
struct DateTimeSerializer {
  static std::string Serialize(const platform::CalendarTime& value);
  static platform::CalendarTime Deserialize(const Text& text);
};

// The member's name; an unknown name is logged and reads as the first member.
// "#RRGGBB" without alpha; reading takes an alpha pair when one follows. A text of the wrong length
// or with a digit that is not hexadecimal throws.
struct ColorSerializer {
  static std::string Serialize(const engine::Color& value);
  static engine::Color Deserialize(const Text& text);
};

struct BigIntegerSerializer {
  static std::string Serialize(const BigInteger& value) { return value.ToString(); }
  static BigInteger Deserialize(const Text& text);  // unreadable: 0
};

// Stored as the plain number: masking is for memory only.
struct ObscuredIntSerializer {
  static std::string Serialize(const ObscuredInt& value) { return IntSerializer::Serialize(value.Get()); }
  static ObscuredInt Deserialize(const Text& text) { return IntSerializer::Deserialize(text); }
};

// A record with JSON conversions (to_json and from_json, as NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// makes them). Keys missing from the text keep the record's own defaults; an unreadable or missing
// text throws, so the variable keeps its default rather than a blank record.
template <typename T>
struct JsonSerializer {
  static std::string Serialize(const T& value) { return nlohmann::json(value).dump(); }
  static T Deserialize(const Text& text) {
    if (!text) throw std::invalid_argument("no text");
    auto json = nlohmann::json::parse(*text);  // throws on text that is not JSON
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    return json.get<T>();
  }
};

using IntVariable = Variable<int, IntSerializer>;
using LongVariable = Variable<int64_t, LongSerializer>;
using BoolVariable = Variable<bool, BoolSerializer>;
using FloatVariable = Variable<float, FloatSerializer>;
using DoubleVariable = Variable<double, DoubleSerializer>;
using StringVariable = Variable<std::optional<std::string>, StringSerializer>;
using UserIdVariable = StringVariable;
using DateTimeVariable = Variable<platform::CalendarTime, DateTimeSerializer>;
using ColorVariable = Variable<engine::Color, ColorSerializer>;
using BigIntegerVariable = Variable<BigInteger, BigIntegerSerializer>;
using ObscuredIntVariable = Variable<ObscuredInt, ObscuredIntSerializer>;
template <typename Record>
using RecordVariable = Variable<Record, JsonSerializer<Record>>;

}  // namespace foundation
