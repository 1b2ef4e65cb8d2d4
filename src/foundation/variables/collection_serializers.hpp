// The stored text forms of collections: arrays as elements each followed by a comma (a comma inside
// an element of an int or text array is kept as "###"), dictionaries and other collections as JSON.
#pragma once

#include <charconv>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/variables/serializers.hpp"

namespace foundation {

struct IntArraySerializer {
  static std::string Serialize(const std::vector<int>& value);
  // Also reads the numbers in square brackets; an unreadable element is 0.
  static std::vector<int> Deserialize(const Text& text);
};

struct StringArraySerializer {
  static std::string Serialize(const std::vector<std::string>& value);
  // Empty elements are dropped.
  static std::vector<std::string> Deserialize(const Text& text);
};

// Commas inside elements are not escaped, so such an element comes back as several.
struct StringListSerializer {
  static std::string Serialize(const std::vector<std::string>& value);
  static std::vector<std::string> Deserialize(const Text& text);
};

// A JSON object from key to value; integer keys are written as their decimal text. A missing text
// is unreadable, as with every JSON form.
template <typename K, typename V>
struct DictionarySerializer {
  static std::string Serialize(const std::map<K, V>& value) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, entry] : value) json[KeyText(key)] = entry;
    return json.dump();
  }
  static std::map<K, V> Deserialize(const Text& text) {
    if (!text) throw std::invalid_argument("no text");
    auto json = nlohmann::json::parse(*text);
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    std::map<K, V> value;
    for (const auto& [key, entry] : json.items()) value.emplace(KeyOf(key), entry.template get<V>());
    return value;
  }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (std::is_integral_v<K>)
      return std::to_string(key);
    else
      return key;
  }
  static K KeyOf(const std::string& text) {
    if constexpr (std::is_integral_v<K>) {
      K key{};
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
      if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not an integer key");
      return key;
    } else {
      return text;
    }
  }
};

// Any value nlohmann's JSON reads and writes: records, sets, arrays, maps of strings.
template <typename T>
struct JsonFullSerializer {
  static std::string Serialize(const T& value) { return nlohmann::json(value).dump(); }
  static T Deserialize(const Text& text) {
    if (!text) throw std::invalid_argument("no text");
    return nlohmann::json::parse(*text).get<T>();
  }
};

// An int array with its appending and membership helpers.
class IntArrayVariable : public Variable<std::vector<int>, IntArraySerializer> {
 public:
  using Variable::Variable;
  // Assigns a new array one longer, so it is a change like any assignment.
  void Add(int element);
  bool Contains(int element) const;
};

class StringArrayVariable : public Variable<std::vector<std::string>, StringArraySerializer> {
 public:
  using Variable::Variable;
  void Add(std::string element);
  void Clear() { SetValue({}); }
  bool Contains(std::string_view element) const;
};

template <typename K, typename V>
class DictionaryVariable : public Variable<std::map<K, V>, DictionarySerializer<K, V>> {
 public:
  using Variable<std::map<K, V>, DictionarySerializer<K, V>>::Variable;
  // After editing the dictionary in place: assigns it again so it is saved and its callbacks queued.
  void UpdateValue() { this->SetValue(this->Value()); }
};

using ListStringVariable = Variable<std::vector<std::string>, StringListSerializer>;
using DictionaryVariableLongInt = DictionaryVariable<int64_t, int>;
template <typename T>
using JsonFullVariable = Variable<T, JsonFullSerializer<T>>;

}  // namespace foundation
