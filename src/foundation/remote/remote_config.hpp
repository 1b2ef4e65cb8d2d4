// The remote-configuration service: the text of every remote key. Defaults come from the app's data
// (every key with its default value); a fetched JSON object of key to text or JSON value overlays
// them. Fetching never waits: values arrive on the main thread and the fetch event follows each
// fetch, good or bad. A bad value is logged with its key and dropped; the other keys still apply.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "foundation/events/game_event.hpp"
#include "platform/http_client.hpp"

namespace foundation {

struct RemoteConfigSettings {
  std::filesystem::path defaultsFile;  // the JSON object of every key and its default
  std::string source;                  // a file or address of remote values; empty: defaults only
  std::chrono::milliseconds timeout{10000};
  size_t maxBytes = 256u << 10;
};

class RemoteConfig {
 public:
  RemoteConfig(platform::HttpClient& http, RemoteConfigSettings settings);
  ~RemoteConfig();
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // The default of the key as text; empty, with a log line, for a key the defaults lack.
  std::string DefaultText(const std::string& key) const;
  bool HasDefault(const std::string& key) const { return defaults_.contains(key); }
  // The remote text of the key; empty when no fetch or override gave one.
  std::string Text(const std::string& key) const;

  // Starts a fetch unless one is under way; returns at once. Call at start and on coming back.
  void Fetch();
  bool Fetching() const { return pending_.has_value(); }
  // Sets one remote text by hand, checked like a fetched one, and raises the fetch event.
  void SyncOverride(const std::string& key, const nlohmann::json& value);

  // Raised after each fetch with whether it brought a readable document.
  BoolEvent onFetch;

  // Every configurable takes its remote text again. The app calls it right after storage has
  // loaded, so neither a saved copy nor a first run's default stands in for a remote value.
  void SyncAll() const { syncAll_.Invoke(); }
  [[nodiscard]] engine::Subscription OnSyncAll(std::function<void()> sync) {
    return syncAll_.Subscribe(std::move(sync));
  }

  // The text a JSON value stands for: strings as they are, arrays of plain values in the stored
  // array form (each element followed by a comma), anything else as JSON.
  static std::string TextOf(const nlohmann::json& value);

 private:
  void LoadDefaults(const std::filesystem::path& file);
  void Apply(const platform::HttpResponse& response);
  // The text of a source that is a file on this machine; none for an address to fetch.
  static std::optional<platform::HttpResponse> ReadLocalSource(const std::string& source, size_t maxBytes);
  void ApplyDocument(const nlohmann::json& document);
  // Why the value does not fit the key's default, or none when it does.
  std::optional<std::string> Mismatch(const std::string& key, const nlohmann::json& value) const;
  void Finish(bool ok);

  platform::HttpClient& http_;
  RemoteConfigSettings settings_;
  std::map<std::string, nlohmann::json, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> remote_;
  std::optional<platform::HttpRequestId> pending_;
  engine::Event<> syncAll_;
};

// The path of an asset named by outside text, or none when the name could leave the folder.
std::optional<std::filesystem::path> SafeAssetPath(const std::filesystem::path& folder, std::string_view name);

}  // namespace foundation
