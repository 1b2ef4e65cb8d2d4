#include "shell/modes/modes_menu.hpp"

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"

namespace shell {
namespace {
// The first session's banner comes a little after its match has started.
constexpr auto kFirstBannerDelay = std::chrono::milliseconds(5000);
constexpr auto kFirstModeDelay = std::chrono::milliseconds(200);
constexpr float kFaderDelay = 0.25f;
constexpr float kFaderSeconds = 0.15f;
constexpr auto kTutorialCheckDelay = std::chrono::milliseconds(100);
constexpr float kTutorialTextDelay = 0.5f;
constexpr float kTutorialTextSeconds = 0.5f;
// Where the hand's picture stands, from the middle of what it points at, in world units. The hand is
// placed by its middle and its fingertip is near its top, so under the settings button in the top
// right corner it stands below and a little to the left, and stays on the screen.
constexpr glm::vec3 kModeHandOffset{0.7f, -0.5f, 0};
constexpr glm::vec3 kSettingsHandOffset{-0.3f, -0.8f, -0.5f};
constexpr float kModeHandStartDelay = 0.55f;
constexpr auto kSettingsTutorialDelay = std::chrono::milliseconds(500);
constexpr float kOverlaySeconds = 0.25f;
// The settings tutorial's overlay, the settings button lifted above it, and the hand above both.
constexpr int kOverlayOrder = 10;
constexpr int kLiftedButtonOrder = 11;
constexpr int kHandOrder = 12;
}  // namespace

void ModesMenuController::Awake() {
  // Listened to for the menu's whole life: the summary asks for the next match while the menu is closed.
  nextMatch_ = services_.nextMatchEvent.Subscribe([this] { OnNextMatchEvent(); });
}

void ModesMenuController::Activated() {
  UIBehaviour_Component::Activated();
  auto& fader = scene_.blackFader;
  fader.GetNode().SetActive(true);
  fader.color = engine::Color::Black();
  if (FirstSessionMatchDue()) {
    StartFirstSessionMatch();
  } else {
    OpenAsUsual();
  }
}

void ModesMenuController::Deactivated() {
  UIBehaviour_Component::Deactivated();
  if (!isBusy_) ResetModesTutorial();
}

bool ModesMenuController::FirstSessionMatchDue() const {
  const auto& stored = services_.stored;
  return !stored.firstSessionEnded.Value() && stored.firstSessionGameplay.Value() &&
         stored.globalLevelCounter.Value() == 0;
}

// The very first visit plays straight away; the match's own screens cover the menu.
void ModesMenuController::StartFirstSessionMatch() {
  ShowBannerLater().Detach();
  const int index = std::clamp(services_.stored.firstSessionMode.Value(), 0, static_cast<int>(kModes.size()) - 1);
  ChooseFirstModeLater(kModes[static_cast<size_t>(index)]).Detach();
  services_.stored.firstSessionEnded.SetValue(true);
  scene_.domino3D.SetActive(false);
}

void ModesMenuController::OpenAsUsual() {
  // Put away while the first match started, the dominoes are back for every later visit.
  scene_.domino3D.SetActive(true);
  previousState_ = services_.uiSystem.CurrentState();
  services_.inGameAlertEvent.Invoke();
  services_.audio.PlayMenuMusic().Detach();
  auto& fader = scene_.blackFader;
  engine::Handle<engine::Node> faderNode(fader.GetNode());
  engine::tween::Float(fader.GetNode(), 1, 0, kFaderSeconds,
                       [image = engine::Handle<engine::Image>(fader)](float alpha) {
                         if (auto* f = image.Get()) f->color = engine::Color::Black().WithAlpha(alpha);
                       })
      .Delay(kFaderDelay)
      .OnComplete([faderNode] {
        if (auto* f = faderNode.Get()) f->SetActive(false);
      });
  scene_.toggleButton.SetButton(false);
  ResetModesTutorial();
  if (services_.stored.sessionCounter.Value() == 3) {
    ShowSettingsTutorialIfNeeded().Detach();
  } else {
    ShowTutorialFtue2IfNeeded().Detach();
  }
}

engine::Task<> ModesMenuController::ShowBannerLater() {
  co_await engine::Delay(kFirstBannerDelay, LifetimeToken());
  if (services_.showBanner) services_.showBanner();
}

engine::Task<> ModesMenuController::ChooseFirstModeLater(rules::EMode mode) {
  co_await engine::Delay(kFirstModeDelay, LifetimeToken());
  SetCurrentMode(mode, true, false);
}

void ModesMenuController::SetCurrentMode(rules::EMode mode, bool isOnline, bool withTutorialPopup) {
  if (services_.setCurrentMode) services_.setCurrentMode(mode, isOnline, withTutorialPopup);
}

void ModesMenuController::OnNextMatchEvent() {
  if (!services_.currentMode) return;
  auto [mode, online] = services_.currentMode();
  SetCurrentMode(mode, online, false);
}

void ModesMenuController::ResetModesTutorial() {
  auto& hand = scene_.tutorialHand.GetNode();
  if (!hand.ActiveSelf()) return;
  engine::TweenSystem::Current().Kill(hand);
  scene_.tutorialHand.Stop();
  hand.SetActive(false);
  scene_.tutorialText.SetActive(false);
}

engine::Task<> ModesMenuController::ShowTutorialFtue2IfNeeded() {
  auto& stored = services_.stored;
  if (!services_.ftuePart2Enabled.Value()) co_return;
  co_await engine::Delay(kTutorialCheckDelay, LifetimeToken());
  if (!(services_.ftuePart2_1.Value() || stored.sessionCounter.Value() == 2) || stored.ftuePart2_2.Value()) co_return;
  services_.ftuePart2_1.SetValue(true);
  stored.ftuePart2_2.SetValue(true);
  StartModesTutorial();
  if (services_.sendFtueEvent) services_.sendFtueEvent("step7_other_modes");
  if (services_.logStep) services_.logStep("ftue_part2", 2);
}

void ModesMenuController::StartModesTutorial() {
  auto& text = scene_.tutorialText;
  text.SetLocalScale(0);
  text.SetActive(true);
  engine::tween::ScaleLocal(text, 1, kTutorialTextSeconds).Delay(kTutorialTextDelay);
  ShowTutorialHand(0);
}

void ModesMenuController::ShowTutorialHand(int index) {
  const auto& targets = scene_.tutorialHandTargets;
  if (targets.empty()) return;
  scene_.tutorialHand.GetNode().SetActive(true);
  const int n = static_cast<int>(targets.size());
  // One hidden target is passed over; the hand then points at the next whatever it is.
  if (!targets[static_cast<size_t>(index % n)]->ActiveInHierarchy()) ++index;
  const glm::vec3 at = targets[static_cast<size_t>(index % n)]->WorldPosition() + kModeHandOffset;
  scene_.tutorialHand.ShowEffect(at, [this, index] { ShowTutorialHand(index + 1); }, 0, kModeHandStartDelay, 0);
}

engine::Task<> ModesMenuController::ShowSettingsTutorialIfNeeded() {
  auto& stored = services_.stored;
  if (stored.settingsTutorial.Value() || isBusy_) co_return;
  isBusy_ = true;
  const auto token = LifetimeToken();
  co_await engine::Delay(kSettingsTutorialDelay, token);
  // It waits for the live events' bubble and for any popup over the menu to go.
  while ((services_.tutorialHelperActive && services_.tutorialHelperActive()) ||
         services_.uiSystem.CurrentState() != previousState_) {
    co_await engine::NextFrame(token);
  }
  if (services_.sendFtueEvent) services_.sendFtueEvent("step8_settings_tutorial");
  auto& hand = scene_.tutorialHand;
  hand.Stop();
  hand.GetNode().SetActive(false);
  stored.settingsTutorial.SetValue(true);
  auto& overlay = scene_.settingsTutorialRoot;
  overlay.SetSortingOrder(kOverlayOrder);
  overlay.SetGroupAlpha(0);
  overlay.SetActive(true);
  engine::tween::GroupAlpha(overlay, 1, kOverlaySeconds);
  scene_.settingsTutorialScaleRoot.SetLocalScale(0);
  engine::tween::ScaleLocal(scene_.settingsTutorialScaleRoot, 1, kOverlaySeconds);
  scene_.settingsButton.SetSortingOrder(kLiftedButtonOrder);
  co_await engine::Delay(kSettingsTutorialDelay, token);
  hand.GetNode().SetActive(true);
  hand.ShowEffectAlternative(scene_.settingsButton.WorldPosition() + kSettingsHandOffset, {}, -1, 0.5f, 0);
  widgets::UI_TapHandEffect::SetSortingOrder(engine::Handle<widgets::UI_TapHandEffect>(hand), kHandOrder).Detach();
  isBusy_ = false;
}

void ModesMenuController::CloseSettingsTutorial() {
  scene_.settingsButton.SetSortingOrder(std::nullopt);
  scene_.settingsTutorialRoot.SetActive(false);
  engine::TweenSystem::Current().Kill(scene_.tutorialHand.GetNode());
  scene_.tutorialHand.Stop();
  scene_.tutorialHand.GetNode().SetActive(false);
}

}  // namespace shell
