#include "events/jigsaw/jigsaw_cut.hpp"

#include <algorithm>
#include <cmath>

namespace events {
namespace {

// A tab is a round knob whose middle stands a little past the edge; a blank is the same circle
// taken out of the neighbour, so the two fit.
constexpr float kKnobOffset = 0.1f;
constexpr float kKnobRadius = 0.17f;

float BoxDistance(glm::vec2 p) {
  const glm::vec2 d = glm::abs(p - glm::vec2(0.5f)) - glm::vec2(0.5f);
  return glm::length(glm::max(d, glm::vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

// The signed distance of a point of the cell's space, (0, 0) its top-left corner and (1, 1) its
// bottom-right one, from the piece's outline: negative inside.
float PieceDistance(const PieceEdges& edges, glm::vec2 p) {
  float distance = BoxDistance(p);
  struct Side {
    PieceSide side;
    glm::vec2 middle, outward;
  };
  const Side sides[] = {{edges.top, {0.5f, 0}, {0, -1}},
                        {edges.right, {1, 0.5f}, {1, 0}},
                        {edges.bottom, {0.5f, 1}, {0, 1}},
                        {edges.left, {0, 0.5f}, {-1, 0}}};
  for (const auto& s : sides) {
    if (s.side == PieceSide::Flat) continue;
    const float towards = s.side == PieceSide::Tab ? 1.0f : -1.0f;
    const float knob = glm::length(p - (s.middle + s.outward * kKnobOffset * towards)) - kKnobRadius;
    distance = s.side == PieceSide::Tab ? std::min(distance, knob) : std::max(distance, -knob);
  }
  return distance;
}

int Key(const PieceEdges& e) {
  auto digit = [](PieceSide side) { return static_cast<int>(side) + 1; };
  return ((digit(e.top) * 3 + digit(e.right)) * 3 + digit(e.bottom)) * 3 + digit(e.left);
}

}  // namespace

PieceEdges EdgesOf(int piece, int pieces, int columns) {
  const int row = piece / columns;
  const int column = piece % columns;
  // The piece on the left of an inner upright edge has the tab when its row and column add up to
  // an even number; above an inner level edge, when they add up to an odd one.
  auto rightOf = [](int r, int c) { return (r + c) % 2 == 0 ? PieceSide::Tab : PieceSide::Blank; };
  auto below = [](int r, int c) { return (r + c) % 2 == 1 ? PieceSide::Tab : PieceSide::Blank; };
  auto opposite = [](PieceSide side) { return static_cast<PieceSide>(-static_cast<int>(side)); };
  PieceEdges edges;
  if (column + 1 < columns && piece + 1 < pieces) edges.right = rightOf(row, column);
  if (column > 0) edges.left = opposite(rightOf(row, column - 1));
  if (piece + columns < pieces) edges.bottom = below(row, column);
  if (row > 0) edges.top = opposite(below(row - 1, column));
  return edges;
}

std::vector<uint8_t> PieceMask(const PieceEdges& edges, int side) {
  std::vector<uint8_t> rgba(static_cast<size_t>(side) * static_cast<size_t>(side) * 4);
  const float span = 1 + 2 * kTabReach;
  const float texel = span / static_cast<float>(side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const glm::vec2 p{(static_cast<float>(x) + 0.5f) * texel - kTabReach,
                        (static_cast<float>(y) + 0.5f) * texel - kTabReach};
      // One texel of soft edge keeps the outline smooth at any size it is drawn.
      const float cover = std::clamp(0.5f - PieceDistance(edges, p) / texel, 0.0f, 1.0f);
      const auto value = static_cast<uint8_t>(std::lround(cover * 255));
      std::fill_n(rgba.begin() + (static_cast<ptrdiff_t>(y) * side + x) * 4, 4, value);
    }
  }
  return rgba;
}

engine::SpriteFrame PieceMasks::Of(const PieceEdges& edges) {
  const int key = Key(edges);
  if (auto found = made_.find(key); found != made_.end()) return found->second;
  if (!page_) page_ = textures_.AddPage();
  constexpr int kPerRow = engine::TextureStore::kPageSize / kSide;
  // Each of four edges is flat, a tab or a blank: 81 shapes at most, which one page holds.
  static_assert(kPerRow * kPerRow >= 81);
  const int cell = static_cast<int>(made_.size());
  const glm::ivec2 corner{cell % kPerRow * kSide, cell / kPerRow * kSide};
  const auto mask = PieceMask(edges, kSide);
  textures_.Write(*page_, corner.x, corner.y, kSide, kSide, mask.data());
  const float page = engine::TextureStore::kPageSize;
  // Half a texel in on every side, so that a neighbouring shape never bleeds in.
  const engine::SpriteFrame frame{.page = static_cast<uint16_t>(*page_),
                                  .uvMin = (glm::vec2(corner) + 0.5f) / page,
                                  .uvMax = (glm::vec2(corner + kSide) - 0.5f) / page,
                                  .size = glm::vec2(kSide)};
  made_.emplace(key, frame);
  return frame;
}

}  // namespace events
