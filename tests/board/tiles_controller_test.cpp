/*
 * Drives the tiles controller on a whole board: making the views, playing and refusing tiles,
 * laying out the boneyard, offering a choice of ends, zooming and clearing. BoardWorld holds the
 * scene, the deck, both hands and the controller. A test usually takes values, deals them to a
 * hand, calls the controller and then runs frames until the movement has ended. Rules and views
 * meet in the value: the controller finds the one view that belongs to it, and the tests read
 * positions from that view.
 */
#include <gtest/gtest.h>

#include "board_world.hpp"
#include "engine/scene/math.hpp"

namespace board {
namespace {

using testing::BoardWorld;
using EDirection = rules::EDirection;

class TilesControllerTest : public ::testing::Test {
 protected:
  // The value must still have a view, so this is not to be called after Clear.
  Tile& View(const rules::TileRef& value) { return *world.tiles->TileOf(*value); }
  glm::vec3 At(const rules::TileRef& value) { return View(value).GetNode().WorldPosition(); }

  // Declared before the world, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  engine::Engine engine{7};
  BoardWorld world{engine, {1080, 1920}};
};

TEST_F(TilesControllerTest, InitMakesTwentyEightFaceDownTilesAtTheBoneyard) {
  const auto tiles = world.tiles->DebugGetTiles();
  ASSERT_EQ(tiles.size(), 28u);
  const glm::vec3 spawn = world.tiles->BoneyardCurrentPos() + DominoesTilesController::kSpawnOffset;
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]->Value(), world.deck.GetTiles()[i]) << "one view per value, in deck order";
    EXPECT_LT(glm::distance(tiles[i]->GetNode().WorldPosition(), spawn), 1e-4f);
    const glm::vec3 face = tiles[i]->GetNode().WorldRotation() * glm::vec3(0, 1, 0);
    EXPECT_GT(face.z, 0.99f) << "face away from the camera";
  }
  // The table at rest: default zoom, with the moving parent exactly on the table area. Clear has
  // to come back to this state.
  EXPECT_EQ(world.scene->tableZoomParent.LocalScale(), DominoesTilesController::defaultZoomFactor);
  EXPECT_LT(glm::distance(world.scene->tableMoveParent.WorldPosition(), world.scene->tableRect.WorldPosition()), 1e-4f);
  EXPECT_FALSE(world.scene->boneyardPos.ActiveSelf());
}

TEST_F(TilesControllerTest, CheckMovePlacesOnlyThePlayableTilesOfTheHuman) {
  // After 3-5 is laid the open ends are 3 and 5. The 5-1 fits, the 2-2 fits neither end, and the
  // 3-1 would fit but is in the bot's hand.
  auto first = world.Take(3, 5), fits = world.Take(5, 1), misses = world.Take(2, 2), bots = world.Take(3, 1);
  world.Deal(world.human, {first, fits, misses});
  world.Deal(world.bot, {bots});
  ASSERT_TRUE(world.tiles->CheckMove(first));
  struct Case {
    rules::TileRef tile;
    bool placed;
    size_t handAfter;
  };
  // The order matters: both refusals must leave two tiles in the human's hand, and only then does
  // the fitting tile take it down to one and change an open end.
  for (const auto& [tile, placed, handAfter] : {Case{bots, false, 2}, Case{misses, false, 2}, Case{fits, true, 1}}) {
    const glm::vec3 before = At(tile);
    EXPECT_EQ(world.tiles->CheckMove(tile), placed);
    EXPECT_EQ(world.human.tiles.size(), handAfter);
    EXPECT_EQ(std::ranges::find(world.tiles->Table().TilesOnTable(), tile) != world.tiles->Table().TilesOnTable().end(),
              placed);
    if (placed) EXPECT_FALSE(View(tile).Draggable());
    if (tile == bots) EXPECT_EQ(At(tile), before) << "a bot's tile never moves";
  }
  // Two frames in, the shake is still under way, so the tile is off the holder's height.
  world.Frames(2);
  EXPECT_NE(At(misses).y, world.scene->playerHolder.WorldPosition().y) << "the refused tile shakes";
}

TEST_F(TilesControllerTest, ARefusedDragSnapsBackToItsSlot) {
  auto first = world.Take(6, 6), misses = world.Take(1, 2);
  world.Deal(world.human, {first, misses});
  world.Frames(40);
  ASSERT_TRUE(world.tiles->CheckMove(first));
  world.Frames(40);
  Tile& tile = View(misses);
  // Read after the hand has had 40 frames to settle, so this is the resting place to which the
  // tile must return.
  const glm::vec3 slot = At(misses);
  tile.OnPointerDown(world.camera->WorldToScreen(slot));
  tile.OnDrag(world.camera->WorldToScreen({0, 0, 0}));
  tile.OnDrag(world.camera->WorldToScreen({0.2f, 0.5f, 0}));
  // Makes sure that the tile really left its slot; otherwise the check for its return would prove
  // nothing.
  ASSERT_GT(glm::distance(At(misses), slot), 1.0f);
  // The finger is never lifted: the refusal alone has to end in the tile going home.
  EXPECT_FALSE(world.tiles->CheckMove(misses));
  world.Frames(30);
  EXPECT_LT(glm::distance(glm::vec2(At(misses)), glm::vec2(slot)), 0.05f);
}

