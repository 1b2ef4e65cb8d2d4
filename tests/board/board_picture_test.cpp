// Draws a dealt round at 9:21, 9:16 and 3:4 into board_*.png beside the test program, to be looked
// at: a crowded All Fives table with its spinner, a hand of fifteen under the open boneyard, and the
// boneyard opened for the bot over a table with open ends, its icons showing. The
// checks hold what a picture shows at a glance: every tile on screen and few draw calls.
#include <fmt/format.h>

#include "board_world.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/gl_fixture.hpp"

namespace board {
namespace {

// A match frame must stay within this many draw calls.
constexpr int kMaxDrawCalls = 30;

class BoardPictureTest : public engine::testing::GlTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  BoardPictureTest() { size = GetParam(); }

  void SetUp() override {
    GlTest::SetUp();
    ASSERT_GT(engine::LoadAtlas(textures, engine::AssetFolder() + "art/"), 0);
    world.emplace(engine, glm::vec2(size));
  }

  // Renders the frame, saves it and checks that every tile of the round lies on screen.
  void Shoot(const std::string& name) {
    engine::FrameRenderer frame(*renderer);
    frame.Render(engine.GetScene().Root(), *world->camera, textures, meshes, engine::Color::Black());
    pixels = renderer->ReadPixels();
    EXPECT_LE(renderer->LastDrawCalls(), kMaxDrawCalls) << name;
    std::printf("%s: %d draw calls\n", name.c_str(), renderer->LastDrawCalls());
    EXPECT_TRUE(renderer->SavePng(engine::AssetFolder() + fmt::format("../board_{}_{}x{}.png", name, size.x, size.y)));
    for (const auto* seat : {&world->human, &world->bot}) {
      for (const auto& value : seat->tiles) ExpectOnScreen(*value);
    }
    for (const auto& value : world->tiles->Table().TilesOnTable()) ExpectOnScreen(*value);
  }
  void ExpectOnScreen(const rules::TileValue& value) {
    const engine::Bounds b = world->tiles->TileOf(value)->GetBounds();
    const glm::vec2 p = world->camera->WorldToScreen({b.min.x, b.max.y, 0});
    const glm::vec2 q = world->camera->WorldToScreen({b.max.x, b.min.y, 0});
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(q.x, static_cast<float>(size.x));
    EXPECT_LE(q.y, static_cast<float>(size.y));
  }

  std::optional<testing::BoardWorld> world;
};

TEST_P(BoardPictureTest, CrowdedAllFivesTable) {
  world->LayTable(20);
  world->Deal(world->human, world->deck.DrawTilesFromDeck(4));
  world->Deal(world->bot, world->deck.DrawTilesFromDeck(4));
  for (int i = 0; i < 4; ++i) world->Run(world->tiles->CenterAndZoomOutTable({}, 0.4f));
  world->Frames(60);
  Shoot("table");
}

TEST_P(BoardPictureTest, HandOfFifteenAndTheOpenBoneyard) {
  world->Deal(world->human, world->deck.DrawTilesFromDeck(15));
  world->Deal(world->bot, world->deck.DrawTilesFromDeck(7));
  world->tiles->SortTileOnBoneyard(world->deck, true);
  world->Run(world->tiles->ShowBoneyard(true, world->deck.GetTiles(), {}));
  world->Frames(60);
  Shoot("boneyard");
}

TEST_P(BoardPictureTest, TheOpenBoneyardWithTheIconsOfTheOpenEnds) {
  world->LayTable(3);
  world->Deal(world->human, world->deck.DrawTilesFromDeck(7));
  world->Deal(world->bot, world->deck.DrawTilesFromDeck(7));
  world->tiles->SortTileOnBoneyard(world->deck, true);
  world->Run(world->tiles->ShowBoneyard(false, world->deck.GetTiles(), {}));
  world->Frames(60);
  Shoot("draw");
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardPictureTest,
                         ::testing::Values(glm::ivec2{1080, 2520}, glm::ivec2{1080, 1920}, glm::ivec2{1440, 1920}));

}  // namespace
}  // namespace board
