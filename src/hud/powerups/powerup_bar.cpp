/*
 * Drives a row of four power-up buttons, a redraw key that takes the row's place, and a lucky-draw
 * key. UpdatePowerupsState first lets the buttons redraw themselves, which may mark one as newly
 * unlocked, then sets from the tile counts which can be used and opens a waiting unlock bubble.
 * EnableRedrawPowerup swaps the row for the redraw key, and FadeRedrawPowerup counts its uses down
 * until DisableRedrawPowerup swaps them back. In an online match a delayed routine closes the row,
 * which stays closed until EnablePowerups runs. The hand and eye animations reuse one node each,
 * so a new run first kills the tweens of the last.
 */
#include "hud/powerups/powerup_bar.hpp"

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"

namespace hud {

namespace {
// The row closes this long before an online turn clock runs out.
constexpr int kClosingSeconds = 2;
// The slide lasts as long as the whole show: the fade in runs from 0 to 0.2 s, and the fade out
// from 0.3 to 0.5 s.
constexpr float kHandSlide = 0.5f;
constexpr float kHandFade = 0.2f;
constexpr float kHandHold = 0.3f;
// The task ends halfway through the half-second slide, so its caller goes on while the hand is
// still moving.
constexpr auto kHandDone = std::chrono::milliseconds(250);
// The hand comes from below and to the left of the tile, in world units.
constexpr glm::vec3 kHandFrom{-1.3f, -1.3f, 0};
// Just shorter than the wait before the tile turns.
constexpr float kEyeFlight = 0.55f;
}  // namespace

// Exactly one of the two forms is active after this. A stock of 1 shows the normal form even when
// an ad is on offer.
void UI_HighCPMHandler::Refresh(bool allowHighCPM) {
  const bool high = allowHighCPM && variable_.Value() == 0 && adsHandler_.ShowHighCPMButton(placement_);
  highCPMRoot_.SetActive(high);
  normalCPMRoot_.SetActive(!high);
}

UI_PowerupController::UI_PowerupController(Parts parts, Buttons buttons) : parts_(parts), buttons_(buttons) {}

void UI_PowerupController::OnEnable() {
  redrawsLeftInRound_ = parts_.variables.redrawRoundLimit.Value();
  ResetPowerups();
}

bool UI_PowerupController::IsEnabled(EPowerup powerup) const { return parts_.variables.Of(powerup).enabled->Value(); }

// The level variable runs one behind the unlock level: a power-up with unlock level 5 opens at a
// value of 4. UI_PowerupAmountButton::IsLocked tests the exact opposite, so change both together
// or a padlocked button could be treated as open.
bool UI_PowerupController::IsUnlocked(EPowerup powerup) const {
  return parts_.globalCurrentLevel.Value() >= parts_.variables.Of(powerup).unlockLevel->Value() - 1;
}

// Every deal starts the round's redraws again.
void UI_PowerupController::ResetPowerups() {
  redrawsLeftInRound_ = parts_.variables.redrawRoundLimit.Value();
  // The redraw and lucky-draw keys are left alone here, as their own roots are shown and hidden
  // elsewhere.
  for (auto* button : {&buttons_.hints, &buttons_.changeDomino, &buttons_.showDominoes, &buttons_.removeDomino}) {
    SetUsable(*button, true);
    button->Node().SetActive(IsEnabled(button->Powerup()));
  }
}

// Cancels the pending close of the row, so it cannot fire after the bar is disabled.
void UI_PowerupController::DisableController() { coroutineHandle_.Cancel(); }

void UI_PowerupController::SetUsable(UI_PowerupAmountButton& button, bool usable) { button.SetUsable(usable); }

void UI_PowerupController::ShowUnlockBubble(UI_PowerupAmountButton& button) {
  // Cleared before the bubble opens, so later updates do not open it again.
  button.WaitingForUnlockTutorial = false;
  buttons_.unlockPopup.ShowPowerupUnlock(button.Powerup(), button.Position(), button.UnlockString());
}

// A power-up that is switched off or locked keeps its earlier usable state. A bubble held back by
// the redraw key is not lost: the waiting flag stays set, and a later update shows it.
void UI_PowerupController::UpdateButton(UI_PowerupAmountButton& button, bool usable, bool bubbleAllowed) {
  const EPowerup powerup = button.Powerup();
  if (!IsEnabled(powerup) || !IsUnlocked(powerup)) return;
  SetUsable(button, usable);
  const bool redrawShowing = buttons_.redrawRoot.ActiveSelf();
  if (button.WaitingForUnlockTutorial && !redrawShowing && bubbleAllowed) ShowUnlockBubble(button);
}

void UI_PowerupController::UpdatePowerupsState(int tableTilesCount, int boneyardTilesCount, int tilesInPlayerHand,
                                               bool isHintsActive) {
  if (parts_.isOnline && parts_.isOnline()) {
    // Each update replaces the pending close, so an older clock cannot shut the row early. With 20
    // seconds left on the clock the row closes after 18.
    coroutineHandle_.Cancel();
    const double wait = (parts_.roundTimer ? parts_.roundTimer() : 0) - kClosingSeconds;
    coroutineHandle_ = engine::Routines::Current().After(*this, wait, [this] { DisablePowerups(); });
  }
  // This must come before UpdateButton: UpdateView raises the waiting flag that UpdateButton
  // reads, so a new power-up gets its bubble in the same pass.
  for (auto* button : {&buttons_.hints, &buttons_.changeDomino, &buttons_.showDominoes, &buttons_.removeDomino}) {
    button->UpdateView();
  }
  UpdateButton(buttons_.hints, tilesInPlayerHand > 1 && !isHintsActive);
  UpdateButton(buttons_.changeDomino, boneyardTilesCount > 0);
  UpdateButton(buttons_.showDominoes, true);
  // With two tiles or fewer on the table the bubble is held back too, not just the button.
  UpdateButton(buttons_.removeDomino, tableTilesCount > 2, tableTilesCount > 2);
  // Undoes the dimming that FadeRedrawPowerup leaves behind.
  if (IsUnlocked(EPowerup::RedrawDominoes)) SetUsable(buttons_.redraw, true);
}

void UI_PowerupController::PowerupUsed(EPowerup powerup) {
  switch (powerup) {
    case EPowerup::RedrawDominoes:
      SetUsable(buttons_.redraw, true);
      // The use may have emptied the stock, which decides between the normal and the ad form.
      buttons_.redrawHighCPM.Refresh(true);
      break;
    case EPowerup::RemoveDomino:
      SetUsable(buttons_.removeDomino, false);
      break;
    case EPowerup::Hints:
      SetUsable(buttons_.hints, false);
      break;
    case EPowerup::ShowDominoes:
      SetUsable(buttons_.showDominoes, false);
      break;
    // ChangeDomino lands here as well, and its button stays as it was.
    default:
      break;
  }
}

void UI_PowerupController::AdditionalTutorialStep(EPowerup powerup, glm::vec3 handPos) {
  if (powerup == EPowerup::None) {
    buttons_.unlockPopup.ShowPowerupUnlock(EPowerup::None, handPos, "all_fives_additional_step");
  } else if (powerup == EPowerup::ChangeDomino) {
    parts_.changeDominoStep2Tutorial.SetValue(true);
    buttons_.unlockPopup.ShowPowerupUnlock(EPowerup::ChangeDomino, handPos, "powerup_unlock_change_domino_2");
  }
}

void UI_PowerupController::EnableRedrawPowerup() {
  // An unset tutorialCompleted counts as not completed, so the redraw key stays hidden.
  if (!IsEnabled(EPowerup::RedrawDominoes) || !(parts_.tutorialCompleted && parts_.tutorialCompleted()) ||
      !IsUnlocked(EPowerup::RedrawDominoes) || redrawsLeftInRound_ <= 0)
    return;
  buttons_.redrawRoot.SetActive(true);
  buttons_.redraw.UpdateView();
  buttons_.redrawHighCPM.Refresh(true);
  HidePowerups();
  // Opened directly, because UpdateButton holds bubbles back while the redraw root is active.
  if (buttons_.redraw.WaitingForUnlockTutorial) ShowUnlockBubble(buttons_.redraw);
}

void UI_PowerupController::FadeRedrawPowerup() {
  SetUsable(buttons_.redraw, false);
  // With a limit of 2 the first use leaves 1 and the key stays up, dimmed; the second leaves 0 and
  // the row returns.
  redrawsLeftInRound_ -= 1;
  if (redrawsLeftInRound_ <= 0) DisableRedrawPowerup();
}

void UI_PowerupController::DisableRedrawPowerup() {
  buttons_.redrawRoot.SetActive(false);
  ShowPowerups();
}

void UI_PowerupController::DisablePowerups() {
  buttons_.powerupsRoot.SetGroupAlpha(0.5f);
  for (auto* button : {&buttons_.hints, &buttons_.changeDomino, &buttons_.showDominoes, &buttons_.removeDomino}) {
    // Blocks touches without changing the button's own usable flag, so EnablePowerups brings back
    // the state from before.
    button->SetRowEnabled(false);
  }
  buttons_.unlockPopup.ClosePopup();
}

void UI_PowerupController::EnablePowerups() {
  buttons_.powerupsRoot.SetGroupAlpha(1);
  for (auto* button : {&buttons_.hints, &buttons_.changeDomino, &buttons_.showDominoes, &buttons_.removeDomino}) {
    button->SetRowEnabled(true);
  }
}

void UI_PowerupController::RefreshLuckyDrawHighCPM(bool allowHighCPM) {
  buttons_.luckyDrawRoot.SetActive(IsEnabled(EPowerup::LuckyDraw));
  buttons_.luckyDraw.UpdateView();
  buttons_.luckyDrawHighCPM.Refresh(allowHighCPM);
}

void UI_PowerupController::LuckyDrawShown() {
  auto& button = buttons_.luckyDraw;
  buttons_.luckyDrawRoot.SetActive(IsEnabled(EPowerup::LuckyDraw));
  if (!IsEnabled(EPowerup::LuckyDraw) || !IsUnlocked(EPowerup::LuckyDraw)) return;
  // May raise the waiting flag tested on the next line, so the order matters.
  button.UpdateView();
  if (button.WaitingForUnlockTutorial) ShowUnlockBubble(button);
}

engine::Task<> UI_PowerupController::ShowRemoveTileHandAnimation(glm::vec3 tilePos) {
  auto& hand = buttons_.removeHand;
  // A fade left from an earlier run would otherwise hide the hand in the middle of this one.
  engine::TweenSystem::Current().Kill(hand);
  hand.SetActive(true);
  hand.SetGroupAlpha(0);
  hand.SetWorldPosition(tilePos + kHandFrom);
  hand.SetLocalEuler({0, 0, 80});
  engine::tween::MoveWorld(hand, tilePos, kHandSlide).SetEase(engine::Ease::InOutSine);
  engine::tween::RotateLocal(hand, {0, 0, -30}, kHandSlide).SetEase(engine::Ease::InOutQuad);
  engine::tween::GroupAlpha(hand, 1, kHandFade);
  engine::tween::GroupAlpha(hand, 0, kHandFade).Delay(kHandHold).OnComplete([&hand] { hand.SetActive(false); });
  co_await engine::Delay(kHandDone);
}

}  // namespace hud

namespace hud {

// All calls share one eye, so a call within 0.75 s of the last (0.55 of flight and 0.2 of fade)
// takes it back to the key and starts again.
void UI_PowerupController::ShowDominoesPowerupEffect(glm::vec3 targetPos) {
  auto& eye = buttons_.showEffect;
  engine::TweenSystem::Current().Kill(eye);
  const glm::vec3 start = ShowDominoesPowerupPos();
  eye.SetActive(true);
  eye.SetGroupAlpha(1);
  // Both ends of the flight use the target's depth less one, so the eye moves in x and y alone.
  eye.SetWorldPosition({start.x, start.y, targetPos.z - 1});
  eye.SetLocalScale(glm::vec3(0.6f));
  engine::tween::MoveWorld(eye, {targetPos.x, targetPos.y, targetPos.z - 1}, kEyeFlight)
      .SetEase(engine::Ease::InOutSine);
  engine::tween::ScaleLocal(eye, glm::vec3(1.2f), kEyeFlight);
  engine::tween::GroupAlpha(eye, 0, kHandFade).Delay(kEyeFlight).OnComplete([&eye] { eye.SetActive(false); });
}

}  // namespace hud
