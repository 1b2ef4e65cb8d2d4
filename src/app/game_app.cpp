#include "app/game_app.hpp"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "engine/core/log.hpp"
#include "engine/scene/camera.hpp"

namespace app {

// The nodes every screen hangs from.
struct GameApp::Scene {
  engine::Camera* camera = nullptr;
};

namespace {
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kCanvasUnitsPerWorldUnit = 192;
}  // namespace

GameApp::GameApp(const Options& options, glm::ivec2 screenSize, Surface surface) : screen_(screenSize) {
  platform::WindowOptions windowOptions;
  windowOptions.size = screenSize;
  windowOptions.offscreen = surface == Surface::Offscreen;
  window_ = platform::OpenWindow(windowOptions, startError_);
  if (!window_) {
    startError_ = "cannot open a window: " + startError_;
    return;
  }
  engine_ = std::make_unique<engine::Engine>(options.seed.value_or(std::random_device{}()));
  scene_ = std::make_unique<Scene>();
  auto& cameraNode = engine_->GetScene().Root().AddChild("camera");
  scene_->camera = &cameraNode.Add<engine::Camera>();
  Resize(surface == Surface::Window ? window_->DrawableSize() : screenSize);
}

GameApp::~GameApp() {
  scene_.reset();
  engine_.reset();
  window_.reset();
}

void GameApp::Resize(glm::ivec2 pixels) {
  screen_ = pixels;
  float scale = std::min(static_cast<float>(pixels.x) / kCanvasWidth, static_cast<float>(pixels.y) / kCanvasHeight);
  float canvasHeight = static_cast<float>(pixels.y) / scale;
  scene_->camera->SetScreenSize(glm::vec2(pixels));
  scene_->camera->SetOrthographicSize(canvasHeight / 2 / kCanvasUnitsPerWorldUnit);
}

void GameApp::Update(double seconds) { engine_->Frame(seconds); }

void GameApp::Draw(glm::ivec2 pixels) {
  if (pixels != screen_) Resize(pixels);
  glViewport(0, 0, pixels.x, pixels.y);
  glClearColor(0.18f, 0.61f, 0.91f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  lastDrawCalls_ = 0;
}

bool GameApp::Shot(const std::string& path, std::string& error) {
  Draw(screen_);
  std::vector<uint8_t> pixels(static_cast<size_t>(screen_.x) * static_cast<size_t>(screen_.y) * 4);
  glReadPixels(0, 0, screen_.x, screen_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Rows come bottom first; a PNG wants the top first.
  std::vector<uint8_t> flipped(pixels.size());
  size_t row = static_cast<size_t>(screen_.x) * 4;
  for (int y = 0; y < screen_.y; ++y)
    std::copy_n(&pixels[static_cast<size_t>(screen_.y - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), screen_.x, screen_.y, 32,
                                                            static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) error = std::string("cannot write ") + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

void GameApp::EnterBackground() { engine::log::Info("Core", "Going to the background"); }

void GameApp::ReturnFromBackground() { engine::log::Info("Core", "Back from the background"); }

std::string GameApp::UiState() const { return "home"; }

std::vector<ControlInfo> GameApp::Controls() { return {}; }

std::vector<TextInfo> GameApp::Texts() { return {}; }

}  // namespace app
