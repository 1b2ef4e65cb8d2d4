// A system with a typed configuration read once, on first use, from the app's built-in data: the
// JSON file named after the configuration. A missing or unreadable file is logged and the record's
// own defaults stand.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "foundation/services/asset_delivery.hpp"

namespace foundation {

template <typename T>
class ConfiguredSystem {
 public:
  ConfiguredSystem(std::filesystem::path dataFolder, std::string configName)
      : dataFolder_(std::move(dataFolder)), configName_(std::move(configName)) {}

  const T& Config() {
    if (!config_) config_ = Load();
    return *config_;
  }

 private:
  T Load() const {
    if (!AssetDelivery::IsSafeName(configName_)) return T{};
    std::ifstream in(dataFolder_ / (configName_ + ".json"));
    try {
      if (in) return nlohmann::json::parse(in).get<T>();
    } catch (const nlohmann::json::exception& error) {
      engine::log::Error("Core", "Configuration {} is unreadable: {}", configName_, error.what());
      return T{};
    }
    engine::log::Warning("Core", "Configuration {} is missing; its defaults are used.", configName_);
    return T{};
  }

  std::filesystem::path dataFolder_;
  std::string configName_;
  std::optional<T> config_;
};

}  // namespace foundation
