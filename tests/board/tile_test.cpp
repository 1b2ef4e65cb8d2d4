/*
 * Checks single tiles on a bare parent: how they are turned, what their values answer, how press,
 * drag and release become callbacks, and how glow, shadow, hint fading and score markers show.
 * Made builds and initialises a tile whose callbacks write into the shared events record, then
 * runs one frame. Pointer positions are world points projected through the fixture's camera, so
 * drag distances read in world units. Where an effect takes time to play, the test runs more
 * frames before it reads the result.
 */
#include <gmock/gmock.h>

#include "board_fixture.hpp"
#include "engine/scene/math.hpp"

namespace board {
namespace {

using testing::BoardTest;
using EDirection = Tile::EDirection;

struct Clicks {
  // The flag that each click callback passed, in order of arrival: false for a tap, true for a
  // drag long enough to count.
  std::vector<bool> clicks;
  int drags = 0, drops = 0;
};

class TileTest : public BoardTest {
 protected:
  // At scale 1 under the parent, offsets between tiles and markers can be compared as plain
  // numbers. The empty last argument is the cancellation token, so nothing interrupts the tasks of
  // a tile made here.
  Tile& Made(int left, int right, glm::vec3 at = {0, 0, 0}) {
    Tile& tile = MakeTile(*parent, kit);
    tile.GetNode().SetLocalScale(1);
    tile.GetNode().SetLocalPosition(at);
    tile.Init(
        *camera, rules::MakeTile(left, right), faces, faded, TileShadowMaterial(), TileLockedMaterial(),
        [this](Tile&, bool dragging) { events.clicks.push_back(dragging); }, [this](Tile&) { ++events.drags; },
        [this](Tile&) { ++events.drops; }, {});
    Frames(1);
    return tile;
  }
  glm::vec2 Screen(glm::vec3 world) const { return camera->WorldToScreen(world); }

