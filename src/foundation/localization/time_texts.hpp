// Countdown texts such as "1d 4h" for the live events: at most a given number of units of days,
// hours, minutes and seconds, in the current language's "time_format" (four unit formats separated
// by ";"). The split formats are kept per language, since a countdown asks every second.
#pragma once

#include <array>
#include <map>
#include <string>

#include "foundation/localization/localization_system.hpp"

namespace foundation {

class TimeTexts {
 public:
  explicit TimeTexts(LocalizationSystem& system) : system_(system) {}

  std::string GetLocalizedTime(int size, int days, int hours, int minutes, int seconds);

 private:
  using Formats = std::array<std::string, 4>;
  const Formats& FormatsOf(Language language);
  std::string Unit(const Formats& formats, size_t unit, int value) const;

  LocalizationSystem& system_;
  std::map<Language, Formats> formats_;
  std::string text_;  // reused from call to call
};

}  // namespace foundation
