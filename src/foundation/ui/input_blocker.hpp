// Keeps touches away from the UI while any input-block process is held (an animation that must play
// out, a tutorial step), and lets them through again once the last one is released.
#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/events/processes.hpp"

namespace foundation {

class InputBlocker : public engine::Component {
 public:
  InputBlocker(ProcessesVariable& inputBlocker, engine::ui::EventSystem& eventSystem)
      : inputBlocker_(inputBlocker), eventSystem_(eventSystem) {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Apply();

  ProcessesVariable& inputBlocker_;
  engine::Handle<engine::ui::EventSystem> eventSystem_;
  engine::Subscription changes_;
};

}  // namespace foundation
