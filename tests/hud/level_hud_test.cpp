/*
 * Drives the level HUD without a match: its panels, clock, message queue, move markers and debug
 * console, and the lift of a label by its rotation. Build makes a camera, a canvas and the HUD for
 * one screen size and calls Init, while NoMatch answers the HUD's questions and records what it
 * reports. Tests then call the controller directly and let time pass with RunFor or Frames.
 * Positions on screen are valid only after Settle, as the fixture runs its own layout system by
 * hand.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "art/sprites.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/variables/variable.hpp"
#include "hud/level_ui_controller.hpp"
#include "opponents/ai_logic.hpp"

#include "gl_context.hpp"

namespace hud {
namespace {

// The HUD's view of a match, reduced to a switch for whose turn it is and a record of the last
// pick.
class NoMatch : public GameplayHooks {
 public:
  bool IsPlayerTurnState() const override { return playerTurn; }
  void OnPickerUsed(const rules::TileRef& tile, rules::EDirection direction) override {
    picked = tile;
    pickedDirection = direction;
  }
  void DropTileDuringStateChange() override {}
  void ShowPickerGlow(const rules::TileRef&, bool, bool) override { ++glows; }

  bool playerTurn = true;
  rules::TileRef picked;
  rules::EDirection pickedDirection = rules::EDirection::NotSet;
  int glows = 0;
};

// The HUD on a canvas of the screen's size, drawn offscreen when asked.
class LevelHudTest : public engine::testing::EngineTest {
 protected:
  void Build(glm::ivec2 pixels) {
    // The metrics come first, since the camera and the canvas below both take their size from
    // them, as does the offscreen target in Shot.
    metrics.pixels = glm::vec2(pixels);
    camera = &Root().AddChild("camera").Add<engine::Camera>();
    camera->SetScreenSize(metrics.pixels);
    camera->SetOrthographicSize(metrics.OrthographicSize());
    auto& canvasNode = Root().AddChild("canvas");
    canvasNode.Add<engine::ui::Canvas>(0).SetScreen(metrics);
    layout = std::make_unique<LevelHudLayout>(BuildLevelHud(
        kit, canvasNode, {.clock = engine.GetClock(), .clockHooks = ClockHooks(), .random = engine.GetRandom()}));
    hud = &layout->root.Add<LevelUIController>(*layout,
                                               LevelUIController::Services{.random = engine.GetRandom(),
                                                                           .coins = [] { return 1250; },
                                                                           .scoreHintsEnabled = [] { return true; },
                                                                           .aiDebugEnabled = [this] { return aiDebug; },
                                                                           .changeTable = [this] { ++tableChanges; }});
    hud->Init(match, {.mode = rules::EMode::AllFives}, 150, 14, source.Token());
    Settle();
  }

  board::TurnClockHooks ClockHooks() {
    return {.turnSeconds = [] { return 15; }};
  }

  // The frames let new components start and change their nodes; the layout pass must come after
  // them to place what they changed.
  void Settle() {
    Frames(2);
    layouts.Run(Root());
  }

  void Shot(const std::string& name) {
    // The skip returns from this helper alone: the calling test goes on with its next step, though
    // it is reported as skipped.
    if (!testing_support::EnsureHiddenGlContext()) GTEST_SKIP() << "no GL context";
    engine::Renderer renderer;
    renderer.SetTarget(engine::Renderer::Target::Offscreen, glm::ivec2(metrics.pixels));
    engine::FrameRenderer frame(renderer);
    layouts.Run(Root());
    frame.Render(Root(), *camera, engine.Textures(), engine.Meshes(), widgets::palette::kFeltDark);
    std::filesystem::create_directories("hud_shots");
    ASSERT_TRUE(renderer.SavePng("hud_shots/" + name + ".png"));
    auto pixels = renderer.ReadPixels();
    EXPECT_FALSE(pixels.empty());
  }

  // Members are built in the order they are declared, so the atlas is loaded before the text
  // system and the kit that use the textures. A negative result means the load failed.
  bool atlas = engine::LoadAtlas(engine.Textures(), engine::AssetFolder() + "art/") >= 0;
  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes())};
  engine::ui::ScreenMetrics metrics;
  engine::ui::LayoutSystem layouts;
  engine::Camera* camera = nullptr;
  std::unique_ptr<LevelHudLayout> layout;
  LevelUIController* hud = nullptr;
  NoMatch match;
  engine::CancellationSource source;
  bool aiDebug = false;
  int tableChanges = 0;
};

TEST_F(LevelHudTest, ShowsTwoPanelsARunningClockAndAMessage) {
  ASSERT_TRUE(atlas);
  for (glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{1080, 2520}}) {
    for (size_t i = 0; i < Root().ChildCount(); ++i) Root().Child(i).Destroy();
    // Finishes the frame so that the last size's camera and canvas are gone before Build adds new
    // ones.
    engine.GetScene().EndFrame();
    Build(size);
    hud->InitPlayerPanel(1, "Player", art::portraits::portrait_01, {});
    hud->InitPlayerPanel(2, "Marisol", art::portraits::portrait_02, {});
    hud->SetPoints(1, 85, 150, false);
    hud->SetPoints(2, 60, 150, true);
    hud->UpdateRound(3);
    hud->StartPlayerTimer(1);
    hud->ShowMessage("context_message_player_turn", 10, "");
    hud->ShowPicker({{.Position = {1.2f, 0.5f, 0}, .ShowDefault = true, .Direction = rules::EDirection::East},
                     {.Position = {-1.2f, 0.5f, 0}, .IsClosest = true, .Direction = rules::EDirection::West}});
    auto label = hud->CreateFlyingPointsLabel(10, {-1.5f, -1.5f, 0}, false, 0);
    RunFor(4.3);
    Settle();
    // 15 s less 4.3 s leaves 10.7 s, and the clock rounds up to 11. The few frames of settling do
    // not reach the next whole second.
    EXPECT_EQ(hud->Panel(1)->Parts().timer.SecondsLeft(), 11);
    EXPECT_TRUE(hud->Panel(1)->TimerShowing());
    EXPECT_EQ(hud->PickerCount(), 2u);
    Shot("hud_" + std::to_string(size.x) + "x" + std::to_string(size.y));
  }
}

TEST_F(LevelHudTest, MessagesShowOneAfterAnotherForTheirOwnTime) {
  Build({1080, 1920});
  auto& messages = hud->Messages();
  hud->ShowMessage("first", 1, "");
  hud->ShowMessage("second", 2, "");
  hud->ShowMessage("third", 1, "");
  EXPECT_TRUE(messages.IsBusy());
  // The first message is already on show and does not count as queued.
  EXPECT_EQ(messages.Queued(), 2u);
  // Each shows for its time, fades out in 0.25 s and leaves a 0.25 s gap.
  RunFor(1.4);
  // The first runs to 1.0 s, has faded at 1.25 s and gives way at 1.5 s, so 1.4 s falls in the gap
  // and 1.6 s in the second. That one runs to 3.5 s, and the third begins at 4.0 s, just before
  // the last check at 4.15 s.
  EXPECT_EQ(messages.Text().VisibleText(), "first");
  RunFor(0.2);
  EXPECT_EQ(messages.Text().VisibleText(), "second");
  EXPECT_EQ(messages.Queued(), 1u);
  RunFor(2.55);
  EXPECT_EQ(messages.Text().VisibleText(), "third");
  EXPECT_EQ(messages.Queued(), 0u);
}

TEST_F(LevelHudTest, ANewMatchStartsWithNoMessagesFromTheLast) {
  Build({1080, 1920});
  auto& messages = hud->Messages();
  hud->ShowMessage("old_1", 3, "");
  hud->ShowMessage("old_2", 3, "");
  hud->Clear();
  engine::CancellationSource next;
  hud->Init(match, {.mode = rules::EMode::Block, .isBoneyardAvailable = false}, 100, 0, next.Token());
  EXPECT_FALSE(layout->boneyardGroup.ActiveSelf());
  EXPECT_EQ(messages.Queued(), 0u);
  hud->ShowMessage("new", 1, "");
  // Had the old queue survived, old_2 would be showing now, as it would start at 3.5 s. The new
  // message is over by 1.25 s, but its text stays in the label, so the text can still be checked
  // when the queue is idle.
  RunFor(4);
  EXPECT_EQ(messages.Text().VisibleText(), "new");
  EXPECT_FALSE(messages.IsBusy());
}

TEST_F(LevelHudTest, TheLuckyDrawGoesWhenTheBoneyardCloses) {
  Build({1080, 1920});
  hud->ShowLuckyDraw();
  RunFor(0.1);
  ASSERT_TRUE(layout->boneyardLuckyDraw.ActiveSelf());
  // A drawn tile that fits ends the draws without the lucky draw being used.
  hud->ShowBoneyardPreview();
  RunFor(0.5);
  EXPECT_FALSE(layout->boneyardLuckyDraw.ActiveSelf());
}

TEST_F(LevelHudTest, EachMatchPutsOnTheTableThemeAndHearsTheMoveChoiceOnce) {
  // Switched on before Build, so the Init inside it already finds the debug output enabled.
  aiDebug = true;
  Build({1080, 1920});
  EXPECT_EQ(tableChanges, 1);
  hud->Init(match, {.mode = rules::EMode::Draw}, 100, 14, source.Token());
  EXPECT_EQ(tableChanges, 2);
  // The event is static and shared by all HUDs. Build and the line above have both called Init,
  // and a second listener would handle each choice twice.
  EXPECT_EQ(opponents::AILogic::AIDebug().ListenerCount(), 1u);
  opponents::AILogic::AIDebug().Invoke("Rule 4: Play highest matching tile 2-2");
  EXPECT_TRUE(layout->debugConsole.GetNode().ActiveSelf());
  EXPECT_EQ(layout->debugConsole.VisibleText(), "Rule 4: Play highest matching tile 2-2");
  hud->Clear();
  EXPECT_EQ(opponents::AILogic::AIDebug().ListenerCount(), 0u);
}

TEST_F(LevelHudTest, ContextMessagesNeedAPositiveDisplayTime) {
  Build({1080, 1920});
  foundation::VariableRegistry registry(engine.GetDispatcher());
  foundation::IntVariable turn(registry, {.name = "turn", .key = "player_turn"}, 2);
  foundation::IntVariable off(registry, {.name = "off", .key = "player_blocked"}, 0);
  ContextMessagesController controller({&off, &turn});
  controller.Init(*hud);
  EXPECT_EQ(controller.Messages().size(), 13u);
  // A time of 0 and an unknown key are both passed over quietly, and neither takes a place in the
  // queue.
  controller.ShowMessage("player_blocked");
  controller.ShowMessage("no_such_key");
  EXPECT_FALSE(hud->Messages().IsBusy());
  controller.ShowMessage("player_turn");
  // The controller is asked by the bare key and adds the context_message_ prefix itself.
  EXPECT_EQ(hud->Messages().Text().VisibleText(), "context_message_player_turn");
}

TEST_F(LevelHudTest, OnlyTheTappedMarkerPlacesAndOnlyOnThePlayersTurn) {
  Build({1080, 1920});
  auto tile = std::make_shared<rules::TileValue>(rules::ETiles::Two, rules::ETiles::Five);
  match.playerTurn = false;
  hud->ShowPicker({{.ShowDefault = true, .Direction = rules::EDirection::North, .MatchingTile = tile}});
  EXPECT_EQ(hud->PickerCount(), 0u);
  match.playerTurn = true;
  hud->ShowPicker(
      {{.Position = {0, 1, 0}, .ShowDefault = true, .Direction = rules::EDirection::North, .MatchingTile = tile},
       {.Position = {0, -1, 0}, .Direction = rules::EDirection::South, .MatchingTile = tile}});
  // The refused call and the two markers together make one glow, so markers shown out of turn must
  // not light up the tile.
  EXPECT_EQ(match.glows, 1);
  RunFor(0.3);
  Settle();
  auto& events = Root().AddChild("events").Add<engine::ui::EventSystem>(engine.GetInput());
  events.SetScreen(metrics);
  Frames(1);
  // Without ShowDefault the south marker offers no control to tap, although it was passed in with
  // the same tile.
  EXPECT_FALSE(events.FindControl("picker_south"));
  auto north = events.FindControl("picker_north");
  ASSERT_TRUE(north);
  // The rect holds x, y, width and height, so this is its centre: a rect of 400, 800, 100, 60
  // gives 450, 830.
  glm::vec2 at{north->rect.x + north->rect.z / 2, north->rect.y + north->rect.w / 2};
  engine.GetInput().Press(0, at);
  // A frame between press and release lets the event system see both halves of the tap.
  Frames(1);
  engine.GetInput().Release(0, at);
  Frames(2);
  // Compares shared pointers, so the pick must hand back the very tile object the marker was
  // given.
  EXPECT_EQ(match.picked, tile);
  EXPECT_EQ(match.pickedDirection, rules::EDirection::North);
  EXPECT_EQ(hud->PickerCount(), 0u);
}

// For (0, 90, 90) the dot product with East is 8100 - 8100 = 0, a right angle, so the label is
// lifted high. (90, 90, -180) makes about 30 degrees with East and stays low, as does the zero
// vector, which has no direction.
TEST(LabelLift, ARightAngleToEastOrWestLiftsHigh) {
  // The angles are between the Euler angles taken as plain vectors; East is (0, 90, -90).
  struct Case {
    glm::vec3 rotation;
    bool high;
  };
  for (auto c : {Case{{0, 90, -90}, false}, Case{{180, 90, -90}, false}, Case{{0, 0, 0}, false},
                 Case{{0, 90, 90}, true}, Case{{0, -90, -90}, true}, Case{{90, 90, -180}, false}}) {
    EXPECT_EQ(IsLiftedHigh(c.rotation), c.high) << c.rotation.x << " " << c.rotation.y << " " << c.rotation.z;
  }
}

}  // namespace
}  // namespace hud
