/*
 * Connects markup parsing to the app's sprite resolver and measures text with a throwaway layout.
 */
#include "engine/text/text_system.hpp"

#include "engine/core/log.hpp"

namespace engine {

// The stored callback captures this, so the object must stay where it was built.
TextSystem::TextSystem(TextureStore& textures, const std::filesystem::path& fontFolder)
    : fonts_(fontFolder),
      glyphs_(textures, fonts_),
      resolveAndReport_([this](std::string_view name) { return Resolve(name); }) {}

StyledText TextSystem::Parse(std::string_view markup) { return ParseRichText(markup, resolveAndReport_); }

std::optional<SpriteFrame> TextSystem::Resolve(std::string_view name) {
  std::optional<SpriteFrame> frame = resolver_ ? resolver_(name) : std::nullopt;
  if (frame && frame->Valid()) return frame;
  // insert reports whether the name is new, which limits the warning to once per name.
  if (unknownSprites_.insert(std::string(name)).second) log::Warning("text", "no sprite named '{}'", name);
  return std::nullopt;
}

glm::vec2 TextSystem::PreferredSize(const StyledText& text, const TextStyle& style, float width) const {
  TextStyle unshrunk = style;
  // Without a minimum size the text is measured at its full size.
  unshrunk.minSize = 0;
  TextLayout layout;
  layout.Build(text, fonts_, unshrunk, {width, 0});
  return layout.BoundsSize();
}

}  // namespace engine
