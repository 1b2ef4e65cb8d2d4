/*
 * Plays a vibration only when the preset is not None, the setting flag is present and on, and the
 * device supports haptics; the flag is read again at each request.
 */
#include "foundation/sound/haptics.hpp"

namespace foundation {

bool HapticSystem::Allowed() const { return hapticVariable_ && hapticVariable_->Value() && haptics_.Supported(); }

void HapticSystem::PlayPreset(HapticPresetType preset) {
  if (preset == HapticPresetType::None || !Allowed()) return;
  // The two enums are matched by number, so their values have to stay equal; None is -1 and must
  // be turned away before the cast.
  haptics_.Play(static_cast<platform::HapticPreset>(static_cast<int>(preset)));
}

void HapticSystem::PlayContinuous(float intensity, float /*sharpness*/, float /*duration*/) {
  if (intensity <= 0) return;
  // An intensity of 0.2 plays light, 0.34 already medium, and 0.67 or more heavy.
  PlayPreset(intensity < 0.34f   ? HapticPresetType::LightImpact
             : intensity < 0.67f ? HapticPresetType::MediumImpact
                                 : HapticPresetType::HeavyImpact);
}

void HapticData::Play() const {
  if (!hapticSystem) return;
  if (hapticDataType == HapticDataType::Simple) {
    hapticSystem->PlayPreset(presetType);
  } else {
    hapticSystem->PlayContinuous(intensity, sharpness, duration);
  }
}

HapticController::HapticController(HapticSystem& system)
    : softImpact{&system, HapticDataType::Simple, HapticPresetType::SoftImpact},
      heavyImpact{&system, HapticDataType::Simple, HapticPresetType::HeavyImpact},
      selection{&system, HapticDataType::Simple, HapticPresetType::Selection} {}

}  // namespace foundation
