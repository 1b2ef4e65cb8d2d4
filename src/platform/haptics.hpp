// Short vibrations that answer the player's actions, in the preset patterns phones offer.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

enum class HapticPreset : uint8_t {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact
};

std::string_view HapticName(HapticPreset preset);

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual bool Supported() const = 0;
  virtual void Play(HapticPreset preset) = 0;
};

// The desktop logs each pattern at debug level and rumbles the first game controller or haptic
// device that SDL finds. Make it after the window and end it before.
std::unique_ptr<Haptics> MakeSdlHaptics();

}  // namespace platform
