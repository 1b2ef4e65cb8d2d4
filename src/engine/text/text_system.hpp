// What every label shares: the fonts, the glyph cache in the engine's texture pages, and the app's
// way of finding the pictures that sprite tags name. The app makes one and hands it to its labels.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/render/texture_store.hpp"
#include "engine/text/font_library.hpp"
#include "engine/text/glyph_cache.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/text_layout.hpp"

namespace engine {

class TextSystem {
 public:
  explicit TextSystem(TextureStore& textures, const std::filesystem::path& fontFolder = FontLibrary::DefaultFolder());
  TextSystem(const TextSystem&) = delete;
  TextSystem& operator=(const TextSystem&) = delete;

  const FontLibrary& Fonts() const { return fonts_; }
  GlyphCache& Glyphs() { return glyphs_; }

  void SetSpriteResolver(SpriteResolver resolver) { resolver_ = std::move(resolver); }
  // Reads markup, its sprite names found through the resolver; a name it does not know is logged
  // the first time only, however many labels show it.
  StyledText Parse(std::string_view markup);

  // The size that a text takes at a width (0: unbounded), for layouts that size themselves to
  // their text.
  glm::vec2 PreferredSize(const StyledText& text, const TextStyle& style, float width) const;

 private:
  std::optional<SpriteFrame> Resolve(std::string_view name);

  FontLibrary fonts_;
  GlyphCache glyphs_;
  SpriteResolver resolver_;
  SpriteResolver resolveAndReport_;
  std::set<std::string, std::less<>> unknownSprites_;
};

}  // namespace engine
