// The engine of one running app: its clock, random source, dispatcher, frame loop, tweens, timed
// routines, input, the pictures and meshes it draws from, and the scene. The platform owns the
// window and calls Frame once per frame; the driver does the same with fixed steps.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/clock.hpp"
#include "engine/core/dispatcher.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh_store.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/scene/routines.hpp"
#include "engine/scene/scene.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class Engine {
 public:
  explicit Engine(uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame of `realSeconds`: posted work, input, component updates, waits, tweens, routines,
  // late updates, then the removal of what was destroyed. Draws nothing.
  void Frame(double realSeconds);

  Clock& GetClock() { return clock_; }
  Random& GetRandom() { return random_; }
  Dispatcher& GetDispatcher() { return dispatcher_; }
  Input& GetInput() { return input_; }
  TextureStore& Textures() { return textures_; }
  MeshStore& Meshes() { return meshes_; }
  Scene& GetScene() { return *scene_; }
  FrameLoop& Frames() { return *frames_; }
  TweenSystem& Tweens() { return *tweens_; }
  Routines& GetRoutines() { return *routines_; }

 private:
  Clock clock_;
  Random random_;
  Dispatcher dispatcher_;
  Input input_;
  TextureStore textures_;
  MeshStore meshes_;
  std::unique_ptr<FrameLoop> frames_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace engine
