// Fireworks on the win screen: a rocket's whistle, then three bursts over the trophy, each with its
// bang and a shake of the phone, every time the screen opens.
#pragma once

#include "engine/core/random.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/haptics.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/effects/screen_effects.hpp"

namespace hud {

class WinFireworks : public foundation::UIBehaviour_Component {
 public:
  explicit WinFireworks(widgets::ParticlesAnimation& animation) : animation_(animation) {}

  void Activated() override;

 private:
  widgets::ParticlesAnimation& animation_;
};

// The three bursts and their timing, over the win screen's content.
WinFireworks& AddWinFireworks(engine::Node& content, foundation::AudioController& audio,
                              const foundation::HapticController& haptics, engine::Random& random);

}  // namespace hud
