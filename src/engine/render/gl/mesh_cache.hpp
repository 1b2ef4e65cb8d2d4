// Meshes of the store on the graphics side, each uploaded on first use, and their instanced drawing:
// every instance carries its model matrix, the frames of its two slots, a tint and its shading.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh_store.hpp"

namespace engine::gl {

struct MeshInstance {
  glm::mat4 model{1};
  glm::vec4 frame0{0, 0, 1, 1};  // uv rectangle of slot 0: min, max
  glm::vec4 frame1{0, 0, 1, 1};
  glm::vec4 tint{1};    // premultiplied
  glm::vec4 params{0};  // page of slot 0, page of slot 1, occlusion strength, lit (0 or 1)
};

class MeshCache {
 public:
  MeshCache();
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // One draw call for all the instances.
  void Draw(const MeshStore& store, MeshId id, std::span<const MeshInstance> instances);

 private:
  struct Uploaded {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  const Uploaded& Get(const MeshStore& store, MeshId id);
  Uploaded Upload(const MeshData& mesh);

  std::vector<Uploaded> meshes_;
  GLuint instances_ = 0;
};

}  // namespace engine::gl
