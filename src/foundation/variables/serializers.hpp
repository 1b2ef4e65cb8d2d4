// The stored text forms of values. Numbers are written with a point and read with a point or a
// comma, so a change of the device's number format loses nothing; booleans are "True" and "False";
// records are JSON.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/variables/variable.hpp"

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

struct StringSerializer {
  static std::string Serialize(const std::optional<std::string>& value) { return value.value_or(std::string()); }
  static std::optional<std::string> Deserialize(const Text& text) { return text; }
};

// A record with JSON conversions (to_json and from_json, as NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// makes them). Keys missing from the text keep the record's own defaults; an unreadable text throws.
template <typename T>
struct JsonSerializer {
  static std::string Serialize(const T& value) { return nlohmann::json(value).dump(); }
  static T Deserialize(const Text& text) {
    if (!text) return T{};
    auto json = nlohmann::json::parse(*text);  // throws on text that is not JSON
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    return json.get<T>();
  }
};

using IntVariable = Variable<int, IntSerializer>;
using LongVariable = Variable<int64_t, LongSerializer>;
using BoolVariable = Variable<bool, BoolSerializer>;
using FloatVariable = Variable<float, FloatSerializer>;
using StringVariable = Variable<std::optional<std::string>, StringSerializer>;
template <typename Record>
using RecordVariable = Variable<Record, JsonSerializer<Record>>;

}  // namespace foundation
