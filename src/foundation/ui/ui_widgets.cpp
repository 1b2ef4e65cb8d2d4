#include "foundation/ui/ui_widgets.hpp"

#include <algorithm>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace foundation {

engine::ui::Button* ButtonElement::GetButton() {
  if (!button_) {
    std::vector<engine::ui::Button*> found;
    GetNode().GetInChildren(found, true);
    if (!found.empty()) button_ = found.front();
  }
  return button_.Get();
}

void ButtonElement::OnEnable() {
  if (auto* button = GetButton()) click_ = button->clicked.Subscribe([this] { OnButtonClick(); });
}

void ButtonElement::OnDisable() { click_.Reset(); }

void ProgressBar::SetFillAmount(float value) {
  fillAmount_ = std::clamp(value, 0.0f, 1.0f);
  UpdateView();
}

void ProgressBar::SetFillAmountInstant(float value) {
  fillAmount_ = value;
  slide_.Kill();
  if (fillBar_) fillBar_->SetAnchoredPosition({BarX(), fillBar_->AnchoredPosition().y});
}

void ProgressBar::UpdateView() {
  slide_.Kill();
  if (fillBar_) slide_ = engine::tween::AnchorPositionX(*fillBar_, BarX(), kSlideSeconds);
}

float ProgressBar::BarX() const { return -(GetNode().Size().x * (1 - fillAmount_)); }

}  // namespace foundation
