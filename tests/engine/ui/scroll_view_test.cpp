#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    Node& viewport = Box(*canvas, "list", {0, 0}, {400, 400});
    view = &viewport.Add<ui::ScrollView>();
    content = &viewport.AddChild("content");
    content->SetLayout({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1200}});
    view->SetContent(*content);
    Step();
  }
  float ContentY() const { return content->AnchoredPosition().y; }

  ui::ScrollView* view;
  Node* content;
};

TEST_F(ScrollViewTest, FlingGlidesSlowsAndStops) {
  Drag(Screen({0, -100}), Screen({0, 0}), 5);
  float released = ContentY();
  float speed = view->Velocity();
  ASSERT_GT(speed, 0);
  float lastStep = 1e9f;
  float last = released;
  for (int frame = 0; frame < 600 && view->Velocity() != 0; ++frame) {
    Step();
    float step = ContentY() - last;
    EXPECT_LE(step, lastStep + 1e-3f);
    lastStep = step;
    last = ContentY();
  }
  EXPECT_EQ(view->Velocity(), 0);
  EXPECT_GT(ContentY(), released) << "it glides on after the release";
  EXPECT_LE(ContentY(), 800 + 1e-3f);
  float resting = ContentY();
  Step(30);
  EXPECT_EQ(ContentY(), resting);
}

TEST_F(ScrollViewTest, PulledPastAnEndItStretchesAndSpringsBack) {
  struct Case {
    float pull;      // canvas units the finger moves up
    float position;  // where the view comes to rest
  };
  for (auto [pull, position] : {Case{-300, 0}, Case{1500, 1}}) {
    Drag(Screen({0, 0}), Screen({0, pull}), 10, false);
    float stretched = ContentY() - position * 800;
    EXPECT_NE(stretched, 0);
    EXPECT_LT(std::abs(stretched), std::abs(pull) - 100) << "the pull meets resistance";
    engine.GetInput().Release(0, Screen({0, pull}));
    RunFor(1.5);
    EXPECT_NEAR(view->Position(), position, 1e-3) << "pull " << pull;
    EXPECT_EQ(view->Velocity(), 0);
  }
}

TEST_F(ScrollViewTest, DraggingFromAButtonScrollsWithoutClicking) {
  AddButton(*content, "row", {0, 450});
  view->SetPosition(0);
  Drag(Screen({0, 50}), Screen({0, 250}), 10);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_GT(view->Position(), 0.1f);
}

TEST_F(ScrollViewTest, PositionMapsToTheContentRange) {
  view->SetPosition(0.5f);
  EXPECT_NEAR(ContentY(), 400, 1e-3);
  EXPECT_NEAR(view->Position(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace engine::testing
