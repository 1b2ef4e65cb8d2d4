// Easing curves by their standard names.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InCirc,
  OutCirc,
  InOutCirc,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween eases by when its caller names no curve.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of t in [0, 1]; 0 gives 0 and 1 gives 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
