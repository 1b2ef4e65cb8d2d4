// What the localisation service answers on the command bus: the handlers of the localisation
// command group, as plain functions over the localisation system for the bus to register.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/localization/localization_system.hpp"

namespace foundation {

class LocalizationCommands {
 public:
  explicit LocalizationCommands(LocalizationSystem& system) : system_(system) {}

  // Localize, with a key or a key and a case.
  std::string Localize(std::string_view key) { return system_.Localize(key); }
  std::string Localize(std::string_view key, TextCase textCase) { return system_.Localize(key, textCase); }
  // LocalizeFormatted: the key's text with its "{N}" filled.
  std::string LocalizeFormatted(std::string_view key, std::span<const TextArgument> arguments) {
    return system_.Localize(key, TextCase::AsIs, arguments);
  }
  // Enabled: whether the texts of the current language are there.
  bool Enabled() const { return system_.Data().ContainsLanguage(system_.CurrentLanguage()); }

 private:
  LocalizationSystem& system_;
};

}  // namespace foundation
