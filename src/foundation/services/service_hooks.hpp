// Bases for the localisation and remote-configuration services: they decode the bus's parameters and
// hand typed questions to the service that fills them in.
#pragma once

#include <string>
#include <typeindex>

#include "foundation/bus/subsystem.hpp"

namespace foundation {

enum class TextCase { Default, Upper, Lower, Title };

// What Localize may carry besides a bare key.
struct LocalizeRequest {
  std::string key;
  TextCase textCase = TextCase::Default;
};

class LocalizationService : public Subsystem {
 public:
  std::string ToString() const override { return "LocalizationService"; }
  void AddSupportedCommandGroups() override { commands.push_back(&LocalizationCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
    if (&command != &LocalizationCommands::Localize) return {};
    if (const auto* key = std::any_cast<std::string>(&parameters)) return Localize(*key, TextCase::Default);
    if (const auto* request = std::any_cast<LocalizeRequest>(&parameters)) {
      return Localize(request->key, request->textCase);
    }
    return std::string();
  }

  // The text of the key in the current language.
  virtual std::string Localize(const std::string& key, TextCase textCase) = 0;
};

// GetConfigByType names the record by its type.
struct RemoteConfigRequest {
  std::type_index type;
};

class RemoteConfigService : public Subsystem {
 public:
  std::string ToString() const override { return "RemoteConfigService"; }
  void AddSupportedCommandGroups() override { commands.push_back(&RemoteConfigCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
    const auto* request = std::any_cast<RemoteConfigRequest>(&parameters);
    if (&command != &RemoteConfigCommands::GetConfigByType || !request) return {};
    return GetConfigByType(request->type);
  }

  // The record of that type, as the type itself; empty when the service holds none.
  virtual std::any GetConfigByType(std::type_index type) = 0;
};

}  // namespace foundation
