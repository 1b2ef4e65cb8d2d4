#include "app/game_app.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/text/label.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout.hpp"
#include "shell/home/home_screen.hpp"
#include "widgets/kit.hpp"
#include "widgets/palette.hpp"

namespace app {

// Everything the running game is made of, in the order it is built.
struct GameApp::Scene {
  Scene(engine::Engine& engine, Surface surface)
      : renderer(),
        frame(renderer),
        text(engine.Textures()),
        audio({.openDevice = surface == Surface::Window}),
        kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes())} {}

  engine::Renderer renderer;
  engine::FrameRenderer frame;
  engine::TextSystem text;
  engine::Audio audio;
  widgets::Kit kit;
  engine::ui::LayoutSystem layout;
  engine::Camera* camera = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  shell::HomeScreen* home = nullptr;
};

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
  // The art's pages come first in the texture store: its generated names point at them.
  if (engine::LoadAtlas(engine_->Textures(), engine::AssetFolder() + "art/") < 0) {
    startError_ = "the game's pictures are missing from " + engine::AssetFolder();
    window_.reset();
    return;
  }
  scene_ = std::make_unique<Scene>(*engine_, surface);
  scene_->renderer.SetTarget(
      surface == Surface::Window ? engine::Renderer::Target::Screen : engine::Renderer::Target::Offscreen, screenSize);
  BuildScene(surface == Surface::Window ? window_->DrawableSize() : screenSize);
}

void GameApp::BuildScene(glm::ivec2 pixels) {
  auto& root = engine_->GetScene().Root();
  scene_->camera = &root.AddChild("camera").Add<engine::Camera>();
  scene_->events = &root.AddChild("events").Add<engine::ui::EventSystem>(engine_->GetInput());
  auto& canvasNode = root.AddChild("canvas");
  scene_->canvas = &canvasNode.Add<engine::ui::Canvas>(0);
  Resize(pixels);
  auto layout = shell::BuildHomeLayout(scene_->kit, canvasNode);
  scene_->home = &layout.root.Add<shell::HomeScreen>(layout, shell::HomeScreen::Actions{});
  auto click = scene_->audio.Load("click");
  engine::ui::Selectable::SetPressSound([this, click] { scene_->audio.Play(click); });
}

GameApp::~GameApp() {
  engine::ui::Selectable::SetPressSound({});
  if (engine_) {
    // The screens go first, while the text, sound and pictures they were made with still exist.
    auto& root = engine_->GetScene().Root();
    for (size_t i = 0; i < root.ChildCount(); ++i) root.Child(i).Destroy();
    engine_->GetScene().EndFrame();
  }
  scene_.reset();
  engine_.reset();
  window_.reset();
}

void GameApp::Resize(glm::ivec2 pixels) {
  screen_ = pixels;
  scene_->renderer.SetTarget(target_, pixels);
  engine::ui::ScreenMetrics metrics{.pixels = glm::vec2(pixels)};
  scene_->camera->SetScreenSize(metrics.pixels);
  scene_->camera->SetOrthographicSize(metrics.OrthographicSize());
  scene_->events->SetScreen(metrics);
  scene_->canvas->SetScreen(metrics);
}

void GameApp::Update(double seconds) {
  engine_->Frame(seconds);
  scene_->audio.Step(engine_->GetClock().Delta());
  scene_->layout.Run(engine_->GetScene().Root());
}

void GameApp::Draw(glm::ivec2 pixels) {
  if (pixels != screen_) {
    Resize(pixels);
    scene_->layout.Run(engine_->GetScene().Root());
  }
  scene_->frame.Render(engine_->GetScene().Root(), *scene_->camera, engine_->Textures(), engine_->Meshes(),
                       widgets::palette::kSkyTop);
  lastDrawCalls_ = scene_->renderer.LastDrawCalls();
}

bool GameApp::Shot(const std::string& path, std::string& error) {
  Draw(screen_);
  if (!scene_->renderer.SavePng(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

void GameApp::EnterBackground() { engine::log::Info("Core", "Going to the background"); }

void GameApp::ReturnFromBackground() { engine::log::Info("Core", "Back from the background"); }

std::string GameApp::UiState() const { return "home"; }

std::vector<ControlInfo> GameApp::Controls() {
  std::vector<ControlInfo> controls;
  for (auto& control : scene_->events->Controls()) controls.push_back({control.name, control.rect});
  return controls;
}

std::vector<TextInfo> GameApp::Texts() {
  std::vector<engine::Label*> labels;
  engine_->GetScene().Root().GetInChildren(labels);
  std::vector<TextInfo> texts;
  for (auto* label : labels) {
    if (label->VisibleText().empty() || !label->ActiveAndEnabled()) continue;
    texts.push_back({label->VisibleText(), label->ScreenRect(*scene_->camera), label->Overflows()});
  }
  return texts;
}

}  // namespace app
