// The device's acceleration, in units of standard gravity along the screen's axes (x right, y up,
// z out of the screen), for effects that follow a tilt.
#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace platform {

class Accelerometer {
 public:
  virtual ~Accelerometer() = default;
  virtual bool Available() const = 0;
  // The zero vector when none is available.
  virtual glm::vec3 Acceleration() const = 0;
};

// The desktop's: the first accelerometer SDL reports, which few desktops have.
std::unique_ptr<Accelerometer> MakeSdlAccelerometer();

}  // namespace platform