TEST_F(TilesControllerTest, GetTilesFindsAValueInEitherOrientation) {
  for (auto [left, right] : {std::pair{3, 5}, std::pair{5, 3}}) {
    // GetTiles takes the tile out of the deck it is given, so each orientation needs a full one.
    // Both requests must find the single 3-5 tile and leave 28 - 1 = 27.
    rules::Deck deck(engine.GetRandom());
    deck.InitDeck();
    const auto got = world.tiles->GetTiles(deck, {rules::MakeTile(left, right)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0]->HasEndsOf(rules::TileValue(rules::ETiles::Three, rules::ETiles::Five)));
    EXPECT_EQ(deck.TilesInDeckCount(), 27);
    EXPECT_EQ(std::ranges::find(deck.GetTiles(), got[0]), deck.GetTiles().end());
  }
}

TEST_F(TilesControllerTest, ClearEmptiesTheBoardAndReturnsZoomAndPan) {
  world.Deal(world.human, {world.Take(0, 1), world.Take(0, 2)});
  world.Deal(world.bot, {world.Take(1, 1)});
  world.LayTable(6);
  ASSERT_LT(world.scene->tableZoomParent.LocalScale().x, 1.5f + 1e-4f);
  world.tiles->Clear();
  // Zoom and pan may travel back over several frames, so they are compared only after 20, within a
  // tolerance.
  world.Frames(20);
  EXPECT_TRUE(world.tiles->DebugGetTiles().empty());
  EXPECT_TRUE(world.human.tiles.empty());
  EXPECT_TRUE(world.bot.tiles.empty());
  EXPECT_EQ(world.tiles->Table().TilesOnTableCount(), 0);
  EXPECT_EQ(world.scene->tableParent.ChildCount(), 0u);
  EXPECT_EQ(world.scene->playerHolder.ChildCount(), 0u);
  EXPECT_LT(glm::distance(world.scene->tableZoomParent.LocalScale(), DominoesTilesController::defaultZoomFactor),
            1e-4f);
  EXPECT_LT(glm::distance(world.scene->tableMoveParent.WorldPosition(), world.scene->tableRect.WorldPosition()), 1e-4f);
}

TEST_F(TilesControllerTest, BoneyardSlotsAtOnceAndTweenedAndATiltThatDoesNotGrow) {
  world.Deal(world.human, world.deck.DrawTilesFromDeck(7));
  world.Deal(world.bot, world.deck.DrawTilesFromDeck(7));
  // Two hands of seven leave 14 of the 28 tiles, and this one makes 15, so the rows are uneven.
  // The tile leaves the hand last, because the two calls before that still read it from there.
  world.tiles->ReturnToTilesParent(world.human.tiles.back());
  world.deck.AddTileToDeck(world.human.tiles.back());
  world.human.tiles.pop_back();
  const auto& values = world.deck.GetTiles();
  ASSERT_EQ(values.size(), 15u);
  struct Case {
    bool first;
    float x0, upperY, x14;
  };
  // The tiles stand 125 apart, so the last x is the first plus 7 * 125: -380 gives 495 and -375
  // gives 500. The third case repeats the first, so a tilt added on each sort would show up as a
  // wrong rotation.
  for (auto [first, x0, upperY, x14] :
       {Case{true, -380, 150, 495}, Case{false, -375, 160, 500}, Case{true, -380, 150, 495}}) {
    world.tiles->SortTileOnBoneyard(world.deck, first);
    world.Frames(40);
    for (size_t i = 0; i < values.size(); ++i) {
      const glm::vec3 p = View(values[i]).GetNode().LocalPosition();
      // Indices 0 to 6 fill the upper row and 7 to 14 the lower one, each starting at column 0.
      // Index 14 is therefore column 7.
      const float column = static_cast<float>(i < 7 ? i : i - 7);
      EXPECT_NEAR(p.x, x0 + 125 * column, 1e-3f) << i;
      EXPECT_NEAR(p.y, i < 7 ? upperY : -105, 1e-3f) << i;
      EXPECT_NEAR(p.z, -55, 1e-3f);
    }
    EXPECT_NEAR(View(values[14]).GetNode().LocalPosition().x, x14, 1e-3f);
    EXPECT_NEAR(View(values[0]).GetNode().LocalScale().x, 57.5f, 1e-3f);
    const glm::quat tilt = engine::QuatFromEuler({-100, 0, 180});
    EXPECT_GT(std::abs(glm::dot(View(values[0]).GetNode().LocalRotation(), tilt)), 0.9999f) << "set, never added again";
  }
}

