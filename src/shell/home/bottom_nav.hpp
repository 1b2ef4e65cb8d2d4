// The bottom navigation: three tabs, collections, home and shop, each a button with an unselected
// and a selected face. A tab click opens its screen at most once every half second of real time;
// the tabs then follow whichever of their screens the UI shows, and stay as they are over popups
// and matches. A tab whose screen the game does not have yet is hidden.
#pragma once

#include <array>

#include "engine/core/clock.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/haptics.hpp"
#include "foundation/ui/ui_state.hpp"
#include "widgets/effects/interval_effects.hpp"

namespace shell {

class BottomNavPanelButton : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kIconRestScale = 0.3f;
  static constexpr float kBlinkDelayNoAnim = 0.2f;
  static constexpr float kBlinkDelay = 0.25f;

  struct Faces {
    engine::Node& inactive;  // each with a canvas group
    engine::Node& active;
    engine::Node& activeIcon;
    widgets::ButtonBlink& blinkEffect;
  };
  explicit BottomNavPanelButton(Faces faces);

  void SetStateNoAnim(bool isActive);
  void SetStateWithAnim(bool isActive);

 private:
  void Fade(engine::Node& face, float from, float to, bool showAfter);

  engine::Handle<engine::Node> inactive_;
  engine::Handle<engine::Node> active_;
  engine::Handle<engine::Node> activeIcon_;
  engine::Handle<widgets::ButtonBlink> blink_;
};

class BottomNavPanel : public engine::Component {
 public:
  enum Tab { kCollections = 0, kHome = 1, kShop = 2, kTabs = 3 };
  static constexpr double kDefaultClickDelay = 0.5;

  struct Parts {
    foundation::UISystem& uiSystem;
    foundation::AudioController& audioController;
    const foundation::HapticController& hapticController;
    const engine::Clock& clock;
  };
  // The states in tab order; none for a screen the game does not have yet.
  using States = std::array<foundation::UIStateBase*, kTabs>;
  using Buttons = std::array<BottomNavPanelButton*, kTabs>;

  BottomNavPanel(Parts parts, States states) : parts_(parts), states_(states) {}
  // The tab buttons, before the panel starts.
  void SetButtons(Buttons buttons);

  double clickDelay = kDefaultClickDelay;

  // A tab's click: opens its screen unless a click came too recently or there is no such tab.
  void SetState(int index);
  void SetState(BottomNavPanelButton& button, bool isActive, bool withAnim);
  void SetStateChange(int index);
  void PlaySound() { parts_.audioController.PlayWhooshMenu(); }
  double LastAction() const { return lastAction_; }

 protected:
  void Start() override;
  void OnDestroy() override { stateChanged_.Reset(); }

 private:
  void OnStateChanged(const foundation::UIStateBase& state);

  Parts parts_;
  States states_;
  std::array<engine::Handle<BottomNavPanelButton>, kTabs> buttons_;
  double lastAction_ = 0;
  engine::Subscription stateChanged_;
};

}  // namespace shell
