// Draws one mesh of the store at its node's transform with a material: the 3D tiles use it.
#pragma once

#include "engine/render/graphic.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class MeshRenderer : public Graphic {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshId id, const MeshMaterial& meshMaterial) : mesh(id), material(meshMaterial) {}

  MeshId mesh = 0;
  MeshMaterial material;

  // The box that the mesh fills in world space.
  Bounds WorldBounds(const MeshStore& meshes) const;

  void Draw(DrawContext& context) override;
};

}  // namespace engine
