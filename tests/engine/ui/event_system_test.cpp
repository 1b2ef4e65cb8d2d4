/*
 * Feeds presses and releases into the engine's input, steps frames and checks which control
 * reacts. Input is queued first and takes effect in the next Step, so a test that looks at a held
 * button must step between press and release. The clicks vector has one counter per AddButton
 * call, in the order of the calls, and counts add up over a test. Later tests cover blocking,
 * cancelling, press feedback and toggle groups.
 */
#include "engine/render/image.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

using EventSystemTest = UiTest;

TEST_F(EventSystemTest, TouchReachesOnlyTheTopmostTarget) {
  AddButton(*canvas, "under", {0, 0});
  AddButton(*canvas, "over", {50, 0});
  // The buttons are 200 wide, so "under" spans -100 to 100 and "over" -50 to 150. At 20 both are
  // hit and the later one wins; at -80 only "under" is there.
  Tap(Screen({20, 0}));
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
  Tap(Screen({-80, 0}));
  EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverLaterDrawing) {
  Node& popup = Root().AddChild("popup");
  // The popup is created first and would lose by drawing order alone. Its sorting order of 10
  // against 0 must decide.
  popup.Add<ui::Canvas>(10);
  AddButton(popup, "front", {0, 0});
  Node& late = Root().AddChild("late");
  late.Add<ui::Canvas>(0);
  AddButton(late, "back", {0, 0});
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
}

TEST_F(EventSystemTest, MovingPastTheThresholdIsADragNotAClick) {
  struct Case {
    float move;
    int clicks;
  };
  for (auto [move, expected] : {Case{ui::kDragThreshold * 0.5f, 1}, Case{ui::kDragThreshold * 2, 0}}) {
    clicks.clear();
    Node& node = Box(*canvas, "wide", {0, 0}, {600, 300});
    auto& button = node.Add<ui::Button>();
    int count = 0;
    auto sub = button.clicked.Subscribe([&] { ++count; });
    Drag(Screen({0, 0}), Screen({move, 0}), 4);
    EXPECT_EQ(count, expected) << "moved " << move;
    EXPECT_FALSE(button.Pressed());
    // The node is destroyed and a frame run before the next case, so the old button can't take the
    // next case's touches.
    node.Destroy();
    Step();
  }
}

TEST_F(EventSystemTest, ReleasingOverAnotherControlDoesNotClick) {
  AddButton(*canvas, "a", {-300, 0});
  AddButton(*canvas, "b", {300, 0});
  engine.GetInput().Press(0, Screen({-300, 0}));
  Step();
  // A click needs press and release on the same control. "a" loses it because the finger left, and
  // "b" because it was not pressed there.
  engine.GetInput().Release(0, Screen({300, 0}));
  Step();
  EXPECT_EQ(clicks, (std::vector<int>{0, 0}));
}

TEST_F(EventSystemTest, DisabledControlsIgnoreTouchesButStillStopThem) {
  AddButton(*canvas, "under", {0, 0});
  auto& disabled = AddButton(*canvas, "disabled", {0, 0});
  disabled.SetInteractable(false);
  Step();
  engine.GetInput().Press(0, Screen({0, 0}));
  // Several frames give a press animation time to show, so a scale of exactly 1 means that none
  // started.
  Step(3);
  EXPECT_FALSE(disabled.Pressed());
  EXPECT_EQ(disabled.GetNode().LocalScale(), glm::vec3(1));
  EXPECT_FLOAT_EQ(disabled.GetNode().GroupAlpha(), ui::Selectable::kDisabledAlpha);
  engine.GetInput().Release(0, Screen({0, 0}));
  Step();
  EXPECT_EQ(clicks, (std::vector<int>{0, 0}));
}

TEST_F(EventSystemTest, ClickingByNameReachesOnlyWhatATapWould) {
  AddButton(*canvas, "covered", {0, 0});
  AddButton(*canvas, "cover", {0, 0});
  auto& off = AddButton(*canvas, "off", {300, 300});
  off.SetInteractable(false);
  AddButton(*canvas, "free", {-300, -300});
  Step();
  // Click returns whether the control was reached. It fails for a control that is covered,
  // disabled or absent, and leaves the counters alone in those cases.
  EXPECT_FALSE(events->Click("covered"));
  EXPECT_FALSE(events->Click("off"));
  EXPECT_FALSE(events->Click("missing"));
  EXPECT_TRUE(events->Click("free"));
  EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 1}));
  events->SetBlocked(true);
  EXPECT_FALSE(events->Click("free"));
}

