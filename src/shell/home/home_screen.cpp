#include "shell/home/home_screen.hpp"

#include "engine/tween/node_tweens.hpp"
#include "widgets/palette.hpp"

namespace shell {
namespace {
constexpr float kSwitchSeconds = 0.18f;
}

HomeScreen::HomeScreen(foundation::UISystem& ui, const foundation::UIState& state,
                       foundation::UI_HomeScreen::Services services, HomeLayout layout,
                       foundation::BoolVariable& online, Actions actions)
    : UI_HomeScreen(ui, {&state}, services), layout_(layout), online_(online), actions_(std::move(actions)) {}

void HomeScreen::Awake() {
  UI_HomeScreen::Awake();
  subscriptions_ += layout_.onlineToggle.clicked.Subscribe([this] { online_.SetValue(!online_.Value()); });
  subscriptions_ += online_.Subscribe([this] { ShowOnline(true); });
  subscriptions_ += layout_.allFives.control.clicked.Subscribe([this] { Choose(PlayMode::AllFives); });
  subscriptions_ += layout_.draw.control.clicked.Subscribe([this] { Choose(PlayMode::Draw); });
  subscriptions_ += layout_.block.control.clicked.Subscribe([this] { Choose(PlayMode::Block); });
  subscriptions_ += layout_.settings.control.clicked.Subscribe([this] {
    if (actions_.openSettings) actions_.openSettings();
  });
  ShowOnline(false);
}

void HomeScreen::ShowOnline(bool animate) {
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

void HomeScreen::Choose(PlayMode mode) {
  if (actions_.play) actions_.play(mode, online_.Value());
}

}  // namespace shell
