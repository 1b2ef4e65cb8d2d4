// Turns touches on the game screen into actions on the board, once per frame. One finger presses,
// drags and releases tiles, or picks a tile for a power-up that waits for one; two fingers zoom and
// pan the table for a moment during the human's turn, and it springs back when they lift.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/component.hpp"
#include "foundation/ui/ui_state.hpp"

namespace board {
class Tile;
}

namespace match {

class GameplaySystem;

struct TouchInputParts {
  engine::Input& input;
  const engine::Clock& clock;
  const engine::Camera& camera;
  engine::Node& pinchZoomObj;
  engine::Node& pinchMoveObj;
  GameplaySystem& system;
  foundation::UISystem& uiSystem;
  const foundation::UIStateBase& gameplayState;
  // Where tiles are found under a finger.
  engine::Node& board;
};

class DominoesInput : public engine::Component {
 public:
  // Seconds of holding before a press becomes a drag.
  static constexpr float dragDelay = 0.175f;

  explicit DominoesInput(TouchInputParts parts) : parts_(parts) {}

  void DropDrag();
  void OnTimerEnd();
  bool IsDragging() const { return isDragging_; }

 protected:
  void Awake() override;
  void Update(float deltaSeconds) override;
  void OnDestroy() override;

 private:
  bool Guarded() const;
  void LetGo();
  void Pinch();
  void AfterPinch();
  void Press();
  void Hold();
  board::Tile* TileUnder(glm::vec2 screen) const;
  glm::vec3 WorldAt(glm::vec2 screen) const { return parts_.camera.ScreenToWorld(screen, 0); }

  TouchInputParts parts_;
  engine::Handle<board::Tile> tileClicked_;
  bool isDragging_ = false;
  double clickTime_ = 0;
  float touchDist_ = 0;
  float lastDist_ = 0;
  bool wasPinched_ = false;
  glm::vec3 scaleVector_{1};
  float moveFactor_ = 0;
  glm::vec3 center_{0};
  glm::vec2 offset_{0};
  std::size_t timerEndIndex_ = 0;
};

}  // namespace match
