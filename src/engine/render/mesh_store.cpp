/*
 * Appends meshes and computes their bounds; an id is the index plus one, so 0 can mean no mesh.
 */
#include "engine/render/mesh_store.hpp"

namespace engine {

MeshId MeshStore::Add(MeshData mesh) {
  if (!mesh.vertices.empty()) {
    mesh.bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
    for (const auto& v : mesh.vertices) mesh.bounds.Encapsulate(v.position);
  }
  meshes_.push_back(std::move(mesh));
  return static_cast<MeshId>(meshes_.size());
}

}  // namespace engine
