/*
 * Checks the layout of the player's hand, first as plain numbers from the controller's static
 * functions, then as the bounds of dealt tiles projected onto three screen shapes.
 */
#include <gtest/gtest.h>

#include "board_world.hpp"

namespace board {
namespace {

TEST(PlayerHandLayoutTest, RowSpacingShrinksFromEightTiles) {
  struct Case {
    size_t count;
    float first, step, scale;
  };
  // Up to seven tiles keep full size; beyond that the scale is 7 / count, so 8 tiles give 0.875
  // and a step of 110 * 0.875 = 96.25. Thirty would give 0.233, so the floor of 0.3 applies and
  // the row starts further left, at 595 - 495 = 100.
  for (auto [count, first, step, scale] :
       {Case{7, 210, 110, 1}, Case{8, 210, 96.25f, 0.875f}, Case{1, 540, 0, 1}, Case{10, 210, 77, 0.7f},
        Case{15, 210, 110 * 7.0f / 15, 7.0f / 15}, Case{30, 595 - 110 * 0.3f * 15, 33, 0.3f}}) {
    EXPECT_NEAR(PlayerHandController::RowScale(count), scale, 1e-5f) << count;
    for (size_t i = 0; i < count; ++i) {
      EXPECT_NEAR(PlayerHandController::SlotScreenX(i, count, 1080), first + step * static_cast<float>(i), 1e-3f)
          << count << " tiles, slot " << i;
    }
  }
}

TEST(PlayerHandTest, AHandOfFifteenLiesInOneRowWithoutOverlapOnEveryScreen) {
  for (glm::vec2 screen : {glm::vec2{1080, 2520}, glm::vec2{1080, 1920}, glm::vec2{1440, 1920}}) {
    engine::Engine engine{7};
    testing::BoardWorld world{engine, screen};
    world.Deal(world.human, world.deck.DrawTilesFromDeck(15));
    world.Frames(40);
    float lastRight = -1e9f;
    for (const auto& value : world.human.tiles) {
      const engine::Bounds b = world.tiles->TileOf(*value)->GetBounds();
      EXPECT_GT(b.min.x, lastRight) << "no overlap";
      lastRight = b.max.x;
      const glm::vec2 s = world.camera->WorldToScreen(b.min), e = world.camera->WorldToScreen(b.max);
      EXPECT_GE(std::min(s.x, e.x), 0);
      EXPECT_LE(std::max(s.x, e.x), screen.x);
      EXPECT_LE(std::max(s.y, e.y), screen.y);
    }
  }
}

}  // namespace
}  // namespace board
