/*
 * Maps progress from 0 to 1 onto an easing curve. Apart from the bounce, each curve is written
 * once in its In form, and Out and InOut derive the other two by mirroring it. Evaluate settles
 * the ends before choosing a curve, so these are exact whatever the rounding inside.
 */
#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far InBack dips: its value is negative until t reaches kBack / (kBack + 1), about 0.63.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1. As n equals d * d, the first reaches 1 at t = 1 / d; the
// second sinks to 0.75 at 1.5 / d and is back at 1 at 2 / d.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  auto arc = [](float x) { return n * x * x; };
  if (t < 1 / d) return arc(t);
  if (t < 2 / d) return arc(t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return arc(t - 2.25f / d) + 0.9375f;
  return arc(t - 2.625f / d) + 0.984375f;
}

// Plays the curve at half scale, then its mirror image: InQuad gives 0.125 at 0.25 and 0.875 at
// 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
// At 0 the power would still be 1/1024, so zero is returned directly.
float InExpo(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float InElastic(float t) {
  if (t == 0 || t == 1) return t;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
// Reverses time and value: InQuad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

}  // namespace

// Input outside 0 to 1 is clamped, but Back and Elastic curves may leave that range in between.
float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(InQuart, t);
    case Ease::InOutQuart:
      return InOut(InQuart, t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(InCirc, t);
    case Ease::InOutCirc:
      return InOut(InCirc, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(InExpo, t);
    case Ease::InOutExpo:
      return InOut(InExpo, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBack, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::InOutElastic:
      return InOut(InElastic, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  // Reached only by a value that is none of the cases, which then moves linearly.
  return t;
}

}  // namespace engine
