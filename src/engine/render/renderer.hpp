// Draws a sorted DrawList with OpenGL ES 3.0 into the window or into an offscreen, multisampled
// frame. Sprites and text of any page batch into one call; runs of the same mesh draw instanced.
// A higher sorting order always lies above a lower one, meshes included: the depth buffer starts
// afresh for each order that draws a mesh. Needs a current GL ES 3 context with depth and stencil.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/render/mesh_store.hpp"
#include "engine/render/texture_store.hpp"

namespace engine {

class Renderer {
 public:
  enum class Target { Screen, Offscreen };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Where the following frames go and their size in pixels. Offscreen frames have 4x multisampling
  // and are resolved at the end of each frame.
  void SetTarget(Target target, glm::ivec2 size);
  glm::ivec2 Size() const { return size_; }

  // Clip rectangles of the list are in pixels of the target, from its top left.
  void Draw(const DrawList& list, TextureStore& textures, const MeshStore& meshes, const glm::mat4& viewProjection,
            Color clear);

  int LastDrawCalls() const { return drawCalls_; }

  // The last frame as RGBA8, rows from the top.
  std::vector<uint8_t> ReadPixels() const;
  // Writes the last frame as a PNG; false, with a logged reason, if it cannot.
  bool SavePng(const std::string& path) const;

 private:
  struct Gl;
  class Frame;

  std::unique_ptr<Gl> gl_;
  Target target_ = Target::Screen;
  glm::ivec2 size_{1, 1};
  int drawCalls_ = 0;
};

}  // namespace engine
