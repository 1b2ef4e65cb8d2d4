// Whether the device is online, as a phone reports it: looked at again on request and when the app
// comes back from the background, and held at a fixed answer when overridden (the --network option).
#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.hpp"

namespace platform {

class Connectivity {
 public:
  virtual ~Connectivity() = default;

  bool Online() const { return override_.value_or(detected_); }
  void Recheck();
  void CameBack() { Recheck(); }
  // On or off whatever the device says; nullopt follows the device again.
  void SetOverride(std::optional<bool> online);

  // Raised with the new answer whenever Online() changes.
  engine::Event<bool> changed;

 protected:
  // What the device says now.
  virtual bool Detect() = 0;

 private:
  void Apply(bool before);

  bool detected_ = false;
  std::optional<bool> override_;
};

// The desktop's answer: whether a network interface other than loopback is up.
std::unique_ptr<Connectivity> MakeInterfaceConnectivity();

}  // namespace platform
