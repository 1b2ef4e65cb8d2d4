// How the jigsaw's picture is cut: every inner side a tab facing its neighbour's blank, the border
// straight, the masks drawn in that shape, and each shape drawn once.
#include <gtest/gtest.h>

#include "events/jigsaw/jigsaw_cut.hpp"

namespace events {
namespace {

// Checks the cut of a picture into jigsaw pieces, from the sides each piece gets to the mask drawn
// for them and the page that mask is stored on. This helper turns a tab into the blank that fits
// it by changing the sign of the enum value, so the two must be opposite numbers and Flat must be
// 0. The grid test uses it to compare the sides two neighbours share, the mask test samples single
// points of one shape, and the last test watches where shapes land in the texture store.
PieceSide Opposite(PieceSide side) { return static_cast<PieceSide>(-static_cast<int>(side)); }

TEST(JigsawCut, NeighboursInterlockAndTheBorderIsStraight) {
  struct Grid {
    int pieces, columns;
  };
  // Square grids, and grids whose last row is short.
  for (const Grid g : {Grid{2, 2}, Grid{4, 2}, Grid{9, 3}, Grid{10, 4}, Grid{5, 3}, Grid{16, 4}}) {
    SCOPED_TRACE(::testing::Message() << g.pieces << " pieces in " << g.columns << " columns");
    for (int i = 0; i < g.pieces; ++i) {
      SCOPED_TRACE(i);
      const auto e = EdgesOf(i, g.pieces, g.columns);
      const int column = i % g.columns;
      // The second condition matters in a short last row: with 10 pieces in 4 columns, piece 9
      // stands in column 1 and still has no right neighbour.
      const bool right = column + 1 < g.columns && i + 1 < g.pieces;
      // With 5 pieces in 3 columns, piece 2 would have piece 5 below it, which does not exist, so
      // its bottom is straight although it is in the first row.
      const bool below = i + g.columns < g.pieces;
      if (right) {
        EXPECT_NE(e.right, PieceSide::Flat);
        EXPECT_EQ(EdgesOf(i + 1, g.pieces, g.columns).left, Opposite(e.right));
      } else {
        EXPECT_EQ(e.right, PieceSide::Flat);
      }
      if (below) {
        EXPECT_NE(e.bottom, PieceSide::Flat);
        EXPECT_EQ(EdgesOf(i + g.columns, g.pieces, g.columns).top, Opposite(e.bottom));
      } else {
        EXPECT_EQ(e.bottom, PieceSide::Flat);
      }
      // Only the outer left and top sides are checked here. The inner ones were compared from the
      // neighbour that owns the right or bottom side.
      if (column == 0) EXPECT_EQ(e.left, PieceSide::Flat);
      if (i < g.columns) EXPECT_EQ(e.top, PieceSide::Flat);
    }
  }
}

TEST(JigsawCut, AMaskCoversItsCellAndItsTabsAndLeavesItsBlanksOpen) {
  constexpr int kSide = 160;
  const PieceEdges edges{
      .top = PieceSide::Flat, .right = PieceSide::Tab, .bottom = PieceSide::Blank, .left = PieceSide::Flat};
  const auto mask = PieceMask(edges, kSide);
  ASSERT_EQ(mask.size(), size_t{kSide} * kSide * 4);
  // A point of the cell's space, (0, 0) its top-left corner, to the texel's alpha.
  auto alpha = [&](float u, float v) {
    const float span = 1 + 2 * kTabReach;
    const int x = static_cast<int>((u + kTabReach) / span * kSide);
    const int y = static_cast<int>((v + kTabReach) / span * kSide);
    // Four bytes a texel, row by row, with alpha as the last.
    const size_t at = (static_cast<size_t>(y) * kSide + x) * 4;
    EXPECT_EQ(mask[at], mask[at + 3]) << "white with its alpha premultiplied";
    return mask[at + 3];
  };
  EXPECT_EQ(alpha(0.5f, 0.5f), 255) << "the middle of the cell";
  EXPECT_EQ(alpha(1.15f, 0.5f), 255) << "the tab past the right side";
  EXPECT_EQ(alpha(0.5f, 0.9f), 0) << "the blank in the bottom side";
  EXPECT_EQ(alpha(0.2f, 0.9f), 255) << "the bottom side beside its blank";
  EXPECT_EQ(alpha(0.5f, -0.15f), 0) << "nothing past the straight top";
  EXPECT_EQ(alpha(-0.15f, 0.5f), 0) << "nor past the straight left";
  EXPECT_EQ(alpha(1.15f, 0.1f), 0) << "the tab is a knob, not the whole side";
  EXPECT_EQ(mask[3], 0) << "the texture's corner";
}

TEST(JigsawCut, EachShapeIsDrawnOnceOnAPageOfItsOwn) {
  engine::TextureStore textures;
  PieceMasks masks(textures);
  const PieceEdges a{.right = PieceSide::Tab};
  const PieceEdges b{.right = PieceSide::Blank};
  const auto first = masks.Of(a);
  // Counted after the first shape, since that one may bring in the page. A repeated shape must
  // return the same place, and a new shape another place on the same page.
  const int pages = textures.PageCount();
  const auto again = masks.Of(a);
  const auto other = masks.Of(b);
  EXPECT_EQ(textures.PageCount(), pages) << "one page for every shape";
  EXPECT_EQ(again.uvMin, first.uvMin);
  EXPECT_NE(other.uvMin, first.uvMin);
  EXPECT_EQ(other.page, first.page);
  for (const auto& frame : {first, other}) {
    EXPECT_GT(frame.uvMax.x, frame.uvMin.x);
    EXPECT_LE(frame.uvMax.x, 1);
    EXPECT_TRUE(frame.Valid());
  }
}

}  // namespace
}  // namespace events
