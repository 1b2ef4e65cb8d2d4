#include "engine/render/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Half the width of the groove's shading on each side of the face's middle.
constexpr float kGrooveHalfWidth = 0.24f;
constexpr float kGrooveDepth = 0.6f;

// Grid coordinates along one axis of a face from -half to +half: denser in the roundings, plain in
// the flat middle, with extra lines where `cuts` ask (the groove).
std::vector<float> AxisSteps(float half, float radius, int segments, std::vector<float> cuts = {}) {
  std::vector<float> steps;
  for (int k = 0; k <= segments; ++k) {
    float bend = radius * std::cos(static_cast<float>(k) / static_cast<float>(segments) * 1.5707964f);
    steps.push_back(-(half - radius) - bend);
    steps.push_back(half - radius + bend);
  }
  for (float cut : cuts) {
    if (cut > -half && cut < half) steps.push_back(cut);
  }
  std::ranges::sort(steps);
  auto [first, last] = std::ranges::unique(steps, [](float a, float b) { return std::abs(a - b) < 1e-5f; });
  steps.erase(first, last);
  return steps;
}

struct Face {
  glm::vec3 normal, u, v;  // the face's outward axis and the two axes its grid runs along
};

// Where one face of a die takes its picture: column and row of its cell in a picture of three cells
// across and two down.
struct Cell {
  int column = 0;
  int row = 0;
};

class BoxBuilder {
 public:
  BoxBuilder(glm::vec3 size, float radius, int segments) : half_(size * 0.5f), radius_(radius), segments_(segments) {}
  // A die's faces: no groove, and each face spans a cell of one picture.
  void UseCells() { cells_ = true; }
  void SetCell(Cell cell) { cell_ = cell; }

  // A grid over part of one face: `uRange` and `vRange` limit it, in the face's axes.
  void AddGrid(const Face& face, glm::vec2 uRange, glm::vec2 vRange, int slot) {
    float uHalf = glm::dot(glm::abs(face.u), half_), vHalf = glm::dot(glm::abs(face.v), half_);
    auto inRange = [](std::vector<float> steps, glm::vec2 range) {
      std::erase_if(steps, [&](float s) { return s < range.x - 1e-5f || s > range.y + 1e-5f; });
      return steps;
    };
    std::vector<float> us = inRange(AxisSteps(uHalf, radius_, segments_), uRange);
    std::vector<float> vs = inRange(AxisSteps(vHalf, radius_, segments_, Cuts(face)), vRange);
    auto base = static_cast<uint16_t>(mesh_.vertices.size());
    for (float v : vs) {
      for (float u : us) mesh_.vertices.push_back(Shape(face, u, v, slot));
    }
    auto columns = static_cast<uint16_t>(us.size());
    for (uint16_t row = 0; row + 1 < vs.size(); ++row) {
      for (uint16_t col = 0; col + 1 < columns; ++col) {
        auto a = static_cast<uint16_t>(base + row * columns + col);
        auto b = static_cast<uint16_t>(a + columns);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                                                   static_cast<uint16_t>(b + 1)});
      }
    }
  }

  MeshData Take() { return std::move(mesh_); }

 private:
  bool IsTop(const Face& face) const { return !cells_ && face.normal.y > 0.5f; }
  std::vector<float> Cuts(const Face& face) const {
    if (!IsTop(face)) return {};
    return {-kGrooveHalfWidth, -kGrooveHalfWidth * 0.4f, 0, kGrooveHalfWidth * 0.4f, kGrooveHalfWidth};
  }

  // A point of the flat box pulled onto the rounded one: the nearest point of the inner box, moved
  // out by the radius along the way to the flat point.
  MeshVertex Shape(const Face& face, float u, float v, int slot) const {
    glm::vec3 flat = face.normal * half_ + face.u * u + face.v * v;
    glm::vec3 inner = glm::clamp(flat, -(half_ - radius_), half_ - radius_);
    glm::vec3 out = flat - inner;
    glm::vec3 normal = glm::length(out) > 1e-6f ? glm::normalize(out) : face.normal;
    MeshVertex vertex;
    vertex.position = inner + normal * radius_;
    vertex.normal = normal;
    vertex.slot = static_cast<float>(slot);
    vertex.uv = kPlainUv;
    if (cells_) {
      // The whole flat face spans the cell, so the rounded edges take its margin.
      glm::vec2 within{glm::dot(flat, face.u) / (2 * glm::dot(glm::abs(face.u), half_)) + 0.5f,
                       glm::dot(flat, face.v) / (2 * glm::dot(glm::abs(face.v), half_)) + 0.5f};
      vertex.uv = {(static_cast<float>(cell_.column) + within.x) / 3, (static_cast<float>(cell_.row) + within.y) / 2};
    } else if (IsTop(face)) {
      // Seen face on with +z down, -x is to the right; each half spans one picture.
      float top = slot == 0 ? -half_.z : 0;
      vertex.uv = {(half_.x - flat.x) / (2 * half_.x), (flat.z - top) / half_.z};
      vertex.occlusion = kGrooveDepth * std::max(0.0f, 1 - std::abs(flat.z) / kGrooveHalfWidth);
    }
    return vertex;
  }

  glm::vec3 half_;
  float radius_;
  int segments_;
  bool cells_ = false;
  Cell cell_;
  MeshData mesh_;
};

}  // namespace

MeshData MakeRoundedBox(glm::vec3 size, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min({size.x, size.y, size.z}) * 0.5f);
  segments = std::clamp(segments, 1, 16);
  BoxBuilder builder(size, radius, segments);
  constexpr float kAll = 1e9f;
  glm::vec2 whole{-kAll, kAll};
  // The face is two grids, one a picture, so the seam between the halves has a vertex for each.
  builder.AddGrid({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, whole, {-kAll, 0}, 0);
  builder.AddGrid({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, whole, {0, kAll}, 1);
  builder.AddGrid({{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, whole, whole, 0);
  builder.AddGrid({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, whole, whole, 0);
  builder.AddGrid({{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, whole, whole, 0);
  builder.AddGrid({{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, whole, whole, 0);
  builder.AddGrid({{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, whole, whole, 0);
  MeshData mesh = builder.Take();
  mesh.bounds = {-size * 0.5f, size * 0.5f};
  return mesh;
}

MeshData MakeRoundedCube(float size, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, size * 0.5f);
  BoxBuilder builder(glm::vec3(size), radius, std::clamp(segments, 1, 16));
  builder.UseCells();
  constexpr float kAll = 1e9f;
  glm::vec2 whole{-kAll, kAll};
  // Opposite faces add up to seven, as on any die. Each face's u runs to the right and v down as
  // the face is seen from outside, with up towards +y or, for the top and bottom, towards +z.
  const std::pair<Face, Cell> faces[] = {
      {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {0, 0}},    // 1
      {{{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}, {1, 0}},   // 2, towards the camera
      {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}, {2, 0}},    // 3
      {{{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {0, 1}},  // 4
      {{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}, {1, 1}},   // 5
      {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {2, 1}},    // 6
  };
  for (const auto& [face, cell] : faces) {
    builder.SetCell(cell);
    builder.AddGrid(face, whole, whole, 0);
  }
  MeshData mesh = builder.Take();
  mesh.bounds = {glm::vec3(-size * 0.5f), glm::vec3(size * 0.5f)};
  return mesh;
}

}  // namespace engine
