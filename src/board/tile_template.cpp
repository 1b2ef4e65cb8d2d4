/*
 * Builds a tile as a child node with collider, visuals and behaviour; both public functions go
 * through one builder and differ only in the golden flag and the default name.
 */
#include "board/tile_template.hpp"

namespace board {
namespace {

Tile& Make(engine::Node& parent, const TileKit& kit, std::string name, bool golden) {
  auto& node = parent.AddChild(std::move(name));
  node.SetLocalScale(Tile::SCALE);
  node.SetLocalEuler(Tile::DirectionRotation.at(Tile::EDirection::North));
  auto& collider = node.Add<engine::BoxCollider>();
  collider.box = {-widgets::kDominoSize * 0.5f, widgets::kDominoSize * 0.5f};
  // The visual half is added first because the tile behaviour takes a reference to it.
  auto& prefab = node.Add<TilePrefabHandler>(kit.domino, kit.random, golden);
  return node.Add<Tile>(prefab, kit.hintHighlightEnabled, kit.random);
}

}  // namespace

Tile& MakeTile(engine::Node& parent, const TileKit& kit, std::string name) {
  return Make(parent, kit, std::move(name), false);
}

Tile& MakeGoldenTile(engine::Node& parent, const TileKit& kit, std::string name) {
  return Make(parent, kit, std::move(name), true);
}

}  // namespace board