TEST_F(EventSystemTest, CanvasGroupsGateTheirSubtree) {
  AddButton(*canvas, "under", {0, 0});
  Node& panel = canvas->AddChild("panel");
  auto& group = panel.Add<ui::CanvasGroup>();
  AddButton(panel, "inside", {0, 0});

  // With blocking still on, the touch stops at the group: "inside" does not react and "under" does
  // not get it.
  group.interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, (std::vector<int>{0, 0})) << "a group that is not interactable still blocks";

  group.blocksRaycasts = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0})) << "a group that does not block lets touches through";

  // Both flags are restored first, so that only the inactive panel can explain why the touch
  // reaches "under".
  group.blocksRaycasts = true;
  group.interactable = true;
  panel.SetActive(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, (std::vector<int>{2, 0})) << "an inactive subtree is not hit";
}

TEST_F(EventSystemTest, ClipsCutHits) {
  Node& viewport = Box(*canvas, "viewport", {0, 0}, {400, 400});
  viewport.Add<ui::RectClip>();
  AddButton(viewport, "outside", {0, 300});
  AddButton(*canvas, "under", {0, 300});
  Tap(Screen({0, 300}));
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
}

TEST_F(EventSystemTest, ImagesStopTouchesUnlessMarkedOtherwise) {
  AddButton(*canvas, "under", {0, 0});
  // The image has no handler of its own, yet it takes the touch as long as raycastTarget is on,
  // which is the default.
  auto& cover = Box(*canvas, "cover", {0, 0}, {300, 300}).Add<Image>();
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks[0], 0);
  cover.raycastTarget = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks[0], 1);
}

TEST_F(EventSystemTest, PressedButtonTintsItsImage) {
  Node& node = Box(*canvas, "tinted", {0, 0}, {200, 100});
  node.Add<Image>(SpriteFrame{.size = {10, 10}}, Color::Hex(0x3366ff));
  auto& button = node.Add<ui::Button>();
  button.colors.pressed = Color::Hex(0x808080);
  // Draws only this node into a fresh list and takes the first vertex, so the colour is the one
  // really drawn, with image colour and button tint combined.
  auto drawnColor = [&] {
    DrawList list;
    Camera camera;
    DrawContext context{list, engine.Textures(), engine.Meshes(), camera};
    CollectDrawList(node, context);
    return list.Vertices().at(0).color;
  };
  uint32_t normal = drawnColor();
  engine.GetInput().Press(0, Screen({0, 0}));
  Step();
  Color expected = Color::Hex(0x3366ff);
  // The pressed colour has three equal channels, so one of them serves as the factor for red,
  // green and blue.
  float grey = button.colors.pressed.r;
  EXPECT_EQ(drawnColor(), PackColor({expected.r * grey, expected.g * grey, expected.b * grey, 1}));
  engine.GetInput().Release(0, Screen({0, 0}));
  Step();
  EXPECT_EQ(drawnColor(), normal);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtons) {
  auto& left = AddButton(*canvas, "left", {-300, 0});
  auto& right = AddButton(*canvas, "right", {300, 0});
  engine.GetInput().Press(0, Screen({-300, 0}));
  engine.GetInput().Press(1, Screen({300, 0}));
  Step();
  EXPECT_TRUE(left.Pressed());
  EXPECT_TRUE(right.Pressed());
  // The pointers are tracked by their index: lifting finger 1 clicks the right button and must
  // leave the left one held by finger 0.
  engine.GetInput().Release(1, Screen({300, 0}));
  Step();
  EXPECT_TRUE(left.Pressed());
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
  engine.GetInput().Release(0, Screen({-300, 0}));
  Step();
  EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

TEST_F(EventSystemTest, BlockingCancelsPressesAndStopsNewOnes) {
  auto& button = AddButton(*canvas, "b", {0, 0});
  engine.GetInput().Press(0, Screen({0, 0}));
  Step();
  // Blocking cancels the held press at once, with no frame in between. The release that follows
  // then has no press to complete, so it gives no click.
  events->SetBlocked(true);
  EXPECT_FALSE(button.Pressed());
  engine.GetInput().Release(0, Screen({0, 0}));
  Step();
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks[0], 0);
  EXPECT_TRUE(events->Controls().empty());
  events->SetBlocked(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks[0], 1);
}

// Records what it hears and blocks the event system at a chosen moment.
class BlockingDrag : public ui::TouchArea, public ui::DragHandler {
 public:
  std::vector<std::string> heard;
  void OnBeginDrag(const ui::PointerEvent&) override {
    heard.push_back("begin");
    // This blocks the system while it is still delivering the drag, so the cancel happens inside
    // the handler's own call.
    system->SetBlocked(true);
  }
  void OnDrag(const ui::PointerEvent&) override { heard.push_back("drag"); }
  void OnEndDrag(const ui::PointerEvent&) override { heard.push_back("end"); }
  // The test must set this before the first drag, because OnBeginDrag uses it without a check. It
  // is a plain pointer and owns nothing.
  ui::EventSystem* system = nullptr;
};

