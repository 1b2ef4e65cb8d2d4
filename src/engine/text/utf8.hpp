// Conversion between UTF-8, as texts are stored, and code points, as shaping and line breaking read
// them. Malformed input never fails: each bad byte becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
