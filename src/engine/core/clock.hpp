// The one clock of the game. The frame loop advances it; the desktop passes real frame times and the
// driver passes fixed steps, so game logic never reads the system clock for game time.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  // Advances by one frame of `realSeconds`; game time advances by that times the time scale.
  void Advance(double realSeconds) {
    realDelta_ = realSeconds;
    delta_ = realSeconds * timeScale_;
    realTime_ += realDelta_;
    time_ += delta_;
    ++frame_;
  }

  // Real time that passes with no frame, as while the app is in the background.
  void PassRealTime(double seconds) { realTime_ += seconds; }

  double Time() const { return time_; }            // scaled game seconds since start
  double Delta() const { return delta_; }          // scaled seconds of the current frame
  double RealTime() const { return realTime_; }    // unscaled seconds since start
  double RealDelta() const { return realDelta_; }  // unscaled seconds of the current frame
  uint64_t Frame() const { return frame_; }

  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

 private:
  double time_ = 0;
  double delta_ = 0;
  double realTime_ = 0;
  double realDelta_ = 0;
  double timeScale_ = 1;
  uint64_t frame_ = 0;
};

}  // namespace engine
