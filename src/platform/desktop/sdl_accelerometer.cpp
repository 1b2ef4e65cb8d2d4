// The desktop's accelerometer: an SDL sensor of the accelerometer kind, read as SDL last updated it
// (the window's event pump updates sensors).
#include <SDL.h>

#include "platform/accelerometer.hpp"

namespace platform {
namespace {

class SdlAccelerometer final : public Accelerometer {
 public:
  SdlAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    }
  }

  // After the window's SDL_Quit the sensor is already closed.
  ~SdlAccelerometer() override {
    if (!SDL_WasInit(SDL_INIT_SENSOR)) return;
    if (sensor_) SDL_SensorClose(sensor_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
  }
  SdlAccelerometer(const SdlAccelerometer&) = delete;
  SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

  bool Available() const override { return sensor_ != nullptr; }

  glm::vec3 Acceleration() const override {
    float data[3] = {0, 0, 0};
    if (!sensor_ || SDL_SensorGetData(sensor_, data, 3) != 0) return glm::vec3(0);
    return glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
  }

 private:
  SDL_Sensor* sensor_ = nullptr;
};

}  // namespace

std::unique_ptr<Accelerometer> MakeSdlAccelerometer() { return std::make_unique<SdlAccelerometer>(); }

}  // namespace platform
