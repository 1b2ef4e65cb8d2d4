// Graphic: a component that adds what its node shows to the frame's draw list. The collection walks
// the active tree in order, so later siblings draw over earlier ones within a sorting order.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/render/mesh_store.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Node;

struct DrawContext {
  DrawList& list;
  TextureStore& textures;
  MeshStore& meshes;
  const Camera& camera;
  glm::mat4 world{1};  // of the node being drawn
  float alpha = 1;     // group alpha of the node and its parents
};

class Graphic : public Component {
 public:
  virtual void Draw(DrawContext& context) = 0;
  // Runs after the node's children have drawn: masks and clips end here.
  virtual void AfterChildren(DrawContext& /*context*/) {}

  // A colour that multiplies into what the graphic draws; controls tint their look with it.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

 private:
  Color tint_ = Color::White();
};

// Adds everything that the active subtree of `root` draws, in order.
void CollectDrawList(Node& root, DrawContext& context);

}  // namespace engine
