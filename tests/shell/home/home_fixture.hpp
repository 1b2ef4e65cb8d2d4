// Home's pieces on the phone-sized canvas: the tab states, a popup, sound with no device, and
// haptics that count what they play.
#pragma once

#include "engine/audio/audio.hpp"
#include "foundation/bus/analytics.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/audio_system.hpp"
#include "foundation/sound/haptics.hpp"
#include "foundation/ui/ui_state.hpp"
#include "platform/haptics.hpp"
#include "shell/shell_fixture.hpp"

namespace shell::testing {

// Counts the Selection preset and lets the others pass uncounted, so a test can tell tab feedback
// from other vibrations.
class CountingHaptics final : public platform::Haptics {
 public:
  bool Supported() const override { return true; }
  void Play(platform::HapticPreset preset) override {
    if (preset == platform::HapticPreset::Selection) ++selections;
  }
  int selections = 0;
};

class HomeTest : public ShellTest {
 protected:
  // The states are plain members that know no UI system until this loop runs. A state added to a
  // derived fixture needs the same call, as this list does not cover it.
  HomeTest() {
    for (auto* state : std::initializer_list<foundation::UIStateBase*>{&home, &collections, &shop, &popup}) {
      state->SetSystem(&ui);
    }
  }

  foundation::UIState home{"home"}, collections{"collections"}, shop{"shop"};
  foundation::UIStatePopup popup{"settings"};
  engine::Audio sound{{.openDevice = false}};
  foundation::BoolVariable musicOn{registry, {"music", "music"}, false};
  foundation::BoolVariable soundOn{registry, {"sound", "sound"}, false};
  // The audio system is handed the sound engine and both switches, so they are declared above it;
  // members are built in the order of declaration.
  foundation::AudioSystem audioSystem{{sound, engine.GetClock(), engine.GetRandom(), engine.GetRoutines()},
                                      {musicOn, soundOn, analytics}};
  foundation::AudioController audio{audioSystem, musicOn};
  CountingHaptics device;
  // Vibration starts switched on, unlike music and sound, so that haptics can reach the counting
  // device.
  foundation::BoolVariable vibration{registry, {"vibration", "vibration"}, true};
  foundation::HapticSystem hapticSystem{device, &vibration};
  foundation::HapticController haptics{hapticSystem};
};

}  // namespace shell::testing
