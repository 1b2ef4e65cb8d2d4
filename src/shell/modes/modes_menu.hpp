// The modes menu on home: the player picks Draw, Block or All Fives, online or offline. It also runs
// the first session: the first visit starts a match by itself, and later visits show the tutorials
// that point at the other modes (second session) and at the settings (third session).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/task/task.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "rules/game_mode.hpp"
#include "shell/modes/online_toggle.hpp"
#include "shell/shell_variables.hpp"
#include "widgets/tutorial/tap_hand_effect.hpp"

namespace shell {

class ModesMenuController : public foundation::UIBehaviour_Component {
 public:
  // Starts a match of the mode, or opens its rules first.
  using SetMode = std::function<void(rules::EMode mode, bool isOnline, bool withTutorialPopup)>;

  struct Scene {
    OnlineOfflineToggleButton& toggleButton;
    engine::Image& blackFader;
    std::vector<engine::Node*> tutorialHandTargets;
    widgets::UI_TapHandEffect& tutorialHand;
    engine::Node& tutorialText;
    engine::Node& domino3D;
    engine::Node& settingsTutorialRoot;
    engine::Node& settingsTutorialScaleRoot;
    engine::Node& settingsButton;
  };
  struct Services {
    foundation::UISystem& uiSystem;
    ShellVariables& stored;
    const foundation::BoolVariable& ftuePart2Enabled;
    // Set by the summary once the player has played enough, and by this menu when it shows the tutorial.
    foundation::BoolVariable& ftuePart2_1;
    foundation::SimpleEvent& nextMatchEvent;
    foundation::SimpleEvent& inGameAlertEvent;
    foundation::AudioController& audio;
    SetMode setCurrentMode;
    // The mode and online flag of the last match, for the next one.
    std::function<std::pair<rules::EMode, bool>()> currentMode;
    // Switches the banner on; it shows wherever the screens let it, so not over the first match.
    std::function<void()> showBanner;
    std::function<void(const std::string&)> sendFtueEvent;
    std::function<void(const std::string&, int)> logStep;
    // Whether the live events' tutorial bubble is showing.
    std::function<bool()> tutorialHelperActive;
  };
  // The modes by index; the first session's mode is one of them.
  static constexpr std::array<rules::EMode, 3> kModes{rules::EMode::Draw, rules::EMode::Block, rules::EMode::AllFives};

  ModesMenuController(Scene scene, Services services) : scene_(scene), services_(std::move(services)) {}

  void Activated() override;
  void Deactivated() override;
  void SetCurrentMode(rules::EMode mode, bool isOnline, bool withTutorialPopup);
  void OnNextMatchEvent();
  void StartModesTutorial();
  void CloseSettingsTutorial();
  engine::Task<> ShowSettingsTutorialIfNeeded();
  engine::Task<> ShowTutorialFtue2IfNeeded();

 protected:
  void Awake() override;

 private:
  bool FirstSessionMatchDue() const;
  void StartFirstSessionMatch();
  void OpenAsUsual();
  void ResetModesTutorial();
  void ShowTutorialHand(int index);
  engine::Task<> ShowBannerLater();
  engine::Task<> ChooseFirstModeLater(rules::EMode mode);

  Scene scene_;
  Services services_;
  engine::Subscription nextMatch_;
  foundation::UIStateBase* previousState_ = nullptr;
  bool isBusy_ = false;
};

}  // namespace shell
