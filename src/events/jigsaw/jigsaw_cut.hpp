// How the jigsaw's picture is cut: a grid of pieces whose shared sides interlock, a tab on one side
// of each inner edge and the matching blank on the other, the picture's border left straight. Each
// piece's outline is drawn once into a texture as a mask, the piece's cell in the middle with room
// around it for the tabs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture_store.hpp"

namespace events {

enum class PieceSide : int8_t { Blank = -1, Flat = 0, Tab = 1 };

struct PieceEdges {
  PieceSide top = PieceSide::Flat;
  PieceSide right = PieceSide::Flat;
  PieceSide bottom = PieceSide::Flat;
  PieceSide left = PieceSide::Flat;
  friend bool operator==(const PieceEdges&, const PieceEdges&) = default;
};

// How far a tab reaches past its cell, as a part of the cell: a piece's mask covers its cell grown
// by this much on every side.
inline constexpr float kTabReach = 0.3f;

// The sides of piece `piece` of `pieces`, laid out row by row in `columns` columns.
PieceEdges EdgesOf(int piece, int pieces, int columns);

// The mask of a piece in `side` x `side` texels, RGBA with premultiplied alpha, rows from the top.
std::vector<uint8_t> PieceMask(const PieceEdges& edges, int side);

// The masks of the pieces on one texture page of their own, each shape drawn the first time it is
// asked for.
class PieceMasks {
 public:
  static constexpr int kSide = 192;

  explicit PieceMasks(engine::TextureStore& textures) : textures_(textures) {}
  engine::SpriteFrame Of(const PieceEdges& edges);

 private:
  engine::TextureStore& textures_;
  std::optional<int> page_;
  std::map<int, engine::SpriteFrame> made_;
};

}  // namespace events
