// The countdown that every live event shows: the time left in at most two units ("2d 4h", "3m 20s")
// in the player's language, written once a second while the label shows, red under a day.
#pragma once

#include <chrono>
#include <functional>

#include "engine/scene/component.hpp"
#include "engine/scene/routines.hpp"
#include "engine/text/label.hpp"
#include "foundation/localization/time_texts.hpp"

namespace events {

// "2d 4h": the largest two units of a time left, none below zero.
std::string CountdownText(foundation::TimeTexts& texts, std::chrono::seconds left, int size = 2);

class CountdownLabel : public engine::Component {
 public:
  struct Parts {
    engine::Label& label;
    foundation::TimeTexts& texts;
    // The time left; none to write (the label keeps its text).
    std::function<std::optional<std::chrono::seconds>()> remaining;
    engine::Color color = engine::Color::White();
    engine::Color lastDayColor = engine::Color::Hex(0xff6b5e);
  };

  explicit CountdownLabel(Parts parts) : parts_(std::move(parts)) {}

  // Writes the time left now; the label also does so once a second while enabled.
  void Refresh();
  // Raised when the time left reaches zero while the label shows, not when it shows already at zero.
  engine::Event<> expired;

 protected:
  void OnEnable() override;
  void OnDisable() override {
    ticks_.Cancel();
    wasRunning_ = false;
  }

 private:
  Parts parts_;
  engine::RoutineHandle ticks_;
  bool wasRunning_ = false;
};

}  // namespace events
