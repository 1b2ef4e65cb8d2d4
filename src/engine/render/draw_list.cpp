/*
 * Collects a frame's drawing as items that point into shared vertex and index arrays. Each adding
 * method appends an item stamped with the current order and a running sequence number, and
 * triangle items also record where their ranges start. Sort then arranges the items alone; the
 * arrays stay put, so the recorded ranges remain valid. Clear empties the list for the next frame
 * and sets the order back to 0.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Alpha is clamped before it multiplies the colour, so an alpha above 1 cannot brighten it. Red
// lands in the lowest byte: (1, 0.5, 0, 0.5) gives 128, 64, 0 and 128, packed as 0x80004080.
uint32_t PackColor(Color c) {
  auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  float a = std::clamp(c.a, 0.0f, 1.0f);
  return channel(c.r * a) | (channel(c.g * a) << 8) | (channel(c.b * a) << 16) | (channel(a) << 24);
}

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
  order_ = 0;
}

// The returned reference holds only until the next item is added, since the vector may then move
// its items.
DrawList::Item& DrawList::NewItem(Kind kind) {
  Item& item = items_.emplace_back();
  item.kind = kind;
  item.order = order_;
  item.sequence = static_cast<uint32_t>(items_.size() - 1);
  return item;
}

// Vertices left over after the last full four are dropped. 20000 quads become two items, of 16384
// and 3616 quads.
void DrawList::AddQuads(std::span<const Vertex> vertices, Blend blend) {
  // An item's indices are 16 bits, so a long run of quads becomes several items.
  constexpr size_t kMaxQuads = 65536 / 4;
  size_t quads = vertices.size() / 4;
  for (size_t start = 0; start < quads; start += kMaxQuads) {
    size_t count = std::min(kMaxQuads, quads - start);
    Item& item = NewItem(Kind::Triangles);
    item.blend = blend;
    item.firstVertex = static_cast<uint32_t>(vertices_.size());
    item.vertexCount = static_cast<uint32_t>(count * 4);
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    item.indexCount = static_cast<uint32_t>(count * 6);
    auto first = vertices.begin() + static_cast<long>(start * 4);
    vertices_.insert(vertices_.end(), first, first + static_cast<long>(count * 4));
    for (size_t q = 0; q < count; ++q) {
      // Indices count from the item's own first vertex, so they restart at 0 in each item; the
      // last quad of a full item ends at 65535.
      auto base = static_cast<uint16_t>(q * 4);
      for (uint16_t i : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<uint16_t>(base + i));
    }
  }
}

// The indices are copied as given, so they too must count from the first of these vertices, not
// from the start of the list.
void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, Blend blend) {
  if (vertices.empty() || indices.empty()) return;
  Item& item = NewItem(Kind::Triangles);
  item.blend = blend;
  item.firstVertex = static_cast<uint32_t>(vertices_.size());
  item.vertexCount = static_cast<uint32_t>(vertices.size());
  item.firstIndex = static_cast<uint32_t>(indices_.size());
  item.indexCount = static_cast<uint32_t>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::AddMesh(MeshId mesh, const glm::mat4& world, const MeshMaterial& material) {
  Item& item = NewItem(Kind::Mesh);
  item.mesh = mesh;
  item.world = world;
  item.material = material;
}

void DrawList::PushClip(glm::vec4 screenRect) { NewItem(Kind::PushClip).clip = screenRect; }
void DrawList::PopClip() { NewItem(Kind::PopClip); }

void DrawList::PushMask(std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
  AddTriangles(vertices, indices);
  items_.back().kind = Kind::PushMask;
}

void DrawList::PopMask() { NewItem(Kind::PopMask); }

void DrawList::Sort() {
  // The sequence is unique, so the result is fully determined although the sort itself is not
  // stable. It also keeps a clip or mask around the items added between its push and pop in the
  // same order.
  std::ranges::sort(items_, [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  // In an order that holds only lit meshes the depth test decides what is seen, so the meshes are
  // grouped by mesh and each group is drawn as one instanced call.
  for (auto first = items_.begin(); first != items_.end();) {
    auto last = std::find_if(first, items_.end(), [&](const Item& item) { return item.order != first->order; });
    // One sprite, clip or mask in the order keeps the whole run in adding order. Otherwise meshes
    // 2, 1, 2 become 1, 2, 2.
    if (std::all_of(first, last, [](const Item& item) { return item.kind == Kind::Mesh; })) {
      std::sort(first, last, [](const Item& a, const Item& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.sequence < b.sequence;
      });
    }
    first = last;
  }
}

}  // namespace engine
