// Strict readings of remote texts: a text that is not what its key holds throws, so it can be
// logged with its key and left out, instead of turning into a zero.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace foundation::remote_text {

bool ReadBool(std::string_view text);              // "true" or "false" in any case
int ReadInt(std::string_view text);                // a whole number within 32 bits
float ReadFloat(std::string_view text);            // a finite number within a float's range
nlohmann::json ReadObject(std::string_view text);  // a JSON object

// Why a remote text does not fit a key whose default is a plain value like `model`, or none when it
// fits. Texts of records are left to their variables, which know how each one fails.
std::optional<std::string> Mismatch(std::string_view text, const nlohmann::json& model);

// The reading of a non-empty remote text as a value of type T.
template <typename T>
T Read(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>)
    return ReadBool(text);
  else if constexpr (std::is_same_v<T, int>)
    return ReadInt(text);
  else if constexpr (std::is_same_v<T, float>)
    return ReadFloat(text);
  else
    return ReadObject(text).get<T>();
}

}  // namespace foundation::remote_text
