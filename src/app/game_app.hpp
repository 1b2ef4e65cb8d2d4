// The whole game, built and wired: the engine, the screens and the services. The desktop's main loop
// and the driver both run it, one frame at a time.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "engine/core/event.hpp"
#include "engine/engine.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "platform/window.hpp"

namespace foundation {
class UIStateBase;
}

namespace shell {
class LoadingSceneBar;
}

namespace app {

// A control that a touch would reach now, in screen pixels from the top left.
struct ControlInfo {
  std::string name;
  glm::vec4 rect{0};
};

struct TextInfo {
  std::string text;
  glm::vec4 rect{0};
  bool overflows = false;
};

enum class Surface { Window, Offscreen };

class Services;

class GameApp {
 public:
  GameApp(const Options& options, glm::ivec2 screenSize, Surface surface);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // False when the window or the saved progress could not be opened; StartError says why.
  bool Ready() const { return window_ != nullptr; }
  const std::string& StartError() const { return startError_; }
  platform::Window& Window() { return *window_; }

  // One frame of `seconds` without drawing.
  void Update(double seconds);
  // Draws the frame into the current surface, sized `pixels`.
  void Draw(glm::ivec2 pixels);
  // Draws the frame offscreen and writes it as a PNG; false with a reason on failure.
  bool Shot(const std::string& path, std::string& error);

  void Resize(glm::ivec2 pixels);
  // Real time that passes while the app is away, as the driver's `background` tells it.
  void PassTime(double seconds);
  // The device's clock set forward or back, as a player may set it; nothing else moves. Answers the
  // wall clock's time then, in seconds since 1970.
  double SetWallClockBy(double seconds);
  // Whether the player asked to close the game.
  bool QuitRequested() const { return quitRequested_; }
  // The text of the stored variable with that key, if there is one.
  std::optional<std::string> VariableText(std::string_view key) const;
  // Analytics events since last asked: {name, parameters} each.
  nlohmann::json TakeEvents();
  // The running match as the driver reports it.
  nlohmann::json MatchReport() const;
  // The player's progress: coins, exp, level, games_played, games_won, rounds_started.
  nlohmann::json ProfileReport() const;
  glm::ivec2 ScreenSize() const { return screen_; }
  void EnterBackground();
  void ReturnFromBackground();
  // Whether the device has a network, and whether ads fill.
  void SetNetwork(bool online);
  void SetAds(bool fill);

  engine::Engine& Engine() { return *engine_; }
  engine::Input& Input() { return engine_->GetInput(); }

  std::string UiState() const;
  std::vector<ControlInfo> Controls();
  std::vector<TextInfo> Texts();
  int LastDrawCalls() const { return lastDrawCalls_; }
  // When the first frame, the sky's colour, had been drawn and finished.
  std::chrono::steady_clock::time_point FirstFrameShown() const { return splashShown_; }

 private:
  struct Scene;
  void BuildScene(glm::ivec2 pixels);
  void BuildPopups(engine::Node& canvas);
  void ShowSplash();
  void PresentLoading(shell::LoadingSceneBar& bar, float progress);
  void AddStartup(engine::Node& loadingScreen);
  void BackWithoutPopup();
  void ShowNotice(const std::string& title, const std::string& message);

  std::unique_ptr<platform::Window> window_;
  std::string startError_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::FrameRenderer> frame_;
  std::chrono::steady_clock::time_point splashShown_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Scene> scene_;
  engine::Subscriptions subscriptions_;
  bool quitRequested_ = false;
  glm::ivec2 screen_;
  engine::Renderer::Target target_ = engine::Renderer::Target::Offscreen;
  int lastDrawCalls_ = 0;
};

}  // namespace app
