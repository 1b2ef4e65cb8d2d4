#include "shell/home/home_screen.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/palette.hpp"

namespace shell {
namespace {
constexpr float kSwitchSeconds = 0.18f;
}

UI_DominoesHomeScreen::UI_DominoesHomeScreen(foundation::UISystem& ui, const foundation::UIState& state,
                                             foundation::UI_HomeScreen::Services services, HomeLayout layout,
                                             foundation::BoolVariable& online,
                                             widgets::UI_AnimatedResourceCounter& coinsCounter, Actions actions)
    : UI_HomeScreen(ui, {&state}, services),
      layout_(layout),
      online_(online),
      coinsCounter_(coinsCounter),
      actions_(std::move(actions)) {}

// A failing check must not leave home half open: it is logged, and the coins still show.
void UI_DominoesHomeScreen::OnOpened() {
  try {
    UI_HomeScreen::OnOpened();
  } catch (const std::exception& error) {
    engine::log::Error("Home", "Exception in UI_HomeScreen: {}", error.what());
  }
  coinsCounter_.SetCounter();
}

void UI_DominoesHomeScreen::UISystem_OnStateWillTransition(foundation::UIStateBase* oldState,
                                                           foundation::UIStateBase& newState) {
  UI_HomeScreen::UISystem_OnStateWillTransition(oldState, newState);
  coinsCounter_.SetCounter();
}

void UI_DominoesHomeScreen::Awake() {
  UI_HomeScreen::Awake();
  subscriptions_ += layout_.onlineToggle.clicked.Subscribe([this] { online_.SetValue(!online_.Value()); });
  subscriptions_ += online_.Subscribe([this] { ShowOnline(true); });
  subscriptions_ += layout_.allFives.control.clicked.Subscribe([this] { Choose(PlayMode::AllFives); });
  subscriptions_ += layout_.draw.control.clicked.Subscribe([this] { Choose(PlayMode::Draw); });
  subscriptions_ += layout_.block.control.clicked.Subscribe([this] { Choose(PlayMode::Block); });
  subscriptions_ += layout_.settings.control.clicked.Subscribe([this] {
    if (actions_.openSettings) actions_.openSettings();
  });
  auto& profile = layout_.topBar.profile;
  profile.SetEnabled(static_cast<bool>(actions_.openProfile));
  subscriptions_ += profile.clicked.Subscribe([this] {
    if (actions_.openProfile) actions_.openProfile();
  });
  ShowOnline(false);
}

void UI_DominoesHomeScreen::ShowOnline(bool animate) {
  bool online = online_.Value();
  auto& knob = layout_.onlineKnob.GetNode();
  float x = online ? 8 : knob.Parent()->Size().x - knob.Size().x - 8;
  engine::TweenSystem::Current().Kill(knob);
  if (animate) {
    engine::tween::AnchorPositionX(knob, x, kSwitchSeconds).SetEase(engine::Ease::OutCubic);
  } else {
    knob.SetAnchoredPosition({x, 0});
  }
  layout_.onlineText.SetColor(online ? widgets::palette::kInk : widgets::palette::kWhite);
  layout_.offlineText.SetColor(online ? widgets::palette::kWhite : widgets::palette::kInk);
}

void UI_DominoesHomeScreen::Choose(PlayMode mode) {
  if (actions_.play) actions_.play(mode, online_.Value());
}

}  // namespace shell
