// The tutorials' mascot, a domino with a face and an arm. The ordinary figure blinks and waves now and
// then and, from time to time, turns into its cheering figure for a moment; a cheering-only mascot
// just stands there cheering.
#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/routines.hpp"
#include "engine/task/task.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/effects/motion_effects.hpp"

namespace widgets {

// One wave of the arm over its idle swing.
class TutorialCharacterArmMove : public engine::Component {
 public:
  static constexpr float kRaisedAngle = 135;
  static constexpr float kRaiseSeconds = 0.75f;
  static constexpr float kLowerSeconds = 0.35f;

  explicit TutorialCharacterArmMove(SmoothRotationEffect& rotation) : rotation(rotation) {}

  SmoothRotationEffect& rotation;

  static engine::Task<> MoveHand(engine::Handle<TutorialCharacterArmMove> arm);
};

class TutorialCharacterController : public foundation::UIBehaviour_Component {
 public:
  enum class EChar { Default = 0, Congratulations = 1 };

  struct Figures {
    engine::Node& defaultCharacter;
    engine::Node& congratCharacter;
    std::vector<engine::Node*> defaultBlinkGroup;
    std::vector<engine::Node*> defaultNormalGroup;
    TutorialCharacterArmMove* armMove = nullptr;
  };

  TutorialCharacterController(Figures figures, engine::Random& random)
      : figures_(std::move(figures)), random_(random) {}

  EChar character = EChar::Default;
  bool isBlinkingActive = true;
  bool isShortCongratActive = true;

  void Activated() override;
  void Deactivated() override;
  bool Blinking() const { return blinkHandler_.Active(); }
  bool Cheering() const { return figures_.congratCharacter.ActiveSelf(); }

 private:
  void StartBlink();
  void Blink();
  void StartCongrat();
  void SetFace(float normal, float seconds);
  void StopRoutines();

  Figures figures_;
  engine::Random& random_;
  engine::RoutineHandle blinkHandler_;
  engine::RoutineHandle congratHandler_;
};

}  // namespace widgets
