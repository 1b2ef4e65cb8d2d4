/*
 * Runs one popup step at a time. CheckTutorialStep picks the first step not yet completed and
 * starts its task; BeginStep marks it in progress, and after the delay ShowStep, the pointing
 * methods and OpenPopup put it on screen. A tap or the rules button ends it through
 * CompleteTutorialStep, which runs the stored follow-up action, while a cancelled token ends it
 * through AbandonStep, which drops that action. The golden-tile step takes the same path with a
 * frame and a follow-up of its own. The tasks hold a handle to the controller and test it after a
 * wait, as the controller may be gone by then.
 */
#include "shell/tutorial/tutorial_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "opponents/ai_logic.hpp"
#include "opponents/player.hpp"

namespace shell {
namespace {

using std::chrono::milliseconds;
constexpr auto kWaitCheck = milliseconds(100);
constexpr glm::vec2 kStepFrame{830, 450};
constexpr glm::vec2 kGoldenStepFrame{830, 700};
constexpr float kHandStartDelay = 0.5f;

// The first-time funnel's steps that the tutorial's own steps stand for.
const char* FtueStep(int id) {
  // An id without a case, such as 2, gives null, and SendFtueStep then sends nothing.
  switch (id) {
    case 0:
      return "step3_first_tutorial_popup";
    case 1:
      return "step4_second_tutorial_popup";
    case 3:
      return "step5_third_tutorial_popup";
    default:
      return nullptr;
  }
}

}  // namespace

TutorialController::TutorialController(Setup setup) : setup_(std::move(setup)) {
  continueClick_ = setup_.layout.continueButton.clicked.Subscribe([this] { CompleteTutorialStep(); });
}

void TutorialController::OnEnable() { HideHand(); }

// Leaving the match cancels its token; a step still showing then goes with it.
void TutorialController::Update(float) {
  // Once the popup is open the step's own task has ended and cannot notice the cancel, so it is
  // looked for each frame. AbandonStep clears the flag, which keeps this from repeating.
  if (isTutorialInProgress_ && cancellationToken_.IsCancelled()) AbandonStep();
}

bool TutorialController::IsPowerupTutorialActive() const { return setup_.isPowerupTutorialActive.Value(); }

// Returns true when a step was started, false when the tutorial is off or no step is left. The
// player and table are kept by address for a step that leads on, so they must stay alive for as
// long as the token is not cancelled and such a step may end.
bool TutorialController::CheckTutorialStep(rules::EMode mode, opponents::Player& player, rules::Table& table,
                                           engine::CancellationToken token, int delay) {
  if (!setup_.tutorialEnabled.Value()) return false;
  cancellationToken_ = token;
  mode_ = mode;
  player_ = &player;
  table_ = &table;
  for (size_t i = 0; i < setup_.steps.size(); ++i) {
    if (setup_.steps[i].Completed()) continue;
    rules::TileRef best;
    if (setup_.steps[i].showBestTileToPlay) best = opponents::AILogic::GetTileForNextMove(mode, player.Tiles(), table);
    StartTutorialStep(this, i, std::move(best), token, delay).Detach();
    return true;
  }
  // A last step cut short by leaving its match still counts: every step has been shown.
  if (!setup_.steps.empty() && !setup_.tutorialCompleted.Value()) setup_.tutorialCompleted.SetValue(true);
  return false;
}

engine::Task<> TutorialController::StartTutorialStep(engine::Handle<TutorialController> self, size_t index,
                                                     rules::TileRef bestTile, engine::CancellationToken token,
                                                     int delay) {
  // A copy, because the cancel branch below reads the id before it is known whether the controller
  // still exists.
  const auto step = self->setup_.steps[index];
  // In progress from before the delay, so a waiter holds through it and a press during it can end
  // the step before it shows.
  self->BeginStep(step, kStepFrame, false);
  self->SendFtueStep(step.id);
  try {
    co_await engine::Delay(delay, token);
  } catch (const engine::OperationCancelled&) {
    engine::log::Info("Tutorial", "Operation cancelled - tutorial step {}", step.id);
    if (self) self->AbandonStep();
    co_return;
  }
  // A step ended while it waited (a press of the rules button) does not show afterwards.
  if (!self || !self->isTutorialInProgress_) co_return;
  // Set after the delay, so a last step ended while it was still waiting does not mark the
  // tutorial completed.
  self->currentStep_ = index;
  self->ShowStep(step, std::nullopt);
  if (step.showBestTileToPlay && bestTile) self->PointAtTile(bestTile);
  if (step.startNextStep) {
    auto* raw = self.Get();
    // The action is stored in the controller it points to, so a plain pointer does. It asks for
    // the next step with a delay of 0, unless the match was left meanwhile.
    self->onComplete_ = [raw, token] {
      if (!token.IsCancelled() && raw->player_ && raw->table_)
        raw->CheckTutorialStep(raw->mode_, *raw->player_, *raw->table_, token, 0);
    };
  }
  // A rules step ends only by the button, so it never leads on.
  if (step.showRulesButton) self->PointAtRulesButton();
  self->OpenPopup();
}

engine::Task<> TutorialController::StartGoldenTileTutorialStep(match::TutorialStep step, int textParam,
                                                               engine::Handle<engine::Node> tileToPoint,
                                                               engine::Handle<engine::Node> counter, int delay) {
  return RunGoldenTileStep(this, std::move(step), textParam, tileToPoint, counter, cancellationToken_, delay);
}

engine::Task<> TutorialController::RunGoldenTileStep(engine::Handle<TutorialController> self, match::TutorialStep step,
                                                     int textParam, engine::Handle<engine::Node> tile,
                                                     engine::Handle<engine::Node> counter,
                                                     engine::CancellationToken token, int delay) {
  if (step.Completed() || !tile) co_return;
  self->BeginStep(step, kGoldenStepFrame, true);
  try {
    co_await engine::Delay(delay, token);
  } catch (const engine::OperationCancelled&) {
    if (self) self->AbandonStep();
    co_return;
  }
  if (!self || !self->isTutorialInProgress_) co_return;
  // The tile can vanish during the delay. BeginStep has already set the flag, so the step must be
  // abandoned, or WaitForTutorialStep would go on waiting for it.
  if (!tile) {
    self->AbandonStep();
    co_return;
  }
  // This step is not in the list; with no index, ending it cannot mark the tutorial completed.
  self->currentStep_.reset();
  self->ShowStep(step, textParam);
  glm::vec3 tileFrom = tile->WorldPosition();
  // A smaller z is nearer the camera: a tile at z 0 moves to -2.5 and the counter to -3.5, in
  // front of it.
  glm::vec3 tileAt = tileFrom - glm::vec3(0, 0, kGoldenTileLift);
  tile->SetWorldPosition(tileAt);
  self->Lift(*tile);
  std::optional<glm::vec3> counterFrom;
  if (counter) {
    counterFrom = counter->WorldPosition();
    counter->SetWorldPosition({counterFrom->x, counterFrom->y, tileAt.z - 1});
    self->Lift(*counter);
  }
  self->PointHand(tileAt + self->handOffset);
  // Puts both nodes back where they stood. They are held by handle, since either may be gone when
  // the step ends.
  self->onComplete_ = [tile, tileFrom, counter, counterFrom] {
    if (counter && counterFrom) counter->SetWorldPosition(*counterFrom);
    if (tile) tile->SetWorldPosition(tileFrom);
  };
  self->OpenPopup();
}

engine::Task<> TutorialController::WaitForTutorialStep() { return WaitWhileInProgress(this, cancellationToken_); }

// Checks the flag every 100 ms, so the caller goes on up to about that long after the step has
// ended.
engine::Task<> TutorialController::WaitWhileInProgress(engine::Handle<TutorialController> self,
                                                       engine::CancellationToken token) {
  while (self && self->isTutorialInProgress_) {
    try {
      co_await engine::Delay(kWaitCheck, token);
    } catch (const engine::OperationCancelled&) {
      if (self) self->AbandonStep();
      // The cancel is passed on so that the caller's turn stops too, unlike in the step tasks,
      // which end quietly.
      throw;
    }
  }
}

void TutorialController::CompleteTutorialStep() {
  // Once a step has ended, a late tap or press has nothing left to end.
  if (!isTutorialInProgress_) return;
  // The step's state is cleared before the action runs, because the action may begin the next
  // step, and clearing afterwards would wipe that one out.
  isTutorialInProgress_ = false;
  setup_.layout.root.SetActive(false);
  setup_.layout.character.Deactivated();
  inputBlocked_ = false;
  DropLifted();
  // With four steps the last has index 3, and 3 + 1 equals the size.
  if (currentStep_ && *currentStep_ + 1 == setup_.steps.size()) setup_.tutorialCompleted.SetValue(true);
  currentStep_.reset();
  // Each step's action runs once, however often its button is pressed afterwards.
  if (auto action = std::exchange(onComplete_, {})) action();
}

// Leaves tutorialCompleted alone; if the last step was already shown, the next CheckTutorialStep
// finds none left and sets it.
void TutorialController::AbandonStep() {
  isTutorialInProgress_ = false;
  inputBlocked_ = false;
  onComplete_ = {};
  currentStep_.reset();
  setup_.layout.root.SetActive(false);
  setup_.layout.character.Deactivated();
  DropLifted();
}

void TutorialController::BeginStep(const match::TutorialStep& step, glm::vec2 frame, bool goldenIcon) {
  isTutorialInProgress_ = true;
  // A step ended by a tap blocks input from the start of its delay; the others leave the player
  // free to act on the board.
  inputBlocked_ = step.showTapToContinue;
  onComplete_ = {};
  setup_.layout.textFrame.SetSizeDelta(frame);
  ShowGoldenTileIcon(setup_.layout, goldenIcon);
}

void TutorialController::ShowStep(const match::TutorialStep& step, std::optional<int> textParam) {
  // Clears an earlier step's hand, so pointing has to come after this call.
  HideHand();
  // A step counts as completed once it shows, not once it ends: cancelled during its delay it is
  // offered again, abandoned on screen it is not.
  if (step.stepCompleted) step.stepCompleted->SetValue(true);
  auto& layout = setup_.layout;
  if (textParam) {
    setup_.localizer.Localize(step.stepText, layout.tutorialText, *textParam);
  } else {
    setup_.localizer.Localize(step.stepText, layout.tutorialText);
  }
  layout.tapToContinue.SetActive(step.showTapToContinue);
  // Switched off rather than made non-interactable, which would lighten the dim. A step that holds
  // no tiles lets touches through its dim, to the board and the HUD beneath.
  layout.continueButton.SetEnabled(step.showTapToContinue);
  if (auto* dim = layout.continueButton.GetNode().Get<engine::Image>()) dim->raycastTarget = step.showTapToContinue;
  // Without the hint the text takes the card's whole height.
  ShowGoldenTileIcon(layout, layout.goldenTileIcon.ActiveSelf());
}

void TutorialController::PointAtTile(const rules::TileRef& tile) {
  auto* node = setup_.tileNode ? setup_.tileNode(*tile) : nullptr;
  // With no view for the tile the popup still opens, just without a hand.
  if (!node) return;
  glm::vec3 position = node->WorldPosition() - glm::vec3(0, 0, kTileLift);
  node->SetWorldPosition(position);
  Lift(*node);
  PointHand(position + handOffset);
}

void TutorialController::PointAtRulesButton() {
  auto& button = setup_.rulesButton.GetNode();
  Lift(button);
  // The button keeps ending steps afterwards; a press with no step showing ends nothing.
  if (!listeningToRules_) {
    listeningToRules_ = true;
    rulesClick_ = setup_.rulesButton.clicked.Subscribe([this] { CompleteTutorialStep(); });
  }
  PointHand(button.WorldPosition() + kRulesHandOffset);
}

void TutorialController::PointHand(glm::vec3 position) {
  auto& hand = setup_.layout.tutorialHand;
  hand.GetNode().SetActive(true);
  hand.ShowEffectAlternative(position, {}, -1, kHandStartDelay, 0);
  widgets::UI_TapHandEffect::SetSortingOrder(&hand, setup_.handOrder).Detach();
}

void TutorialController::HideHand() {
  auto& hand = setup_.layout.tutorialHand;
  hand.Stop();
  hand.GetNode().SetSortingOrder(std::nullopt);
  hand.GetNode().SetActive(false);
}

// Lifting draws the node, and takes its touches, above the popup until the step ends.
void TutorialController::Lift(engine::Node& node) {
  // The old order is noted before it is overwritten; it may be unset, and is then put back as
  // unset.
  lifted_.push_back({&node, node.SortingOrder()});
  node.SetSortingOrder(setup_.liftedOrder);
}

// Goes from the oldest entry on. For a node lifted twice, the first entry restores its own order
// and the second, no longer finding the lifted order, leaves it.
void TutorialController::DropLifted() {
  for (auto& lifted : lifted_) {
    // A tile laid meanwhile has taken the table's order, which stays.
    if (lifted.node && lifted.node->SortingOrder() == setup_.liftedOrder) lifted.node->SetSortingOrder(lifted.order);
  }
  lifted_.clear();
}

void TutorialController::OpenPopup() {
  auto& layout = setup_.layout;
  // Goes through the same list as the step's other nodes, so the end of the step restores its
  // order as well.
  if (setup_.homeButton) Lift(*setup_.homeButton);
  // Alpha and scale both start at 0 and reach 1 together over 0.25 seconds.
  layout.root.SetGroupAlpha(0);
  layout.root.SetActive(true);
  layout.scaleRoot.SetLocalScale(0.0f);
  engine::tween::ScaleLocal(layout.scaleRoot, 1.0f, kOpenSeconds);
  engine::tween::GroupAlpha(layout.root, 1, kOpenSeconds);
  layout.character.Activated();
}

void TutorialController::SendFtueStep(int id) const {
  if (auto* step = FtueStep(id); step && setup_.sendFtueEvent) setup_.sendFtueEvent(step);
}

}  // namespace shell
