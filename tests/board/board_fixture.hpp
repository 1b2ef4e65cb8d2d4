// A board with a camera and a tile parent, stepped by hand: world units as the game has them, the
// camera at the origin looking along +z.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "board/built_in_themes.hpp"
#include "board/themes_handler.hpp"
#include "board/tile_template.hpp"
#include "engine/engine.hpp"
#include "engine/scene/camera.hpp"
#include "foundation/variables/serializers.hpp"

namespace board::testing {

class BoardTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  BoardTest() {
    auto& cameraNode = engine.GetScene().Root().AddChild("camera");
    camera = &cameraNode.Add<engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetScreenSize({1080, 1920});
    parent = &engine.GetScene().Root().AddChild("tiles");
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  // The result of a task after some frames; none if it has not finished by then.
  template <typename T>
  std::optional<T> Await(engine::Task<T> task, int frames = 10) {
    auto out = std::make_shared<std::optional<T>>();
    Keep(std::move(task), out).Detach();
    Frames(frames);
    return *out;
  }
  template <typename T>
  static engine::Task<> Keep(engine::Task<T> task, std::shared_ptr<std::optional<T>> out) {
    *out = co_await task;
  }

  engine::Engine engine{7};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable hint{registry, {"hint", "hint"}, false};
  engine::Camera* camera = nullptr;
  engine::Node* parent = nullptr;
  TileKit kit{widgets::DominoModel::Make(engine.Meshes()), engine.GetRandom(), hint};
  MaterialList faces = ThemesHandler::CreateMaterialsList({.mainTextureScale = {0.5f, 0.25f}});
  MaterialList faded = faces;
};

}  // namespace board::testing
