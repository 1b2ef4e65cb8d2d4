// dominoes: the game in a desktop window, paced at 60 frames a second and asleep while minimised.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game_app.hpp"
#include "app/options.hpp"

namespace {

constexpr auto kFrame = std::chrono::microseconds(16667);
// A long stall (a breakpoint, a suspended laptop) counts as one slow frame, not a jump in game time.
constexpr double kLongestFrameSeconds = 0.1;

int RunLoop(app::GameApp& game) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (true) {
    auto events = game.Window().Pump(game.Input());
    if (events.wentToBackground) game.EnterBackground();
    if (game.Window().Hidden()) {
      events = game.Window().WaitWhileHidden(game.Input());
      game.ReturnFromBackground();
      last = Clock::now();
    }
    if (events.quit || game.QuitRequested()) return 0;
    auto now = Clock::now();
    double seconds = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrameSeconds);
    last = now;
    game.Update(seconds);
    game.Draw(game.Window().DrawableSize());
    game.Window().Present();
    // Presenting may or may not wait for the display (it does not under a virtual display), so the
    // loop keeps its own pace and never runs ahead of 60 frames a second.
    std::this_thread::sleep_until(now + kFrame);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = app::ParseOptions(argc, argv, {}, error);
  if (!options) {
    std::fprintf(stderr, "dominoes: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::HelpText(false).c_str(), stdout);
    return 0;
  }
  glm::ivec2 size = options->size.value_or(glm::ivec2(540, 960));
  app::GameApp game(*options, size, app::Surface::Window);
  if (!game.Ready()) {
    std::fprintf(stderr, "dominoes: %s\n", game.StartError().c_str());
    return 1;
  }
  return RunLoop(game);
}
