// Draws a whole frame of a scene: collects what the tree below a root draws, as the camera sees it,
// sorts it and hands it to the renderer. The list is kept between frames to reuse its memory.
#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Camera;
class Node;

class FrameRenderer {
 public:
  explicit FrameRenderer(Renderer& renderer) : renderer_(renderer) {}

  void Render(Node& root, const Camera& camera, TextureStore& textures, MeshStore& meshes, Color clear);

  const DrawList& List() const { return list_; }

 private:
  Renderer& renderer_;
  DrawList list_;
};

}  // namespace engine
