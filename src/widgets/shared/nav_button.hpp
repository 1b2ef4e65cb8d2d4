// A small navigation button that fades in and out over a popup (a back or next arrow), coloured to
// fit the screen it sits on: its main pictures take one colour, its secondary ones another.
#pragma once

#include <vector>

#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/canvas_group.hpp"

namespace widgets {

class NavButton : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.22f;
  // A second secondary picture, such as a shadow, shows the secondary colour this faintly.
  static constexpr float kSecondShade = 0.6f;

  NavButton(std::vector<engine::Image*> mainImages, std::vector<engine::Image*> secondaryImages);

  void SetColors(engine::Color main, engine::Color secondary);
  void Show();
  void Hide();

 private:
  engine::ui::CanvasGroup& Group();
  void FadeTo(float alpha);

  std::vector<engine::Handle<engine::Image>> mainImages_;
  std::vector<engine::Handle<engine::Image>> secondaryImages_;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup_;
};

}  // namespace widgets
