// The board's part of the match screen, built in code: the felt, the table area and the three
// parents that pan, zoom and hold the line of play, the pinch objects of touch input above them,
// the boneyard panel with its tiles' parent and open-end icons, and the two hands' holders.
#pragma once

#include <array>

#include "board/boneyard_match.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/node.hpp"
#include "widgets/kit.hpp"

namespace board {

struct BoardScene {
  engine::Node& tableParent;
  engine::Node& tableZoomParent;
  engine::Node& tableMoveParent;
  engine::Node& pinchZoomObj;
  engine::Node& pinchMoveObj;
  // Its children 0 to 3 mark the top, bottom, left and right edges.
  engine::Node& tableRect;
  // Follows the boneyard panel root and stays active while the panel is closed.
  engine::Node& tilesParent;
  engine::Node& boneyardPos;
  // The hands' own nodes (their local scale x scales the row) and, under each, the holder of its tiles.
  engine::Node& playerHand;
  engine::Node& playerHolder;
  engine::Node& botHand;
  engine::Node& botHolder;
  // Indexed by direction: North, East, South, West.
  std::array<BoneyardMatch*, 4> boneyardMatch;
  // The table's surface, dressed in the chosen table theme.
  engine::Image& felt;
  engine::Image& feltOverlay;
};

// Scale of the parent of the placed tiles: with the resting zoom a table tile is about 150 canvas
// units long.
inline constexpr float kTableParentScale = 0.7f;
inline constexpr float kHolderScale = 50;
// How far inside the table area its edge markers sit, in canvas units.
inline constexpr float kTableEdgeMargin = 24;
// The bot's row is drawn this much smaller than the human's.
inline constexpr float kBotHandScale = 0.5f;
// Where the boneyard panel waits, off the right edge of the widest canvas, in world units.
inline constexpr float kBoneyardRestX = 9;

// Sorting orders of the tiles, above the board's canvas and below the HUD's: all shadows in one
// batch, the lit tiles in an order of meshes alone (drawn as one instanced call per mesh), and the
// pictures that lie on tiles (locks, glows, marks) over them.
inline constexpr int kTileShadowOrder = 1;
inline constexpr int kTileOrder = 2;
inline constexpr int kTileOverlayOrder = 3;
// The open boneyard panel covers the table: its picture and icons draw over the table's tiles, and
// every tile off the table (in the panel, in flight or in a hand) draws over the panel, its three
// orders raised by this much.
inline constexpr int kBoneyardPanelOrder = 4;
inline constexpr int kOffTableOrders = 4;

// `parent` is a canvas-sized rectangle of the match screen.
BoardScene BuildBoard(widgets::Kit& kit, engine::Node& parent);

}  // namespace board
