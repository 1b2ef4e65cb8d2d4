// A material as the board uses it: a picture with an offset and scale into it (so that one face
// atlas serves seven pip faces), a colour, and an occlusion map with its strength. Tiles, the lock,
// the shadow and the table are dressed with these; themes build them.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/render/texture_store.hpp"

namespace board {

struct TileMaterial {
  std::string name;
  engine::SpriteFrame mainTexture;
  // Into the main texture, v upwards from its bottom edge: (0, 0) and (1, 1) show it whole.
  glm::vec2 mainTextureOffset{0};
  glm::vec2 mainTextureScale{1};
  engine::Color color = engine::Color::White();
  engine::SpriteFrame occlusionMap;
  float occlusionStrength = 1;

  // The part of the main texture that the offset and scale frame.
  engine::SpriteFrame Frame() const;
};

using MaterialList = std::vector<TileMaterial>;

// What a tile mesh draws with: [bottom, top] as the mesh's two slots, the colour of the top material.
engine::MeshMaterial MeshFaces(const TileMaterial& top, const TileMaterial& bottom);

}  // namespace board
