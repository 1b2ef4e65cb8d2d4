// The game's look as a kit. Every screen builds its controls from these pieces, placed in canvas
// units, so that a new popup is a dozen lines and the whole game reads as one design.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/image.hpp"
#include "engine/render/mesh_store.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/label.hpp"
#include "engine/text/text_system.hpp"
#include "foundation/localization/localizer.hpp"
#include "widgets/palette.hpp"

namespace widgets {

// What the widgets are made with, handed to every screen.
// The meshes of a domino, made once: its body and the brass pin at the middle of its face.
struct DominoModel {
  engine::MeshId body = 0;
  engine::MeshId pin = 0;

  static DominoModel Make(engine::MeshStore& meshes);
};

struct Kit {
  engine::TextSystem& text;
  engine::TextureStore& textures;
  DominoModel domino;
  // Labels made with a key show its text in the current language, again whenever it changes.
  const foundation::Localizer* localizer = nullptr;
  engine::Event<foundation::Language>* languageChanged = nullptr;
};

// Where a widget sits: the point `anchor` of the parent's rectangle (0 to 1, y up), moved by
// `position` canvas units; its own `pivot` lands there. A stretched place fills the parent less the
// insets (left, bottom, right, top).
struct Place {
  glm::vec2 anchor{0.5f};
  glm::vec2 position{0};
  glm::vec2 size{100};
  glm::vec2 pivot{0.5f};
  bool stretch = false;
  glm::vec4 insets{0};

  static Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, position, size, anchor}; }
  static Place Centre(glm::vec2 position, glm::vec2 size) { return {{0.5f, 0.5f}, position, size}; }
  static Place Fill(glm::vec4 insets = glm::vec4(0)) { return {.stretch = true, .insets = insets}; }
};

// An empty node at a place.
engine::Node& Add(engine::Node& parent, std::string name, const Place& place);
// Moves an existing node to a place.
void Put(engine::Node& node, const Place& place);

// A picture at a place; a picture with slice borders is nine-sliced.
engine::Image& Picture(engine::Node& parent, std::string name, const engine::SpriteFrame& frame, const Place& place,
                       engine::Color tint = engine::Color::White());

// A picture at its own size.
engine::Image& Picture(engine::Node& parent, std::string name, const engine::SpriteFrame& frame, glm::vec2 anchor,
                       glm::vec2 position);

// A full-size colour fill, such as the dim behind a popup.
engine::Image& Fill(engine::TextureStore& textures, engine::Node& parent, std::string name, engine::Color color);

}  // namespace widgets