  Clicks events;
};

TEST_F(TileTest, EveryDirectionShowsTheFaceWithTheLeftEndWhereTheTableExpects) {
  struct Case {
    EDirection dir;
    glm::vec3 leftEnd;
  };
  for (auto [dir, leftEnd] : {Case{EDirection::North, {0, -1, 0}}, Case{EDirection::East, {1, 0, 0}},
                              Case{EDirection::South, {0, 1, 0}}, Case{EDirection::West, {-1, 0, 0}}}) {
    const glm::quat r = engine::QuatFromEuler(Tile::DirectionRotation.at(dir));
    // In the model the face looks along local +y and the left end lies along local +z. Turned for
    // the table, the face must point along world -z, which is towards the camera, whatever the
    // direction.
    const glm::vec3 face = r * glm::vec3(0, 1, 0), left = r * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(face, glm::vec3(0, 0, -1)), 0, 1e-4f) << static_cast<int>(dir);
    EXPECT_NEAR(glm::distance(left, leftEnd), 0, 1e-4f) << static_cast<int>(dir);
  }
}

TEST_F(TileTest, AnswersTheValueQuestions) {
  struct Case {
    int left, right;
    bool doublet;
    int rank;
    std::vector<int> suits;
  };
  // Rank is the sum of both ends, so 2 and 5 give 7 and the golden tile gives -2 + -2 = -4. Every
  // tile answers yes to suit -2, and the golden tile to every suit from -2 to 6. The golden tile
  // is no doublet although its ends are equal.
  const Case cases[] = {{6, 6, true, 12, {6, -2}},
                        {2, 5, false, 7, {2, 5, -2}},
                        {0, 0, true, 0, {0, -2}},
                        {-2, -2, false, -4, {-2, -1, 0, 1, 2, 3, 4, 5, 6}}};
  for (const auto& c : cases) {
    // The golden case has -2 at both ends; clamping makes it an ordinary 0-0 first, and
    // InitGoldTile then initialises that same tile again as golden.
    Tile& tile = Made(std::max(c.left, 0), std::max(c.right, 0));
    if (c.left < 0) {
      tile.InitGoldTile(*camera, rules::MakeGoldenTile(), {}, {});
    }
    EXPECT_EQ(tile.IsDoublet(), c.doublet) << c.left << c.right;
    EXPECT_EQ(tile.Rank(), c.rank) << c.left << c.right;
    for (int suit = -2; suit <= 6; ++suit) {
      const bool expected = std::ranges::find(c.suits, suit) != c.suits.end();
      EXPECT_EQ(tile.IsSuit(suit), expected) << c.left << c.right << " suit " << suit;
    }
  }
}

TEST_F(TileTest, InitialisedTileFacesNorthUntouchableAndPlain) {
  Tile& tile = Made(1, 4);
  EXPECT_EQ(tile.Direction(), EDirection::North);
  EXPECT_FALSE(tile.Draggable());
  EXPECT_FALSE(tile.ColliderEnabled());
  EXPECT_FALSE(tile.PrefabHandler().LockedIconShown());
  EXPECT_FALSE(tile.PrefabHandler().ShowsFaded());
  // The form of a random (version 4) UUID: the third group starts with 4 and the fourth with 8, 9,
  // a or b.
  EXPECT_THAT(tile.GUID(),
              ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(tile.GUID(), Made(1, 4).GUID());
}

TEST_F(TileTest, TheMeshShowsTheRightEndInItsFirstSlot) {
  Tile& tile = Made(2, 5);
  const auto& slots = tile.PrefabHandler().Mesh().Body()->material.slots;
  // For a 2-5 tile the first slot holds face 5 and the second face 2, the reverse of the order in
  // which the value names its ends. Frames are told apart by their uvMin corner.
  EXPECT_EQ(slots[0].uvMin, faces[5].Frame().uvMin);
  EXPECT_EQ(slots[1].uvMin, faces[2].Frame().uvMin);
}

TEST_F(TileTest, ReleaseRulesOfTapAndDrag) {
  struct Case {
    bool draggable;
    float distance;
    std::vector<bool> clicks;
    int drags, drops;
  };
  // A drag counts from a distance of 1 world unit. At 0.99 no click is reported and the drop
  // callback runs instead; at 1.0 the click callback gets true and there is no drop. Both report
  // one drag.
  const Case cases[] = {{true, 0, {false}, 0, 0},       // a tap
                        {true, 0.99f, {}, 1, 1},        // too short a drag snaps back
                        {true, 1.0f, {true}, 1, 0},     // a real drag
                        {false, 3.0f, {false}, 0, 0}};  // a tile that may not be dragged stays a tap
  for (const auto& c : cases) {
    // One record serves all cases, so it is emptied before the next tile reports into it.
    events = {};
    Tile& tile = Made(3, 3, {1, -2, 0});
    tile.IsDraggable(c.draggable);
    const glm::vec3 start = tile.GetNode().WorldPosition();
    tile.OnPointerDown(Screen(start));
    // The finger goes a little lower, so that the lifted tile ends `distance` from where it started.
    if (c.distance > 0) tile.OnDrag(Screen(start + glm::vec3(c.distance, -Tile::touchOffsetValue, 0)));
    tile.OnPointerUp();
    EXPECT_EQ(events.clicks, c.clicks) << c.distance;
    EXPECT_EQ(events.drags, c.drags) << c.distance;
    EXPECT_EQ(events.drops, c.drops) << c.distance;
    EXPECT_FALSE(tile.IsDragging());
    // No frame runs between the release and this check, so the snap back has to happen at once.
    if (c.drops) EXPECT_NEAR(glm::distance(tile.GetNode().WorldPosition(), start), 0, 1e-4f);
  }
}

TEST_F(TileTest, ADraggedTileKeepsItsGrabOffsetLiftedTowardsTheCamera) {
  Tile& tile = Made(1, 2, {1, -2, 0});
  tile.IsDraggable(true);
  const glm::vec3 start = tile.GetNode().WorldPosition();
  // The finger lands 0.3 right of and 0.5 above the centre, then moves by (2, 1). The tile must
  // move by the same amount plus the touch offset in y; if the grab offset were lost, its centre
  // would jump to the finger.
  tile.OnPointerDown(Screen(start + glm::vec3(0.3f, 0.5f, 0)));
  tile.OnDrag(Screen(start + glm::vec3(2.3f, 1.5f, 0)));
  const glm::vec3 at = tile.GetNode().WorldPosition();
  EXPECT_NEAR(at.x, start.x + 2, 1e-3f);
  EXPECT_NEAR(at.y, start.y + 1 + Tile::touchOffsetValue, 1e-3f);
  EXPECT_NEAR(at.z, -1.5f, 1e-3f);
  // The enlargement to 1.1 is read after 20 frames, which leaves it time to grow.
  Frames(20);
  EXPECT_NEAR(tile.GetNode().LocalScale().x, 1.1f, 1e-4f);
}

TEST_F(TileTest, TheHintSwitchFadesOnlyDraggableTilesThatCannotBePlayed) {
  Tile& playable = Made(1, 2);
  Tile& blocked = Made(3, 4);
  Tile& other = Made(5, 6);
  for (Tile* tile : {&playable, &blocked}) tile->IsDraggable(true);
  playable.FadeIn();
  blocked.FadeOut();
  other.FadeOut();
  // While the hint is off, FadeOut is only remembered. It shows once the switch goes on, with no
  // second call, and then only on a draggable tile.
  EXPECT_FALSE(blocked.PrefabHandler().ShowsFaded());
  EXPECT_FALSE(blocked.ColliderEnabled());
  hint.SetValue(true);
  Frames(1);
  EXPECT_FALSE(playable.PrefabHandler().ShowsFaded());
  EXPECT_TRUE(blocked.PrefabHandler().ShowsFaded());
  EXPECT_FALSE(other.PrefabHandler().ShowsFaded());
  hint.SetValue(false);
  Frames(1);
  for (Tile* tile : {&playable, &blocked, &other}) EXPECT_FALSE(tile->PrefabHandler().ShowsFaded());
}

TEST_F(TileTest, TheShadowLiesBehindTheSideThatShows) {
  Tile& tile = Made(1, 1);
  struct Case {
    bool front;
    float y;
    glm::vec3 euler;
  };
  // Since the face is local +y, the shadow of a face-up tile sits at y = -0.35, behind the face;
  // for a face-down tile both the offset and the turn are reversed.
  for (auto [front, y, euler] : {Case{true, -0.35f, {90, 0, 90}}, Case{false, 0.35f, {-90, -90, 0}}}) {
    tile.ShowShadow(front, 0).Detach();
    Frames(30);
    const auto& shadow = tile.PrefabHandler().Shadow();
    EXPECT_NEAR(shadow.LocalPosition().y, y, 1e-4f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(shadow.LocalRotation(), engine::QuatFromEuler(euler))), 1, 1e-4f);
    EXPECT_NEAR(shadow.LocalScale().x, 1, 1e-4f);
  }
  tile.HideShadow();
  Frames(30);
  EXPECT_NEAR(tile.PrefabHandler().Shadow().LocalScale().x, 0, 1e-4f);
}

TEST_F(TileTest, ScorePointsComeFromTheMarkerOnTheAskedSide) {
  Tile& tile = Made(2, 3, {1, 1, 0});  // faces North: its length runs along y
  const auto top = tile.GetAllFivesPointPosition(EDirection::North);
  const auto bottom = tile.GetAllFivesPointPosition(EDirection::South);
  // The tile's centre is at (1, 1). North and South give y = 1 + 2 and 1 - 2 along its length, and
  // East and West give x = 1 - 1 and 1 + 1 across it. Each point is brought 0.5 nearer to the
  // camera than its marker.
  EXPECT_NEAR(top.y, 3, 1e-4f);
  EXPECT_NEAR(bottom.y, -1, 1e-4f);
  EXPECT_NEAR(top.z, -0.5f, 1e-4f);
  const auto first = tile.Markers().front()->WorldPosition() - glm::vec3(0, 0, 0.5f);
  // Without a side the first marker is used.
  EXPECT_NEAR(glm::distance(tile.GetAllFivesPointPosition(EDirection::NotSet), first), 0, 1e-4f);
  EXPECT_NEAR(tile.GetAllFivesPointPosition(EDirection::East).x, 0, 1e-4f);
  EXPECT_NEAR(tile.GetAllFivesPointPosition(EDirection::West).x, 2, 1e-4f);
}

TEST_F(TileTest, OnlyTheGoldenTileHasAnAdIconPosition) {
  Tile& plain = Made(1, 2, {2, 0, 0});
  Tile& golden = MakeGoldenTile(*parent, kit);
  // Placed off the origin, so that a real icon position can be told from the zero vector that a
  // plain tile answers.
  golden.GetNode().SetLocalPosition({-2, 0, 0});
  golden.InitGoldTile(*camera, rules::MakeGoldenTile(), {}, [](Tile&, bool) {});
  EXPECT_EQ(plain.AdIconPos(), glm::vec3(0));
  ASSERT_NE(golden.AdIconTransform(), nullptr);
  EXPECT_EQ(golden.AdIconPos(), golden.AdIconTransform()->WorldPosition());
  EXPECT_NE(golden.AdIconPos(), glm::vec3(0));
}

TEST_F(TileTest, TheRemoveMarkMakesTheTileTouchableAndGreenUntilTakenOff) {
  Tile& tile = Made(4, 4);
  tile.MarkAsPossibleToRemove();
  EXPECT_TRUE(tile.MarkedAsPossibleToRemove());
  EXPECT_TRUE(tile.ColliderEnabled());
  EXPECT_TRUE(tile.PrefabHandler().GreenGlowOn());
  EXPECT_TRUE(tile.PrefabHandler().ParticlesRemoveDominoPowerup().Playing());
  tile.UnMarkAsPossibleToRemove();
  EXPECT_FALSE(tile.MarkedAsPossibleToRemove());
  EXPECT_FALSE(tile.ColliderEnabled());
  EXPECT_FALSE(tile.PrefabHandler().GreenGlowOn());
}

TEST_F(TileTest, ARayFromATouchFindsOnlyATouchableTile) {
  Tile& tile = Made(2, 2, {1, 1, 0});
  const auto ray = camera->ScreenRay(Screen({1, 1, 0}));
  // The same ray is cast before and after, so only the collider switch can explain the different
  // answers.
  EXPECT_EQ(engine::Raycast(engine.GetScene().Root(), ray).collider, nullptr);
  tile.EnableCollider();
  EXPECT_EQ(engine::Raycast(engine.GetScene().Root(), ray).collider, tile.GetNode().Get<engine::BoxCollider>());
}

TEST_F(TileTest, ACancelledShakeJumpEndsQuietly) {
  engine::CancellationSource match;
  Tile& tile = MakeTile(*parent, kit);
  tile.Init(*camera, rules::MakeTile(1, 2), faces, faded, TileShadowMaterial(), TileLockedMaterial(), {}, {}, {},
            match.Token());
  const glm::vec3 scale = tile.GetNode().LocalScale();
  tile.ShakeJump(500).Detach();
  // The token given to Init also governs tasks that the tile starts later, so cancelling it ends a
  // detached jump that nobody awaits. The scale must then be exactly what it was.
  match.Cancel();
  Frames(40);
  EXPECT_EQ(tile.GetNode().LocalScale(), scale);
}

}  // namespace
}  // namespace board
