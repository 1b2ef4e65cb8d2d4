// The first moments of the app: the screen is turned to portrait, the splash shows for a moment and
// the main scene replaces it.
#pragma once

namespace shell {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The orientation the game asks for: portrait, unless it already stands upright either way.
constexpr ScreenOrientation CorrectOrientation(ScreenOrientation current) {
  return current == ScreenOrientation::Portrait || current == ScreenOrientation::PortraitUpsideDown
             ? current
             : ScreenOrientation::Portrait;
}

// How long the splash stays before the main scene is loaded, in seconds of game time.
inline constexpr double kSplashSeconds = 0.1;

}  // namespace shell
