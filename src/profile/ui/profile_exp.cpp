/*
 * Shows the experience and level of an ExpHandler on a bar and two optional labels. Opening draws
 * them at once without pulses and starts listening for level-ups; closing stops listening.
 */
#include "profile/ui/profile_exp.hpp"

#include <fmt/format.h>

#include "engine/tween/node_tweens.hpp"

namespace profile {
namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;
}  // namespace

void UI_ProfileExp::Activated() {
  UIBehaviour_Component::Activated();
  // Set at once, so that the slide started by UpdateValues has no distance to cover on opening.
  progressBar_.SetFillAmountInstant(expHandler_.ProgressBarFill());
  UpdateValues(false);
  levelUp_ = expHandler_.OnLevelUp.Subscribe([this] { UpdatePlayerLevel(false); });
}

void UI_ProfileExp::Deactivated() {
  UIBehaviour_Component::Deactivated();
  levelUp_.Reset();
}

void UI_ProfileExp::UpdateValues(bool anim) {
  progressBar_.FillAmount(expHandler_.ProgressBarFill());
  if (levelExp_) {
    levelExp_->SetText(fmt::format("{}/{}", expHandler_.LevelExp(), expHandler_.NextLevelExp()));
    if (anim) Pulse(*levelExp_);
  }
  UpdatePlayerLevel(anim);
}

void UI_ProfileExp::UpdatePlayerLevel(bool anim) {
  if (!playerLevel_) return;
  playerLevel_->SetText(std::to_string(expHandler_.PlayerLevel()));
  if (anim) Pulse(*playerLevel_);
}

void UI_ProfileExp::Pulse(engine::Label& label) {
  auto& node = label.GetNode();
  // A pulse still running is ended first, so two tweens never scale one label together.
  engine::TweenSystem::Current().Kill(node, true);
  engine::tween::ScaleLocal(node, kPulseScale, kPulseSeconds)
      .Loops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
}

}  // namespace profile
