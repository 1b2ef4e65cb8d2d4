// The localisation service on the command bus: it answers LocalizationCommands.Localize from the
// localisation system's texts of the current language.
#pragma once

#include <string>

#include "foundation/localization/localization_system.hpp"
#include "foundation/services/service_hooks.hpp"

namespace foundation {

class LocalizationSubsystem : public LocalizationService {
 public:
  explicit LocalizationSubsystem(LocalizationSystem& system) : system_(system) {}

  std::string Localize(const std::string& key, TextCase textCase) override { return system_.Localize(key, textCase); }

 private:
  LocalizationSystem& system_;
};

}  // namespace foundation
