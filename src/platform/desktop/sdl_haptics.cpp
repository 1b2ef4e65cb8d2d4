// The desktop's haptics: a rumble of a strength and length per pattern, on a game controller that
// can rumble or else on a haptic device; with neither, only the log line.
#include <SDL.h>

#include <array>

#include "engine/core/log.hpp"
#include "platform/haptics.hpp"

namespace platform {
namespace {

struct Rumble {
  float strength;  // 0 to 1
  Uint32 ms;
};

// Indexed by HapticPreset: light taps for selection, longer buzzes for outcomes, impacts by weight.
constexpr std::array<Rumble, 9> kRumbles = {{
    {0.2f, 15},
    {0.5f, 60},
    {0.6f, 90},
    {0.8f, 140},
    {0.3f, 20},
    {0.5f, 30},
    {0.8f, 40},
    {1.0f, 20},
    {0.4f, 45},
}};

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

class SdlHaptics final : public Haptics {
 public:
  SdlHaptics() {
    if (SDL_InitSubSystem(kSubsystems) != 0) return;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
      if (!SDL_IsGameController(i)) continue;
      controller_ = SDL_GameControllerOpen(i);
      if (controller_ && !SDL_GameControllerHasRumble(controller_)) Close();
    }
    for (int i = 0; i < SDL_NumHaptics() && !controller_ && !haptic_; ++i) {
      haptic_ = SDL_HapticOpen(i);
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) Close();
    }
  }

  // The window's SDL_Quit closes every device; closing one again after it would touch freed memory.
  ~SdlHaptics() override {
    if (SDL_WasInit(kSubsystems) != kSubsystems) return;
    Close();
    SDL_QuitSubSystem(kSubsystems);
  }
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  bool Supported() const override { return controller_ || haptic_; }

  void Play(HapticPreset preset) override {
    engine::log::Debug("Haptics", "{}", HapticName(preset));
    const Rumble rumble = kRumbles[static_cast<size_t>(preset)];
    const auto strength = static_cast<Uint16>(rumble.strength * 0xFFFF);
    if (controller_) SDL_GameControllerRumble(controller_, strength, strength, rumble.ms);
    if (haptic_) SDL_HapticRumblePlay(haptic_, rumble.strength, rumble.ms);
  }

 private:
  void Close() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    controller_ = nullptr;
    haptic_ = nullptr;
  }

  SDL_GameController* controller_ = nullptr;
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace

std::unique_ptr<Haptics> MakeSdlHaptics() { return std::make_unique<SdlHaptics>(); }

}  // namespace platform
