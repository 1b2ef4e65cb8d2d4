/*
 * Builds buttons and switches with the Kit on a bare canvas and presses them through the engine's
 * input, so a tap travels the same way as a real touch: input, event system, control, callback.
 * Tap positions are in screen pixels, with the canvas centre at (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "widgets/buttons.hpp"
#include "widgets/counters.hpp"

namespace widgets {
namespace {

class KitTest : public engine::testing::EngineTest {
 protected:
  KitTest() {
    auto& canvasNode = Root().AddChild("canvas");
    canvasNode.Add<engine::ui::Canvas>(0);
    events = &Root().AddChild("events").Add<engine::ui::EventSystem>(engine.GetInput());
    events->SetScreen({});
    canvas = &canvasNode;
  }

  // The press is held for a frame so that the event system sees it before the release.
  void Tap(glm::vec2 at) {
    engine.GetInput().Press(0, at);
    Frames(1);
    engine.GetInput().Release(0, at);
    Frames(2);
  }

  engine::TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  // Built from `text`, which must therefore stay declared above it.
  Kit kit{text, engine.Textures(), DominoModel::Make(engine.Meshes())};
  engine::Node* canvas = nullptr;
  engine::ui::EventSystem* events = nullptr;
};

TEST_F(KitTest, EveryTouchAreaIsAtLeastAFingerWide) {
  int clicks = 0;
  MakeRoundButton(
      kit, *canvas,
      {.name = "small", .label = "x", .place = Place::Centre({0, 0}, {60, 60}), .onClick = [&] { ++clicks; }});
  auto control = events->FindControl("small");
  ASSERT_TRUE(control);
  // The picture is 60 wide, reaching 30 from its centre, but the touch area reaches at least 60.
  // The tap below lands 50 away, between the two.
  EXPECT_GE(control->rect.z, 120);
  EXPECT_GE(control->rect.w, 120);
  // A touch just outside the picture, inside the area, still presses it.
  Tap(glm::vec2(540 + 50, 960));
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, SwitchFollowsItsToggle) {
  // Starts as true so that false can only have come from the callback.
  bool last = true;
  auto& widget = MakeSwitch(kit, *canvas, "music", Place::Centre({0, 0}, {185, 80}), true, [&](bool on) { last = on; });
  Frames(1);
  Tap({540, 960});
  EXPECT_FALSE(widget.Toggle().IsOn());
  EXPECT_FALSE(last);
}

}  // namespace
}  // namespace widgets
