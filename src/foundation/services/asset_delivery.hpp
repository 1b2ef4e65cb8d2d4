// Downloadable assets (themes): fetched by name from a base address that is a setting into a cache
// folder, or read from a local folder when no address is set (with one set, the local folder is not
// read). A name is a relative path of plain
// segments, so no name can reach outside the asset folders.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/task/cancellation.hpp"
#include "engine/task/task.hpp"

namespace platform {
class HttpClient;
}

namespace foundation {

struct AssetDeliverySettings {
  std::string baseAddress;  // empty: the local folder only
  std::string pathPrefix;   // put before every asset's address
  std::filesystem::path localFolder;
  std::filesystem::path cacheFolder;
  // How long one file may take to arrive.
  std::chrono::milliseconds timeout{15000};
};

struct AssetInMemory {
  std::function<void()> objectChanged;
  std::string path;
  std::vector<uint8_t> asset;
  std::set<const void*> references;
};

class AssetDelivery {
 public:
  AssetDelivery(platform::HttpClient& http, AssetDeliverySettings settings)
      : http_(http), settings_(std::move(settings)) {}

  const AssetDeliverySettings& Settings() const { return settings_; }
  // Where assets that are not here are fetched from; empty keeps to the local folder.
  void SetBaseAddress(std::string address) { settings_.baseAddress = std::move(address); }
  // Plain segments of letters, digits, '_', '-' and '.', none starting with '.'.
  static bool IsSafeName(std::string_view name);
  // Where a delivered asset lies, or none.
  std::optional<std::filesystem::path> Locate(const std::string& name) const;

  // True once the asset is on this machine; a refused name or a failed download is logged and false.
  engine::Task<bool> DownloadDependencies(std::string name, std::function<void(float)> onProgress,
                                          engine::CancellationToken token, std::function<void()> onDownloadNeeded);
  // The asset's bytes, shared by everyone who loaded it; none when it cannot be had.
  engine::Task<AssetInMemory*> LoadAssetAsync(std::string name, const void* from);
  // Drops `from`'s reference; the bytes go when nobody holds them.
  void UnloadAsset(const std::string& name, const void* from);
  // Forgets a downloaded copy that turned out unusable, so that the next request fetches it again.
  // The local folder is never touched.
  void Evict(const std::string& name);

 private:
  platform::HttpClient& http_;
  AssetDeliverySettings settings_;
  std::map<std::string, std::unique_ptr<AssetInMemory>> loaded_;
};

// One downloadable asset by its address, as a theme handler holds it.
class AssetInjector {
 public:
  AssetInjector(AssetDelivery& system, std::string address)
      : system_(&system), address_(system.Settings().pathPrefix + address) {}

  const std::string& Address() const { return address_; }
  // When the condition is given and false, nothing is fetched.
  engine::Task<bool> EnsureAssetDownload(std::function<bool()> condition = {},
                                         std::function<void(float)> onProgress = {},
                                         engine::CancellationToken token = {},
                                         std::function<void()> onDownloadNeeded = {});
  engine::Task<AssetInMemory*> LoadAsset(const void* from);
  void UnloadAsset(const void* from) { system_->UnloadAsset(address_, from); }

 private:
  AssetDelivery* system_;
  std::string address_;
  AssetInMemory* assetInMemory_ = nullptr;
};

}  // namespace foundation
