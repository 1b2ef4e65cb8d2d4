// Meshes kept on the processor side; the renderer uploads each once. A vertex names the material
// slot it samples (0 or 1) and how much of the baked cavity shading it carries.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/scene/math.hpp"

namespace engine {

struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 0, -1};
  glm::vec2 uv{0};  // within the slot's picture, 0 to 1, v downwards
  float slot = 0;
  float occlusion = 0;  // 0 open, 1 fully occluded
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  Bounds bounds;  // in the mesh's own space
};

class MeshStore {
 public:
  MeshId Add(MeshData mesh);
  const MeshData& Get(MeshId id) const { return meshes_[id - 1]; }
  size_t Count() const { return meshes_.size(); }

 private:
  std::vector<MeshData> meshes_;
};

}  // namespace engine
