/*
 * Cuts the framed part out of a material's picture and pairs two such cuts as the faces of a
 * domino mesh.
 */
#include "board/tile_material.hpp"

namespace board {

engine::SpriteFrame TileMaterial::Frame() const {
  engine::SpriteFrame frame = mainTexture;
  const glm::vec2 span = mainTexture.uvMax - mainTexture.uvMin;
  // The offset counts up from the bottom; frames count rows from the top.
  const glm::vec2 topLeft{mainTextureOffset.x, 1 - mainTextureOffset.y - mainTextureScale.y};
  // Offset (0.5, 0.25) with scale (0.25, 0.5) has its top at 1 - 0.25 - 0.5 = 0.25, so a whole
  // picture is cut from (0.5, 0.25) to (0.75, 0.75).
  frame.uvMin = mainTexture.uvMin + span * topLeft;
  frame.uvMax = frame.uvMin + span * mainTextureScale;
  frame.size = mainTexture.size * mainTextureScale;
  frame.border = glm::vec4(0);
  return frame;
}

engine::MeshMaterial MeshFaces(const TileMaterial& top, const TileMaterial& bottom) {
  engine::MeshMaterial faces;
  faces.slots[0] = bottom.Frame();
  faces.slots[1] = top.Frame();
  faces.tint = top.color;
  faces.occlusion = top.occlusionStrength;
  return faces;
}

}  // namespace board
