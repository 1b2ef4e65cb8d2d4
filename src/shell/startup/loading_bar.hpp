// The loading screen's bar: it shows how far loading has come at once, never sliding, since loading
// moves on between frames that are far apart.
#pragma once

#include <algorithm>

#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"

namespace shell {

class LoadingSceneBar : public engine::Component {
 public:
  explicit LoadingSceneBar(engine::Image& filledImage) : filledImage_(filledImage) {}

  float min = 0;
  float max = 1;

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float value) { SetFillAmountInstant(value); }
  void SetFillAmountInstant(float value) {
    fillAmount_ = value;
    Show(std::clamp(value, min, max));
  }
  // Shows the stored amount as it is.
  void UpdateView() { Show(fillAmount_); }

 private:
  void Show(float value) {
    if (auto* image = filledImage_.Get()) image->fillAmount = value;
  }

  engine::Handle<engine::Image> filledImage_;
  float fillAmount_ = 0;
};

}  // namespace shell
