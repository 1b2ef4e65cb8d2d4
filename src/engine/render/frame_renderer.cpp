/*
 * Runs a frame in a fixed sequence: the list is emptied, refilled from the tree and sorted before
 * the renderer reads it.
 */
#include "engine/render/frame_renderer.hpp"

#include "engine/render/graphic.hpp"
#include "engine/scene/camera.hpp"

namespace engine {

void FrameRenderer::Render(Node& root, const Camera& camera, TextureStore& textures, MeshStore& meshes, Color clear) {
  list_.Clear();
  DrawContext context{list_, textures, meshes, camera};
  CollectDrawList(root, context);
  list_.Sort();
  // The view applies first, then the projection.
  renderer_.Draw(list_, textures, meshes, camera.Projection() * camera.View(), clear);
}

}  // namespace engine
