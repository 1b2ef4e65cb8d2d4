// Small bases for widgets on screens: a behaviour that answers the button under it, and a bar that
// slides its fill to show an amount from 0 to 1.
#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"

namespace foundation {

class ButtonElement : public engine::Component {
 public:
  // The button at or under this node, found on first use.
  engine::ui::Button* GetButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnButtonClick() {}

 private:
  engine::Handle<engine::ui::Button> button_;
  engine::Subscription click_;
};

class ProgressBar : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.33f;

  // The bar that moves; it sits inside this node's rectangle, full at x = 0.
  explicit ProgressBar(engine::Node& fillBar) : fillBar_(fillBar) {}

  float FillAmount() const { return fillAmount_; }
  // Clamps to 0..1 and slides the bar there.
  virtual void SetFillAmount(float value);
  // Takes the value as it is, past full or below empty too, and places the bar at once.
  virtual void SetFillAmountInstant(float value);

 protected:
  virtual void UpdateView();

 private:
  float BarX() const;

  engine::Handle<engine::Node> fillBar_;
  float fillAmount_ = 0;
  engine::TweenRef slide_;
};

}  // namespace foundation