TEST_F(EventSystemTest, HandlersMayBlockTheEventSystem) {
  auto& button = AddButton(*canvas, "b", {0, 0});
  // The handler blocks in the middle of a frame that holds two releases. The first one clicks "b",
  // then the block cancels the second finger's press, so "other" gets no click.
  Subscription block = button.clicked.Subscribe([&] { events->SetBlocked(true); });
  AddButton(*canvas, "other", {300, 0});
  engine.GetInput().Press(0, Screen({0, 0}));
  engine.GetInput().Press(1, Screen({300, 0}));
  Step();
  engine.GetInput().Release(0, Screen({0, 0}));
  engine.GetInput().Release(1, Screen({300, 0}));
  Step();
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
  EXPECT_FALSE(button.Pressed());
  events->SetBlocked(false);

  auto& area = Box(*canvas, "area", {0, -400}, {400, 200}).Add<BlockingDrag>();
  area.system = events;
  Drag(Screen({0, -400}), Screen({200, -400}), 4);
  // The cancelled drag still gets its end, so a handler can clean up, but no "drag" arrives after
  // the block.
  EXPECT_EQ(area.heard, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EventSystemTest, FastDoubleTapClicksTwice) {
  AddButton(*canvas, "b", {0, 0});
  // Both taps are queued before a single frame runs. The events must be handled one by one, since
  // looking only at the final state of the finger would lose both clicks.
  for (int i = 0; i < 2; ++i) {
    engine.GetInput().Press(0, Screen({0, 0}));
    engine.GetInput().Release(0, Screen({0, 0}));
  }
  Step(5);
  EXPECT_EQ(clicks[0], 2);
}

TEST_F(EventSystemTest, CancelledInputReleasesWithoutClicking) {
  auto& button = AddButton(*canvas, "b", {0, 0});
  engine.GetInput().Press(0, Screen({0, 0}));
  Step();
  // Without this check the test would also pass if the press had not registered at all.
  ASSERT_TRUE(button.Pressed());
  engine.GetInput().CancelAll();
  Step(2);
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(clicks[0], 0);
}

TEST_F(EventSystemTest, PressSquashesTintsAndSoundsThenSpringsBack) {
  int sounds = 0;
  ui::Selectable::SetPressSound([&] { ++sounds; });
  auto& button = AddButton(*canvas, "b", {0, 0});
  auto* graphic = button.GetNode().Get<Graphic>();
  engine.GetInput().Press(0, Screen({0, 0}));
  RunFor(0.2);
  EXPECT_NEAR(button.GetNode().LocalScale().x, ui::Selectable::kPressedScale, 1e-3);
  EXPECT_EQ(graphic->Tint(), button.colors.pressed);
  EXPECT_EQ(sounds, 1);
  engine.GetInput().Release(0, Screen({0, 0}));
  RunFor(0.5);
  EXPECT_NEAR(button.GetNode().LocalScale().x, 1, 1e-3);
  EXPECT_EQ(graphic->Tint(), button.colors.normal);
  // The sound callback is shared by all selectables and holds a reference to the local counter, so
  // it must be cleared before the test returns. The checks above are EXPECTs, which do not leave
  // the function early.
  ui::Selectable::SetPressSound({});
}

TEST_F(EventSystemTest, ToggleGroupKeepsOneOn) {
  auto& groupNode = canvas->AddChild("group");
  auto& group = groupNode.Add<ui::ToggleGroup>();
  std::vector<ui::Toggle*> toggles;
  std::vector<bool> heard;
  for (int i = 0; i < 3; ++i) {
    auto& node = Box(groupNode, "t" + std::to_string(i), {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 100});
    auto& toggle = node.Add<ui::Toggle>();
    // State and group are set before subscribing, so the first toggle's initial switch to on is
    // not in the heard list.
    toggle.SetIsOn(i == 0);
    toggle.SetGroup(&group);
    subscriptions += toggle.changed.Subscribe([&heard](bool on) { heard.push_back(on); });
    toggles.push_back(&toggle);
  }
  Tap(Screen({300, 0}));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[2]->IsOn());
  Tap(Screen({300, 0}));
  EXPECT_TRUE(toggles[2]->IsOn()) << "the one that is on stays on";
  // The first tap turns the old toggle off before it reports the new one on. The second tap
  // changes nothing and so adds no entry.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine::testing