TEST_F(TilesControllerTest, BoneyardShowsEachOpenValueOnceAndLocksForTheBot) {
  auto first = world.Take(3, 3);
  world.Deal(world.human, {first});
  // A lone 3-3 leaves 3 open on both sides, yet only one icon may show it.
  world.tiles->CheckMove(first);
  for (bool playerTurn : {true, false}) {
    world.Run(world.tiles->ShowBoneyard(playerTurn, world.deck.GetTiles(), {}));
    const auto& icons = world.scene->boneyardMatch;
    EXPECT_TRUE(icons[1]->GetNode().ActiveSelf());
    EXPECT_EQ(icons[1]->Value(), 3);
    for (size_t d : {0u, 2u, 3u}) EXPECT_FALSE(icons[d]->GetNode().ActiveSelf()) << d;
    EXPECT_EQ(View(world.deck.GetTiles()[0]).PrefabHandler().LockedIconShown(), !playerTurn);
    world.Frames(20);
    EXPECT_NEAR(world.scene->boneyardPos.WorldPosition().x, 0, 1e-3f);
  }
  world.tiles->HideBoneyard();
  world.Frames(30);
  EXPECT_FALSE(world.scene->boneyardPos.ActiveSelf());
  // Belonging to the boneyard does not depend on its being shown: the tile still counts after
  // hiding.
  EXPECT_TRUE(world.tiles->CheckIfTileIsInBoneyard(world.deck.GetTiles()[0]));
  EXPECT_FALSE(world.tiles->CheckIfTileIsInBoneyard(first));
}

TEST_F(TilesControllerTest, PickerOnlyWhenMoreThanOneEndTakesTheTile) {
  std::vector<std::vector<TilePicker>> shown;
  world.tiles->OnPickerShow = [&](const std::vector<TilePicker>& p) { shown.push_back(p); };
  auto a = world.Take(2, 3), b = world.Take(3, 4), c = world.Take(2, 6), d = world.Take(6, 6), e = world.Take(4, 2);
  world.Deal(world.human, {a, b, c, d, e});
  world.tiles->CheckMove(a);
  EXPECT_FALSE(world.tiles->HandleTilePicker(b, true)) << "one tile on the table";
  world.tiles->CheckMove(b);
  EXPECT_FALSE(world.tiles->HandleTilePicker(d, true)) << "fits nowhere";
  EXPECT_FALSE(world.tiles->HandleTilePicker(c, true)) << "fits one end";
  // The open ends are 2 and 4, and 4-2 fits both. Joined at the 4 it leaves 2 and 2, joined at the
  // 2 it leaves 4 and 4. The ends are equal either way, but which number they show has to be read
  // from the table.
  world.tiles->CheckMove(e);
  const int end = rules::Pips(world.tiles->Table().GetMatch(EDirection::East));
  ASSERT_EQ(end, rules::Pips(world.tiles->Table().GetMatch(EDirection::West)));
  // The double of that number is still free and fits at both ends, so a choice must be offered.
  const auto both = world.Take(end, end);
  world.Deal(world.human, {both});
  ASSERT_TRUE(world.tiles->HandleTilePicker(both, true));
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 2u);
  EXPECT_EQ(shown[0][0].Direction, EDirection::East);
  EXPECT_EQ(shown[0][1].Direction, EDirection::West);
  EXPECT_TRUE(shown[0][0].ShowDefault);
  // The picker goes on running during these frames, but nothing moves, so the listener must not be
  // called a second time.
  world.Frames(30);
  EXPECT_EQ(shown.size(), 1u) << "told again only when the closest end changes";
  world.tiles->KillPickerHandle();
  EXPECT_FALSE(world.tiles->PickerRunning());
}

TEST_F(TilesControllerTest, ZoomToFitKeepsEveryTileInsideTheTable) {
  world.LayTable(20);
  ASSERT_GE(world.tiles->Table().TilesOnTableCount(), 18);
  // The fit is run to its end six times, so that the bounds below are taken from a settled table.
  for (int i = 0; i < 6; ++i) world.Run(world.tiles->CenterAndZoomOutTable({}, 0.4f));
  // The table area is the markers' box grown by the margin they keep.
  const auto& rect = world.scene->tableRect;
  const float margin = kTableEdgeMargin / engine::ui::kCanvasUnitsPerWorld;
  for (const auto& value : world.tiles->Table().TilesOnTable()) {
    const engine::Bounds b = View(value).GetBounds();
    // The children of the table rect mark its edges in the order top, bottom, left, right.
    EXPECT_GE(b.min.x, rect.Child(2).WorldPosition().x - margin);
    EXPECT_LE(b.max.x, rect.Child(3).WorldPosition().x + margin);
    EXPECT_LE(b.max.y, rect.Child(0).WorldPosition().y + margin);
    EXPECT_GE(b.min.y, rect.Child(1).WorldPosition().y - margin);
  }
  EXPECT_LT(world.scene->tableZoomParent.LocalScale().x, 1.5f);
}

}  // namespace
}  // namespace board
