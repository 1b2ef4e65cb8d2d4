// The game's one progress bar: a fill image that slides to its amount, kept within [min, max], with
// an optional cap that rides on the fill's end. A fill in the image's Filled mode shows the amount as
// its fill; any other fill is a sliced picture whose width follows the amount, so its rounded ends
// keep their shape.
#pragma once

#include <string>

#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "widgets/kit.hpp"

namespace widgets {

class FilledProgressBar : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.33f;

  // `fillBar` sits in this node's rectangle from its left edge, inset by `inset` on every side.
  explicit FilledProgressBar(engine::Image& fillBar, engine::Node* fillBarEnd = nullptr, float inset = 0)
      : fillBar_(fillBar), fillBarEnd_(fillBarEnd), inset_(inset) {}

  float min = 0;
  float max = 1;

  float FillAmount() const { return fillAmount_; }
  // Clamps to [min, max] and slides there.
  void FillAmount(float value);
  // One step of the slide: stores the clamped value and shows the value as given.
  void SetFillAmount(float value);
  // Stores and shows the value as given, at once.
  void SetFillAmountInstant(float value);
  void UpdateView();

  // What the fill shows now, which may lie outside [min, max].
  float ShownFill() const { return shownFill_; }

 private:
  // Where a value lies between min and max, as a share of the track.
  float Share(float value) const { return max > min ? (value - min) / (max - min) : 0; }
  void ShowFill(float value);
  void PlaceEnd(float value);
  glm::vec2 EndPosition(float value) const;

  engine::Handle<engine::Image> fillBar_;
  engine::Handle<engine::Node> fillBarEnd_;
  float inset_;
  float fillAmount_ = 0;
  float shownFill_ = 0;
  engine::TweenRef slide_;
};

// A track with a fill of the colour, and the bar on the track's node.
FilledProgressBar& MakeProgressBar(engine::Node& parent, std::string name, const Place& place, ButtonColor color,
                                   float amount);

}  // namespace widgets
