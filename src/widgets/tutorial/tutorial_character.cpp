/*
 * Runs the mascot on chained one-shot timers, where each step makes its change and then schedules
 * the next. Activated resets figures and face and, for the ordinary figure, starts up to two
 * independent loops: a blink with a wave, and a short cheer. Each loop keeps its pending step in
 * one handle, so StopRoutines ends it at whatever stage it has reached.
 */
#include "widgets/tutorial/tutorial_character.hpp"

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"

namespace widgets {
namespace {

using std::chrono::milliseconds;
// Outlasts the 0.75 s raise, so the arm rests at angle 0 for about 0.45 s before it is lowered.
constexpr auto kArmRaised = milliseconds(1200);
constexpr auto kArmLowered = milliseconds(360);
constexpr float kBlinkMinSeconds = 2, kBlinkMaxSeconds = 5;
constexpr float kBlinkFadeSeconds = 0.1f;
constexpr double kEyesClosedSeconds = 1.4;
constexpr float kCongratMinSeconds = 6, kCongratMaxSeconds = 9;
constexpr double kCheerSeconds = 3;
constexpr double kCheerFadeSeconds = 0.2;

}  // namespace

// The idle swing is off during the wave so that the two do not fight over the arm's rotation. The
// handle is tested again after each wait, since the arm may be gone by then.
engine::Task<> TutorialCharacterArmMove::MoveHand(engine::Handle<TutorialCharacterArmMove> arm) {
  if (!arm) co_return;
  arm->rotation.IsActive = false;
  auto& node = arm->GetNode();
  node.SetLocalEuler({0, 0, kRaisedAngle});
  engine::tween::RotateLocal(node, {0, 0, 0}, kRaiseSeconds);
  co_await engine::Delay(kArmRaised);
  if (!arm) co_return;
  engine::tween::RotateLocal(arm->GetNode(), {0, 0, kRaisedAngle}, kLowerSeconds);
  co_await engine::Delay(kArmLowered);
  if (arm) arm->rotation.IsActive = true;
}

void TutorialCharacterController::Activated() {
  UIBehaviour_Component::Activated();
  // A second activation while shown starts the routines afresh rather than twice.
  StopRoutines();
  bool ordinary = character == EChar::Default;
  figures_.defaultCharacter.SetActive(ordinary);
  figures_.congratCharacter.SetActive(!ordinary);
  figures_.defaultCharacter.SetGroupAlpha(1);
  figures_.congratCharacter.SetGroupAlpha(1);
  SetFace(1, 0);
  if (!ordinary) return;
  if (isBlinkingActive) StartBlink();
  if (isShortCongratActive) StartCongrat();
}

void TutorialCharacterController::Deactivated() {
  UIBehaviour_Component::Deactivated();
  StopRoutines();
}

void TutorialCharacterController::StopRoutines() {
  blinkHandler_.Cancel();
  congratHandler_.Cancel();
}

// The eyes and mouth of the ordinary face against the closed eyes, faded over `seconds`.
void TutorialCharacterController::SetFace(float normal, float seconds) {
  auto fade = [seconds](engine::Node* node, float alpha) {
    // An unfinished fade would otherwise keep writing its own alpha over the new one.
    engine::TweenSystem::Current().Kill(*node);
    if (seconds <= 0) {
      node->SetGroupAlpha(alpha);
    } else {
      engine::tween::GroupAlpha(*node, alpha, seconds);
    }
  };
  for (auto* part : figures_.defaultNormalGroup) fade(part, normal);
  for (auto* part : figures_.defaultBlinkGroup) fade(part, 1 - normal);
}

void TutorialCharacterController::StartBlink() {
  blinkHandler_ =
      engine::Routines::Current().After(*this, random_.Range(kBlinkMinSeconds, kBlinkMaxSeconds), [this] { Blink(); });
}

void TutorialCharacterController::Blink() {
  // Clearing the flag ends the loop here, with the eyes still open, because nothing further is
  // scheduled.
  if (!isBlinkingActive) return;
  if (figures_.armMove) TutorialCharacterArmMove::MoveHand(figures_.armMove).Detach();
  SetFace(0, kBlinkFadeSeconds);
  blinkHandler_ = engine::Routines::Current().After(*this, kEyesClosedSeconds, [this] {
    SetFace(1, kBlinkFadeSeconds);
    if (GetNode().ActiveInHierarchy()) StartBlink();
  });
}

void TutorialCharacterController::StartCongrat() {
  auto& routines = engine::Routines::Current();
  congratHandler_ = routines.After(*this, random_.Range(kCongratMinSeconds, kCongratMaxSeconds), [this] {
    // The previous cheer left this alpha at 0, so it is restored before the figure is shown.
    figures_.congratCharacter.SetGroupAlpha(1);
    figures_.defaultCharacter.SetGroupAlpha(0);
    figures_.congratCharacter.SetActive(true);
    congratHandler_ = engine::Routines::Current().After(*this, kCheerSeconds, [this] {
      figures_.congratCharacter.SetGroupAlpha(0);
      figures_.defaultCharacter.SetGroupAlpha(1);
      // The cheering figure stays active but transparent for another 0.2 s, and Cheering() remains
      // true until then.
      congratHandler_ = engine::Routines::Current().After(*this, kCheerFadeSeconds, [this] {
        figures_.congratCharacter.SetActive(false);
        if (GetNode().ActiveInHierarchy()) StartCongrat();
      });
    });
  });
}

}  // namespace widgets
