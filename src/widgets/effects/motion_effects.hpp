// Effects that move a node: a press bounce on a button, bobbing along one axis, swaying about one
// axis, a floating drift, and a loop of sprite frames on a picture. None holds game state.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "foundation/ui/ui_widgets.hpp"

namespace widgets {

enum class EAxis { X = 0, Y = 1, Z = 2 };

// The button dips to `targetScale` and comes back, 0.2 s in all, on every click.
class ButtonOnClickPunchScale : public foundation::ButtonElement {
 public:
  static constexpr float kHalfSeconds = 0.1f;
  float targetScale = 0.8f;

 protected:
  void OnButtonClick() override;
};

// Where a smooth cycle stands at `time`: 0 to 1 and back along a sine, once every `cycleTime`.
float SmoothCycle(float time, float cycleTime);

// Bobs the node along one local axis between two points.
class SmoothMoveEffect : public engine::Component {
 public:
  SmoothMoveEffect(float startPoint, float stopPoint) : startPoint(startPoint), stopPoint(stopPoint) {}

  bool IsActive = true;
  EAxis axis = EAxis::Y;
  float cycleTime = 2;
  float startPoint;
  float stopPoint;

  float CurrentPosition() const { return currentPosition_; }

 protected:
  void OnEnable() override;
  void Update(float deltaSeconds) override;

 private:
  void Place(float value);

  float time_ = 0;
  float currentPosition_ = 0;
  glm::vec3 position_{0};
};

// Sways the node by `deltaAngle` degrees either side of where it stood, about one axis.
class SmoothRotationEffect : public engine::Component {
 public:
  bool IsActive = true;
  float deltaAngle = 10;
  EAxis axis = EAxis::Z;
  float cycleTime = 2;

  float StartRotation() const { return startRotation_; }
  float CurrentRotation() const { return currentRotation_; }

 protected:
  void Start() override;
  void Update(float deltaSeconds) override;

 private:
  float startRotation_ = 0;
  float time_ = 0;
  float currentRotation_ = 0;
};

// Floats the node up and down by one unit and tilts it, each loop starting after its own short
// random delay so that neighbours never move in step.
class SmoothMoveVFX : public engine::Component {
 public:
  explicit SmoothMoveVFX(engine::Random& random) : random_(random) {}

 protected:
  void Start() override;

 private:
  engine::Random& random_;
};

// Shows the frames in turn on the node's picture, `speed` a second, starting at a random frame.
class SpriteAnimation : public engine::Component {
 public:
  SpriteAnimation(std::vector<engine::SpriteFrame> sprites, engine::Random& random)
      : sprites(std::move(sprites)), random_(random) {}

  std::vector<engine::SpriteFrame> sprites;
  float speed = 15;

  size_t Index() const { return index_; }

 protected:
  void Start() override;
  void Update(float deltaSeconds) override;

 private:
  engine::Random& random_;
  engine::Image* spriteRenderer_ = nullptr;
  float timer_ = 0;
  size_t index_ = 0;
};

}  // namespace widgets
