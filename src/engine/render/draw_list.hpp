// What a frame draws, collected before any drawing call: sprites and text as textured triangles,
// lit meshes, and clipping. Items keep the order in which they were added within a sorting order;
// lower orders draw first. The renderer turns the list into as few draw calls as it can.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture_store.hpp"
#include "engine/scene/math.hpp"

namespace engine {

// Premultiplied RGBA, 8 bits a channel.
uint32_t PackColor(Color color);

struct Vertex {
  glm::vec3 position{0};  // world space
  glm::vec2 uv{0};
  float page = 0;
  uint32_t color = 0xffffffff;  // premultiplied tint
};

enum class Blend : uint8_t { Premultiplied, Additive };

using MeshId = uint32_t;

// How a mesh is drawn: each vertex names one of two slots, and each slot takes a picture (a face of
// a domino, say). Lighting, tint and a fade apply to the whole mesh.
struct MeshMaterial {
  SpriteFrame slots[2];
  Color tint = Color::White();
  float occlusion = 0;  // darkens the baked cavities of the mesh by this much, 0 to 1
  bool lit = true;
};

class DrawList {
 public:
  enum class Kind : uint8_t { Triangles, Mesh, PushClip, PopClip, PushMask, PopMask };

  struct Item {
    Kind kind;
    Blend blend = Blend::Premultiplied;
    int order = 0;
    uint32_t sequence = 0;  // position in the order of adding, for a stable sort
    // Triangles: a range of the list's vertices and indices.
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // Mesh.
    MeshId mesh = 0;
    glm::mat4 world{1};
    MeshMaterial material;
    // Clip: a rectangle in screen pixels from the top left (x, y, width, height).
    glm::vec4 clip{0};
  };

  void Clear();

  void SetOrder(int order) { order_ = order; }
  int Order() const { return order_; }

  // Quads: four vertices each, in the order top-left, top-right, bottom-right, bottom-left.
  void AddQuads(std::span<const Vertex> vertices, Blend blend = Blend::Premultiplied);
  void AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                    Blend blend = Blend::Premultiplied);
  void AddMesh(MeshId mesh, const glm::mat4& world, const MeshMaterial& material);
  void PushClip(glm::vec4 screenRect);
  void PopClip();
  // Everything added between these is drawn only where the mask's triangles (added with it) cover.
  void PushMask(std::span<const Vertex> vertices, std::span<const uint16_t> indices);
  void PopMask();

  // Items in drawing order.
  void Sort();

  const std::vector<Item>& Items() const { return items_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint16_t>& Indices() const { return indices_; }

 private:
  Item& NewItem(Kind kind);

  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  int order_ = 0;
};

}  // namespace engine
