/*
 * Gives each mesh a vertex array with its own vertex and index buffers, while one instance buffer
 * serves them all. Draw looks the mesh up, uploading what is missing, refills the instance buffer
 * and issues a single instanced call. The vertex arrays remember the instance buffer by name, so
 * new contents reach them without setting up the attributes again.
 */
#include "engine/render/gl/mesh_cache.hpp"

#include <cstddef>

#include "engine/render/gl/program.hpp"

namespace engine::gl {

namespace {

// With a buffer bound, OpenGL takes the pointer argument as a byte offset into it.
void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Reads from whichever array buffer is bound at the call. A divisor of 0 advances per vertex, 1
// per instance.
void FloatAttribute(GLuint location, GLint components, GLsizei stride, size_t offset, GLuint divisor = 0) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, Offset(offset));
  glVertexAttribDivisor(location, divisor);
}

}  // namespace

MeshCache::MeshCache() { glGenBuffers(1, &instances_); }

MeshCache::~MeshCache() {
  for (auto& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteBuffers(1, &instances_);
}

void MeshCache::Draw(const MeshStore& store, MeshId id, std::span<const MeshInstance> instances) {
  // Ids start at 1 and 0 names no mesh; the bounds check also keeps the lookup in Get within its
  // vector.
  if (id == 0 || id > store.Count() || instances.empty()) return;
  const Uploaded& mesh = Get(store, id);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Replaces the whole storage on each call, so the buffer holds just this call's instances,
  // starting at offset 0.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
  glBindVertexArray(mesh.vao);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
}

// Uploads every mesh the store has gained, not just the one asked for, so that position id - 1
// always matches: id 3 is found at index 2. The reference lasts until a later upload grows the
// vector.
const MeshCache::Uploaded& MeshCache::Get(const MeshStore& store, MeshId id) {
  // The store only grows and its meshes never change, so each id is uploaded once.
  while (meshes_.size() < store.Count()) meshes_.push_back(Upload(store.Get(static_cast<MeshId>(meshes_.size() + 1))));
  return meshes_[id - 1];
}

MeshCache::Uploaded MeshCache::Upload(const MeshData& mesh) {
  Uploaded out;
  out.indexCount = static_cast<GLsizei>(mesh.indices.size());
  glGenVertexArrays(1, &out.vao);
  glBindVertexArray(out.vao);
  glGenBuffers(1, &out.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, out.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(MeshVertex));
  FloatAttribute(attribute::kPosition, 3, kStride, offsetof(MeshVertex, position));
  FloatAttribute(attribute::kNormal, 3, kStride, offsetof(MeshVertex, normal));
  FloatAttribute(attribute::kMeshUv, 2, kStride, offsetof(MeshVertex, uv));
  FloatAttribute(attribute::kSlot, 1, kStride, offsetof(MeshVertex, slot));
  FloatAttribute(attribute::kOcclusion, 1, kStride, offsetof(MeshVertex, occlusion));
  // From here the attributes read the shared instance buffer; those set above keep the mesh's own
  // vertices.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  constexpr auto kInstance = static_cast<GLsizei>(sizeof(MeshInstance));
  // A matrix attribute fills four locations, one a column: column 2 goes to location 7, 32 bytes
  // into the model.
  for (GLuint column = 0; column < 4; ++column) {
    FloatAttribute(attribute::kModel + column, 4, kInstance, offsetof(MeshInstance, model) + column * sizeof(glm::vec4),
                   1);
  }
  FloatAttribute(attribute::kFrame0, 4, kInstance, offsetof(MeshInstance, frame0), 1);
  FloatAttribute(attribute::kFrame1, 4, kInstance, offsetof(MeshInstance, frame1), 1);
  FloatAttribute(attribute::kTint, 4, kInstance, offsetof(MeshInstance, tint), 1);
  FloatAttribute(attribute::kParams, 4, kInstance, offsetof(MeshInstance, params), 1);
  glGenBuffers(1, &out.indices);
  // The index buffer binding is stored in the vertex array, so it must be made while that array is
  // still bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return out;
}

}  // namespace engine::gl
