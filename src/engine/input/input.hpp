// Touches as the frame sees them. The platform reports presses, moves and releases as they happen;
// the frame reads each finger's phase, with the first finger down as the primary pointer.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  glm::vec2 position{0};  // screen pixels from the top left
  glm::vec2 start{0};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Reports from the platform, between frames.
  void Press(int id, glm::vec2 position);
  void Move(int id, glm::vec2 position);
  void Release(int id, glm::vec2 position);
  // Ends every finger as cancelled, not released, so nothing held is clicked (the app going away).
  void CancelAll();
  void BackKey() { backPending_ = true; }
  void Wheel(float steps) { wheel_ += steps; }
  void Text(const std::string& text) { text_ += text; }

  // Makes the reports since the last frame this frame's state.
  void BeginFrame();

  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const;  // fingers down this frame (ended ones excluded)
  bool PointerDown() const { return primaryDown_; }
  bool PointerHeld() const { return primaryHeld_; }
  bool PointerUp() const { return primaryUp_; }
  glm::vec2 PointerPosition() const { return primaryPosition_; }
  bool BackPressed() const { return back_; }
  float WheelSteps() const { return wheelFrame_; }
  const std::string& TypedText() const { return textFrame_; }

  bool MultiTouch() const { return multiTouch_; }
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }

 private:
  struct Event {
    enum class Kind { Press, Move, Release, Cancel } kind;
    int id;
    glm::vec2 position;
  };

  void ForgetEndedTouches();
  void ApplyPending();
  bool Apply(const Event& event);  // false: the finger changed already this frame
  void Begin(const Event& event);
  void End(Touch& touch, const Event& event, TouchPhase phase);
  void TrackPrimary();

  std::vector<Event> pending_;
  std::vector<Touch> touches_;
  int primaryId_ = -1;
  bool primaryDown_ = false;
  bool primaryHeld_ = false;
  bool primaryUp_ = false;
  glm::vec2 primaryPosition_{0};
  bool backPending_ = false;
  bool back_ = false;
  float wheel_ = 0;
  float wheelFrame_ = 0;
  std::string text_;
  std::string textFrame_;
  bool multiTouch_ = true;
};

}  // namespace engine
