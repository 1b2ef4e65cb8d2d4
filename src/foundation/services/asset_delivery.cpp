/*
 * Finds assets by checked name in the cache or local folder, downloads those not found, and shares
 * loaded bytes between holders. DownloadDependencies puts a file on disk, and LoadAssetAsync then
 * reads it into one entry per name. That entry lives until its last holder unloads it or the name
 * is evicted. AssetInjector runs the two steps in order for a single address.
 */
#include "foundation/services/asset_delivery.hpp"

#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "foundation/bus/completion.hpp"
#include "platform/http_client.hpp"

namespace foundation {
namespace {

bool SafeSegment(std::string_view segment) {
  // Refusing a leading dot rules out "." and "..", so a name cannot climb out of its folder.
  if (segment.empty() || segment.front() == '.') return false;
  return std::ranges::all_of(segment, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  auto partial = path;
  // The bytes go to a neighbouring ".part" file first, so Locate doesn't find a half-written asset
  // under its real name. The block below closes the stream before the rename.
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(partial, path, error);
  return !error;
}

}  // namespace

bool AssetDelivery::IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  size_t start = 0;
  while (true) {
    const size_t slash = name.find('/', start);
    // "themes/sea.png" is checked as "themes" and then "sea.png". A leading, doubled or trailing
    // slash yields an empty segment, which is refused.
    if (!SafeSegment(name.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::optional<std::filesystem::path> AssetDelivery::Locate(const std::string& name) const {
  if (!IsSafeName(name)) return std::nullopt;
  // With an address set, assets come from there: the folder that ships with the game stands aside,
  // so that the address's versions are the ones shown.
  const auto local = settings_.baseAddress.empty() ? settings_.localFolder : std::filesystem::path();
  for (const auto& folder : {settings_.cacheFolder, local}) {
    // An empty folder joined with the name would be looked up relative to the working directory.
    if (folder.empty()) continue;
    auto path = folder / name;
    if (std::filesystem::is_regular_file(path)) return path;
  }
  return std::nullopt;
}

engine::Task<bool> AssetDelivery::DownloadDependencies(std::string name, std::function<void(float)> onProgress,
                                                       engine::CancellationToken token,
                                                       std::function<void()> onDownloadNeeded) {
  if (!IsSafeName(name)) {
    engine::log::Warning("Core", "Refused the asset name '{}'.", name);
    co_return false;
  }
  // Nothing is fetched when the asset is already here, or when there is no address or no cache to
  // put it in; the result then just tells whether it was found.
  if (Locate(name) || settings_.baseAddress.empty() || settings_.cacheFolder.empty())
    co_return Locate(name).has_value();
  if (onDownloadNeeded) onDownloadNeeded();
  Completion<platform::HttpResponse> answer;
  const auto request = http_.Get({.url = settings_.baseAddress + "/" + name, .timeout = settings_.timeout},
                                 [answer](platform::HttpResponse r) mutable { answer.Set(std::move(r)); });
  // onDownloadNeeded runs before this check, so a cancel made there stops the request. A cancel
  // during the wait is noticed after the answer, before anything is written.
  if (token.IsCancelled()) http_.Cancel(request);
  token.ThrowIfCancelled();
  const platform::HttpResponse response = co_await answer;
  token.ThrowIfCancelled();
  // A failed response stops the test early, so its body never reaches the cache.
  if (!response.Ok() || !WriteFile(settings_.cacheFolder / name, response.body)) {
    engine::log::Warning("Core", "Could not download the asset '{}': {}", name, response.error);
    co_return false;
  }
  if (onProgress) onProgress(1.0f);
  co_return true;
}

engine::Task<AssetInMemory*> AssetDelivery::LoadAssetAsync(std::string name, const void* from) {
  // This creates an empty slot for a new name, so the failure path must erase it again.
  auto& entry = loaded_[name];
  if (!entry) {
    const auto path = Locate(name);
    std::ifstream in(path.value_or(""), std::ios::binary);
    if (!path || !in) {
      loaded_.erase(name);
      co_return nullptr;
    }
    entry = std::make_unique<AssetInMemory>();
    entry->path = path->string();
    entry->asset.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Holders form a set: loading twice with the same `from` counts once, and one UnloadAsset
  // releases it.
  entry->references.insert(from);
  co_return entry.get();
}

void AssetDelivery::UnloadAsset(const std::string& name, const void* from) {
  auto found = loaded_.find(name);
  if (found == loaded_.end()) return;
  found->second->references.erase(from);
  if (found->second->references.empty()) loaded_.erase(found);
}

void AssetDelivery::Evict(const std::string& name) {
  if (!IsSafeName(name)) return;
  // The bytes go even while holders are registered, so pointers from LoadAssetAsync end here.
  loaded_.erase(name);
  if (settings_.cacheFolder.empty()) return;
  std::error_code error;
  std::filesystem::remove(settings_.cacheFolder / name, error);
}

engine::Task<bool> AssetInjector::EnsureAssetDownload(std::function<bool()> condition,
                                                      std::function<void(float)> onProgress,
                                                      engine::CancellationToken token,
                                                      std::function<void()> onDownloadNeeded) {
  if (condition && !condition()) co_return false;
  co_return co_await system_->DownloadDependencies(address_, std::move(onProgress), token, std::move(onDownloadNeeded));
}

engine::Task<AssetInMemory*> AssetInjector::LoadAsset(const void* from) {
  // The result is not needed, since LoadAssetAsync looks for the file itself and gives null if it
  // is absent.
  co_await EnsureAssetDownload();
  assetInMemory_ = co_await system_->LoadAssetAsync(address_, from);
  co_return assetInMemory_;
}

}  // namespace foundation
