// A 1080×1920 offscreen frame of the game's art, type and texts, for pictures of whole screens. The
// pictures are written to shots/ beside the test program, to be looked at.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/atlas.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/gl_fixture.hpp"
#include "engine/scene/camera.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/localization/localization_system.hpp"
#include "foundation/localization/localizer.hpp"
#include "widgets/kit.hpp"
#include "widgets/palette.hpp"

namespace testing_shots {

// Derived tests hang their widgets under canvas, advance with Step and save with Shot. SetUp gives
// the camera, the event system and the canvas one set of screen metrics, so that the picture and
// the control rectangles agree.
class ScreenShotTest : public engine::testing::GlTest {
 protected:
  ScreenShotTest() { size = {1080, 1920}; }

  void SetUp() override {
    GlTest::SetUp();
    // A fatal failure here ends SetUp and skips the test body, leaving the pointers set below
    // null. TearDown still runs, and resetting an empty pointer does nothing.
    ASSERT_GT(engine::LoadAtlas(textures, engine::AssetFolder() + "art"), 0);
    text = std::make_unique<engine::TextSystem>(textures);
    texts = foundation::LoadLanguageData(foundation::DefaultTextFolder());
    localizer = std::make_unique<foundation::Localizer>(
        [this](std::string_view key) {
          // A key with no English text comes out as the key itself, so the gap can be seen in the
          // picture.
          const auto* found = texts.Find(foundation::Language::English, key);
          return found ? *found : std::string(key);
        },
        nullptr);
    kit = std::make_unique<widgets::Kit>(
        widgets::Kit{*text, textures, widgets::DominoModel::Make(meshes), localizer.get(), &languageChanged});
    auto& root = engine.GetScene().Root();
    camera = &root.AddChild("camera").Add<engine::Camera>();
    events = &root.AddChild("events").Add<engine::ui::EventSystem>(engine.GetInput());
    auto& canvasNode = root.AddChild("canvas");
    auto& canvasComponent = canvasNode.Add<engine::ui::Canvas>(0);
    engine::ui::ScreenMetrics metrics{.pixels = glm::vec2(size)};
    camera->SetScreenSize(metrics.pixels);
    camera->SetOrthographicSize(metrics.OrthographicSize());
    events->SetScreen(metrics);
    canvasComponent.SetScreen(metrics);
    canvas = &canvasNode;
  }

  void TearDown() override {
    auto& root = engine.GetScene().Root();
    // The index loop counts on Destroy leaving a node in the list until EndFrame. The nodes go
    // before the kit and the text system they were built with, and those before GlTest::TearDown,
    // since both were made from the textures.
    for (size_t i = 0; i < root.ChildCount(); ++i) root.Child(i).Destroy();
    engine.GetScene().EndFrame();
    kit.reset();
    text.reset();
    GlTest::TearDown();
  }

  void Step(double seconds) {
    // Rounds to whole frames at 60 a second: 2.4 s give 144 and 0.05 s give 3.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      engine.Frame(1.0 / 60);
      layout.Run(engine.GetScene().Root());
    }
  }

  void Shot(const std::string& name) {
    // Lays out once more, so that changes made since the last Step are in the picture.
    layout.Run(engine.GetScene().Root());
    engine::FrameRenderer frame(*renderer);
    frame.Render(engine.GetScene().Root(), *camera, textures, meshes, widgets::palette::kNavyDeep);
    std::filesystem::create_directories("shots");
    ASSERT_TRUE(renderer->SavePng("shots/" + name + ".png"));
  }

  std::unique_ptr<engine::TextSystem> text;
  foundation::LanguageData texts;
  std::unique_ptr<foundation::Localizer> localizer;
  engine::Event<foundation::Language> languageChanged;
  std::unique_ptr<widgets::Kit> kit;
  engine::Camera* camera = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::Node* canvas = nullptr;
  engine::ui::LayoutSystem layout;
};

}  // namespace testing_shots
