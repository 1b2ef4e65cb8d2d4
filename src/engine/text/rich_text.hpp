// Text with its styling per character, as layout reads it. Rich text comes from markup with a few
// tags: <color=#RRGGBB>, <b> for the black weight, <size=N> in canvas units, and <sprite=NAME> (or
// <sprite name="NAME">) for an inline picture. Plain text reads no tags, so what a player types
// always shows as typed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture_store.hpp"
#include "engine/scene/math.hpp"

namespace engine {

// Finds the picture for a sprite tag's name; nothing for a name it does not know.
using SpriteResolver = std::function<std::optional<SpriteFrame>(std::string_view name)>;

// Stands in the text for an inline picture: shaping treats it as a neutral character.
inline constexpr char32_t kSpriteCharacter = 0xfffc;

struct CharStyle {
  std::optional<Color> color;  // the label's colour when unset
  float size = 0;              // the label's size when 0
  int16_t sprite = -1;         // index into StyledText::sprites
  bool bold = false;
  friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

struct StyledText {
  std::u32string text;  // the visible characters, hard line breaks as '\n'
  std::vector<CharStyle> styles;
  // Resolved pictures of the sprite tags; an unknown name is kept as an invalid frame, drawn as
  // nothing.
  std::vector<SpriteFrame> sprites;
};

// Reads markup. Anything that is not a well-formed known tag stays as text, and the two characters
// "\n" are a line break, as localised texts write one.
StyledText ParseRichText(std::string_view markup, const SpriteResolver& resolve);
StyledText PlainText(std::string_view text);

}  // namespace engine
