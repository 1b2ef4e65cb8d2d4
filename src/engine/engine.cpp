#include "engine/engine.hpp"

namespace engine {

Engine::Engine(uint64_t seed)
    : random_(seed),
      frames_(std::make_unique<FrameLoop>(clock_)),
      tweens_(std::make_unique<TweenSystem>()),
      routines_(std::make_unique<Routines>(clock_)),
      scene_(std::make_unique<Scene>()) {}

Engine::~Engine() {
  // Waiting flows unwind first, while everything they may touch still exists; then the scene goes,
  // and with it every owner of tweens and routines.
  frames_.reset();
  scene_.reset();
  routines_.reset();
  tweens_.reset();
}

void Engine::Frame(double realSeconds) {
  clock_.Advance(realSeconds);
  auto dt = static_cast<float>(clock_.Delta());
  dispatcher_.RunPending();
  input_.BeginFrame();
  scene_->Update(dt);
  frames_->Step();
  tweens_->Step(dt, static_cast<float>(clock_.RealDelta()));
  routines_->Step();
  scene_->LateUpdate(dt);
  scene_->EndFrame();
}

}  // namespace engine
