#include "shell/home/home_screen.hpp"

#include "engine/tween/node_tweens.hpp"
#include "widgets/palette.hpp"

namespace shell {
namespace {
constexpr float kSwitchSeconds = 0.18f;
}

HomeScreen::HomeScreen(HomeLayout layout, Actions actions) : layout_(layout), actions_(std::move(actions)) {}

void HomeScreen::Awake() {
  subscriptions_ += layout_.onlineToggle.clicked.Subscribe([this] { SetOnline(!online_, true); });
  subscriptions_ += layout_.allFives.control.clicked.Subscribe([this] { Choose(PlayMode::AllFives); });
  subscriptions_ += layout_.draw.control.clicked.Subscribe([this] { Choose(PlayMode::Draw); });
  subscriptions_ += layout_.block.control.clicked.Subscribe([this] { Choose(PlayMode::Block); });
  SetOnline(online_, false);
}

void HomeScreen::SetOnline(bool online, bool animate) {
  online_ = online;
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
  if (actions_.play) actions_.play(mode, online_);
}

}  // namespace shell
