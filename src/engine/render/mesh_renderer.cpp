/*
 * Queues one mesh with its node's transform and a faded material.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/scene/node.hpp"

namespace engine {

Bounds MeshRenderer::WorldBounds(const MeshStore& meshes) const {
  // Without a known mesh the box shrinks to the node's position.
  if (mesh == 0 || mesh > meshes.Count()) return {GetNode().WorldPosition(), GetNode().WorldPosition()};
  return TransformBounds(GetNode().WorldMatrix(), meshes.Get(mesh).bounds);
}

void MeshRenderer::Draw(DrawContext& context) {
  if (mesh == 0 || context.alpha <= 0) return;
  // Fading a copy keeps the group alpha from building up in the stored material frame after frame.
  MeshMaterial faded = material;
  faded.tint.a *= context.alpha;
  context.list.AddMesh(mesh, context.world, faded);
}

}  // namespace engine
