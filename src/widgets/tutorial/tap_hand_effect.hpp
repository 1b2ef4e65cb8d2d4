// The pointing hand of the tutorials: put over a tile or a button, it taps once or again and again,
// either as a quick tap that fades away or as a press that holds and lets go.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/tween.hpp"

namespace widgets {

class UI_TapHandEffect : public engine::Component {
 public:
  // One cycle of either tap, after its start delay.
  static constexpr float kCycleSeconds = 1.5f;
  // How far the hand swells and tilts before it touches.
  static constexpr float kLiftedScale = 1.3f;
  static constexpr float kTilt = -8;
  // The press-and-hold tap never quite vanishes between presses.
  static constexpr float kHeldAlpha = 0.3f;

  // `loops` counts whole cycles: -1 repeats for ever, 0 and 1 play once. `onCompleted` runs when the
  // last cycle ends.
  void ShowEffect(glm::vec3 position, std::function<void()> onCompleted = {}, int loops = 0, float startDelay = 0,
                  float endDelay = 0);
  // The same with the press held; a zero position leaves the hand where it is.
  void ShowEffectAlternative(glm::vec3 position, std::function<void()> onCompleted = {}, int loops = 0,
                             float startDelay = 0, float endDelay = 0);
  // After a short wait, draws the hand in that sorting order, above what a tutorial lifts.
  static engine::Task<> SetSortingOrder(engine::Handle<UI_TapHandEffect> hand, int sortingOrder);

  // Stops the running tap where it stands.
  void Stop();
  bool Running() const { return sequence_.Active(); }

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }

 private:
  struct Pose {
    float alpha;
    float scale;
    float tilt;
  };
  engine::Image& Img();
  void SetAlpha(float alpha);
  void StartCycle(Pose (*pose)(float), std::function<void()> onCompleted, int loops, float startDelay, float endDelay);
  static Pose PlainPose(float local);
  static Pose HeldPose(float local);

  engine::Handle<engine::Image> img_;
  engine::TweenRef sequence_;
};

}  // namespace widgets
