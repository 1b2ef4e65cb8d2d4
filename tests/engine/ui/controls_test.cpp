/*
 * Checks that the controls the event system lists agree with what a finger can reach on screen.
 * Tests build nodes on the canvas, run a frame and compare Controls() with rectangles worked out
 * by hand as left, top, width, height in pixels. Canvas positions count from the centre with y up,
 * so on a 1080 by 1920 screen a node at (x, y) is centred on (540 + x, 960 - y).
 */
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

using ControlsTest = UiTest;

std::vector<std::string> Names(const std::vector<ui::ControlInfo>& controls) {
  std::vector<std::string> names;
  for (const auto& c : controls) names.push_back(c.name);
  return names;
}

TEST_F(ControlsTest, ListsOnlyControlsATouchWouldReach) {
  AddButton(*canvas, "open", {0, 600});
  AddButton(*canvas, "covered", {0, 300});
  // The panel covers only the middle 100 by 50 of a 200 by 100 button. The button's edges still
  // show, but a covered centre is enough to leave it out.
  Box(*canvas, "panel", {0, 300}, {100, 50}).Add<ui::TouchArea>();
  AddButton(*canvas, "disabled", {0, 0}).SetInteractable(false);
  AddButton(*canvas, "hidden", {0, -300}).GetNode().SetActive(false);
  // A control without a name is left out of the list, even though nothing covers it.
  AddButton(*canvas, "", {300, -300});
  Node& locked = canvas->AddChild("locked");
  locked.Add<ui::CanvasGroup>().interactable = false;
  AddButton(locked, "locked_button", {-300, -300});
  Node& viewport = Box(*canvas, "viewport", {0, -600}, {400, 100});
  viewport.Add<ui::RectClip>();
  // The viewport reaches 50 above its centre and this button starts at 150, so nothing of it
  // shows.
  AddButton(viewport, "clipped", {0, 200});
  // The button spans 50 to 250 across and the clip ends at 200, which leaves 150 of its 200 width.
  auto& half = AddButton(viewport, "half_clipped", {150, 0});
  (void)half;
  Step();

  auto controls = events->Controls();
  EXPECT_EQ(Names(controls), (std::vector<std::string>{"open", "half_clipped"}));
  // Only the part inside the clip is touchable, so its centre is the middle of what shows.
  EXPECT_EQ(controls[1].rect, glm::vec4(540 + 50, 960 + 600 - 50, 150, 100));
}

TEST_F(ControlsTest, RectsAreScreenPixelsAtAnySize) {
  Node& top = canvas->AddChild("top_bar");
  top.SetLayout(
      {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -100}, .sizeDelta = {200, 100}});
  top.Add<ui::Button>();
  AddButton(*canvas, "middle", {100, 200});
  struct Case {
    glm::vec2 screen;
    glm::vec4 top, middle;
  };
  // The canvas is laid out for 1080 by 1920 and scaled by the smaller of the two ratios. For 1536
  // by 1536 these are 1.42 and 0.8, so "middle" has its top at 768 - 200 * 0.8 - 40 = 568.
  const Case cases[] = {
      {{1080, 1920}, {440, 50, 200, 100}, {540, 710, 200, 100}},
      {{2160, 3840}, {880, 100, 400, 200}, {1080, 1420, 400, 200}},
      // A taller phone: the canvas grows in height, the top bar stays at the top.
      {{1080, 2340}, {440, 50, 200, 100}, {540, 920, 200, 100}},
      // A wider tablet: scale 0.8 by height, the canvas grows in width.
      {{1536, 1536}, {688, 40, 160, 80}, {768, 568, 160, 80}},
  };
  for (const auto& c : cases) {
    events->SetScreen({.pixels = c.screen});
    Step(30);  // the last tap's spring settles
    auto controls = events->Controls();
    ASSERT_EQ(Names(controls), (std::vector<std::string>{"top_bar", "middle"}));
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(controls[0].rect[i], c.top[i], 1e-2) << c.screen.x << "x" << c.screen.y;
      EXPECT_NEAR(controls[1].rect[i], c.middle[i], 1e-2) << c.screen.x << "x" << c.screen.y;
    }
    Tap(controls[1].Center());
    EXPECT_EQ(clicks.back(), 1) << "a tap at the listed centre lands on the control";
    // Resetting the count lets the next screen size expect exactly one click again.
    clicks.back() = 0;
  }
}

TEST_F(ControlsTest, TouchPaddingGrowsTheTouchArea) {
  auto& button = AddButton(*canvas, "small", {0, 0}, {60, 60});
  // The padding is added on all four sides, so 60 grows to 120. The tap at 55 lies outside the
  // drawn half width of 30 but inside the padded 60.
  button.touchPadding = glm::vec4(30);
  Step();
  EXPECT_EQ(events->Controls().at(0).rect, glm::vec4(540 - 60, 960 - 60, 120, 120));
  Tap(Screen({55, 0}));
  EXPECT_EQ(clicks[0], 1);
}

TEST_F(ControlsTest, SafeAreaInsetsItsRectangle) {
  Node& safe = canvas->AddChild("safe");
  safe.Add<ui::SafeArea>();
  // The second inset is the bottom and the fourth the top: the rectangle starts 120 down and loses
  // 60 + 120 = 180 of its height.
  events->SetScreen({.pixels = {1080, 2340}, .safeInsets = {0, 60, 0, 120}});
  Step();
  glm::vec4 rect = ui::ScreenRectOf(safe, events->Screen());
  EXPECT_NEAR(rect.y, 120, 1e-3);
  EXPECT_NEAR(rect.w, 2340 - 180, 1e-3);
}

}  // namespace
}  // namespace engine::testing
