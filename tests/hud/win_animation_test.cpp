/*
 * Drives the win animation by simulated frames and checks when touches are blocked, when the win
 * state takes over and when the button grows. A test calls only the first part's Play(); the
 * second part sits on the win screen and is never called directly. Both parts share one blocker,
 * so a process left open by either shows as blocked touches.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "hud/win/win_animation.hpp"
#include "hud/win/win_layout.hpp"

namespace hud {
namespace {

// Both parts on their real layouts, the win screen opened by the first.
class WinAnimationTest : public engine::testing::EngineTest {
 protected:
  WinAnimationTest() {
    for (auto* state : std::initializer_list<foundation::UIStateBase*>{&game, &win}) state->SetSystem(&ui);
    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    auto overlay = BuildWinOverlay(kit, canvas);
    first = &overlay.root.Add<UI_WinAnimationFirstPart>(
        [this](const std::string& placement) { interstitials.push_back(placement); }, win, overlay.content, blocker);
    auto screen = BuildWinScreen(kit, canvas);
    button = &screen.button;
    screen.root.Add<UI_WinAnimationSecondPart>(screen.content, screen.button, blocker);
    screen.root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&win},
                                             foundation::InstantTransition());
    // Tests begin in the game state, so a later move to win is a real change; one frame then runs
    // before a test measures.
    game.Activate();
    appStarted.Invoke();
    Step(1);
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.Frame(kFrame);
      layout.Run(Root());
    }
  }
  // Rounds to the nearest whole frame: were kFrame 1/60, 1.95 would become 117 steps.
  void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
  bool Blocked() const { return !blocker.IsEmpty(); }

  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes())};
  engine::ui::LayoutSystem layout;
  foundation::testing::RecordedAnalytics analytics;
  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, analytics.shortcuts};
  foundation::UIState game{"game"}, win{"win"};
  foundation::SimpleEvent appStarted;
  foundation::ProcessesVariable blocker{appStarted, engine.GetRoutines()};
  UI_WinAnimationFirstPart* first = nullptr;
  engine::Node* button = nullptr;
  std::vector<std::string> interstitials;
};

TEST_F(WinAnimationTest, TouchesReturnAtFourSecondsAndTheButtonIsFullAtFourAndAHalf) {
  first->Play();
  Seconds(1.95);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(ui.CurrentState(), &game);
  Seconds(0.1);
  EXPECT_EQ(ui.CurrentState(), &win) << "the win screen opens as the first part ends";
  EXPECT_EQ(interstitials, std::vector<std::string>{"gameplay_end"});
  // 2.05 + 1.9 makes 3.95 s since Play(), just short of four; the next steps reach 4.05 and then
  // 4.55.
  Seconds(1.9);
  EXPECT_TRUE(Blocked());
  EXPECT_FLOAT_EQ(button->LocalScale().x, 0);
  Seconds(0.1);
  EXPECT_FALSE(Blocked());
  Seconds(0.5);
  EXPECT_NEAR(button->LocalScale().x, 1, 1e-3);
}

TEST_F(WinAnimationTest, PlayingTwiceLeavesTouchesFreeOnceTheButtonGrows) {
  first->Play();
  Seconds(0.5);
  first->Play();
  // This is 5 s after the first Play() and 4.5 s after the second, so neither run may still hold
  // the blocker.
  Seconds(4.5);
  EXPECT_EQ(ui.CurrentState(), &win);
  EXPECT_FALSE(Blocked());
}

}  // namespace
}  // namespace hud
