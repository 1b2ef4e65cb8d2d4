// Vibration descriptions and the system that plays them on the device's haptics, honouring the
// player's vibration setting. HapticController holds the game's three vibrations.
#pragma once

#include "foundation/variables/serializers.hpp"
#include "platform/haptics.hpp"

namespace foundation {

enum class HapticDataType { Simple = 0, ContinuousPattern = 1 };

enum class HapticPresetType {
  None = -1,
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8
};

class HapticSystem {
 public:
  // Without a setting flag nothing vibrates.
  HapticSystem(platform::Haptics& haptics, const BoolVariable* hapticVariable)
      : haptics_(haptics), hapticVariable_(hapticVariable) {}

  void PlayPreset(HapticPresetType preset);
  // The device offers presets only, so a pattern plays as the impact nearest its intensity.
  void PlayContinuous(float intensity, float sharpness, float duration);

 private:
  bool Allowed() const;

  platform::Haptics& haptics_;
  const BoolVariable* hapticVariable_;
};

struct HapticData {
  HapticSystem* hapticSystem = nullptr;
  HapticDataType hapticDataType = HapticDataType::Simple;
  HapticPresetType presetType = HapticPresetType::None;
  float intensity = 0;
  float sharpness = 0;
  float duration = 0;  // seconds

  void Play() const;
};

class HapticController {
 public:
  explicit HapticController(HapticSystem& system);

  void HeavyImpact() const { heavyImpact.Play(); }
  void SoftImpact() const { softImpact.Play(); }
  void Selection() const { selection.Play(); }

  HapticData softImpact, heavyImpact, selection;
};

}  // namespace foundation
