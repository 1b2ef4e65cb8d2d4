/*
 * Keeps two maps by key, the defaults read once at construction and the remote texts; Text does
 * not fall back from the second to the first. A local file and an HTTP answer take the same path
 * through Apply and ApplyDocument to Finish, which raises the fetch event. Each remote value is
 * checked against the kind of its default, so a key without a default cannot be fetched or
 * overridden.
 */
#include "foundation/remote/remote_config.hpp"

#include <fstream>

#include "engine/core/log.hpp"
#include "foundation/remote/remote_text.hpp"
#include "foundation/services/asset_delivery.hpp"

namespace foundation {
namespace {

constexpr std::string_view kChannel = "Core";

// A comma ends an element in the stored form, so commas inside a string become "###": "a,b" turns
// into "a###b".
std::string ArrayElementText(const nlohmann::json& element) {
  if (!element.is_string()) return element.dump();
  std::string text = element.get<std::string>();
  for (auto at = text.find(','); at != std::string::npos; at = text.find(',', at + 3)) text.replace(at, 1, "###");
  return text;
}

bool IsPlainArray(const nlohmann::json& value) {
  if (!value.is_array()) return false;
  for (const auto& element : value) {
    if (element.is_structured()) return false;
  }
  return true;
}

// Numbers of either kind count as one, since a JSON writer may drop a float's point.
bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
  return a.type() == b.type() || (a.is_number() && b.is_number());
}

}  // namespace

RemoteConfig::RemoteConfig(platform::HttpClient& http, RemoteConfigSettings settings)
    : http_(http), settings_(std::move(settings)) {
  LoadDefaults(settings_.defaultsFile);
}

RemoteConfig::~RemoteConfig() {
  // The request's callback holds `this`, so it must not outlive the object.
  if (pending_) http_.Cancel(*pending_);
}

// A failure here is logged, not thrown, and leaves the defaults empty; Mismatch then refuses every
// remote key.
void RemoteConfig::LoadDefaults(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    engine::log::Error(kChannel, "Remote configuration defaults {} are missing.", file.string());
    return;
  }
  try {
    auto document = nlohmann::json::parse(in);
    if (!document.is_object()) throw std::invalid_argument("not a JSON object");
    for (auto& [key, value] : document.items()) defaults_.emplace(key, value);
  } catch (const std::exception& error) {
    engine::log::Error(kChannel, "Remote configuration defaults {} are unreadable: {}", file.string(), error.what());
  }
}

std::string RemoteConfig::DefaultText(const std::string& key) const {
  auto found = defaults_.find(key);
  if (found != defaults_.end()) return TextOf(found->second);
  engine::log::Error(kChannel, "Remote key {} has no default.", key);
  return {};
}

std::string RemoteConfig::Text(const std::string& key) const {
  auto found = remote_.find(key);
  return found == remote_.end() ? std::string() : found->second;
}

// The array [1, "a,b", true] becomes `1,a###b,true,`. An empty array gives an empty text, and an
// array holding any array or object is dumped as JSON.
std::string RemoteConfig::TextOf(const nlohmann::json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (!IsPlainArray(value)) return value.dump();
  std::string text;
  for (const auto& element : value) text += ArrayElementText(element) + ",";
  return text;
}

void RemoteConfig::Fetch() {
  // With a local source the fetch event is raised before Fetch returns, so listeners must already
  // be subscribed.
  if (settings_.source.empty() || pending_) return;
  // A file on this machine is read at once, so that its values hold from the first frame.
  if (auto local = ReadLocalSource(settings_.source, settings_.maxBytes)) return Apply(*local);
  pending_ = http_.Get({.url = settings_.source, .timeout = settings_.timeout, .maxBytes = settings_.maxBytes},
                       [this](platform::HttpResponse response) {
                         // Cleared first, so that a listener of the fetch event can start another
                         // fetch.
                         pending_.reset();
                         Apply(response);
                       });
}

std::optional<platform::HttpResponse> RemoteConfig::ReadLocalSource(const std::string& source, size_t maxBytes) {
  if (source.starts_with("http://") || source.starts_with("https://")) return std::nullopt;
  std::string path = source.starts_with("file://") ? source.substr(7) : source;
  std::ifstream file(path, std::ios::binary);
  if (!file) return platform::HttpResponse{.status = 0, .error = "cannot read " + path};
  std::vector<uint8_t> body;
  char chunk[4096];
  // The last, short read fails but still delivers bytes, hence the gcount test: 5000 bytes arrive
  // as 4096 and then 904.
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    body.insert(body.end(), chunk, chunk + file.gcount());
    // Going past the limit is enough to stop; Apply refuses the oversized body.
    if (body.size() > maxBytes) break;
  }
  return platform::HttpResponse{.status = 200, .body = std::move(body)};
}

void RemoteConfig::Apply(const platform::HttpResponse& response) {
  if (!response.Ok()) {
    engine::log::Warning(kChannel, "Remote configuration from {} failed: {}", settings_.source, response.error);
    return Finish(false);
  }
  if (response.body.size() > settings_.maxBytes) {
    engine::log::Warning(kChannel, "Remote configuration from {} is larger than {} bytes.", settings_.source,
                         settings_.maxBytes);
    return Finish(false);
  }
  // Exceptions are off: malformed text gives a discarded value, which fails the object test below.
  auto document = nlohmann::json::parse(response.body.begin(), response.body.end(), nullptr, false);
  if (!document.is_object()) {
    engine::log::Warning(kChannel, "Remote configuration from {} is not a JSON object.", settings_.source);
    return Finish(false);
  }
  ApplyDocument(document);
  Finish(true);
}

void RemoteConfig::ApplyDocument(const nlohmann::json& document) {
  // The new map replaces the old one whole, so a key the document omits loses its remote text,
  // even one set by SyncOverride. A refused key keeps its earlier text.
  std::map<std::string, std::string, std::less<>> fetched;
  for (const auto& [key, value] : document.items()) {
    if (auto problem = Mismatch(key, value)) {
      engine::log::Warning(kChannel, "Remote value of {} was ignored: {}", key, *problem);
      if (auto old = remote_.find(key); old != remote_.end()) fetched.insert(*old);
      continue;
    }
    fetched[key] = TextOf(value);
  }
  remote_ = std::move(fetched);
}

std::optional<std::string> RemoteConfig::Mismatch(const std::string& key, const nlohmann::json& value) const {
  auto found = defaults_.find(key);
  if (found == defaults_.end()) return "the key has no default";
  const nlohmann::json& model = found->second;
  // Null or an empty string fits any known key and clears its remote text.
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return std::nullopt;
  if (!value.is_string()) {
    if (SameKind(value, model)) return std::nullopt;
    return fmt::format("a {} where a {} belongs", value.type_name(), model.type_name());
  }
  return remote_text::Mismatch(value.get_ref<const std::string&>(), model);
}

void RemoteConfig::SyncOverride(const std::string& key, const nlohmann::json& value) {
  if (auto problem = Mismatch(key, value)) {
    engine::log::Warning(kChannel, "Remote value of {} was ignored: {}", key, *problem);
    return;
  }
  // Changes this key alone; a refused value returns above without raising the event.
  remote_[key] = TextOf(value);
  Finish(true);
}

void RemoteConfig::Finish(bool ok) {
  engine::log::Info(kChannel, "fetched {} Activated: {}", ok ? "True" : "False", ok ? "True" : "False");
  onFetch.Invoke(ok);
}

std::optional<std::filesystem::path> SafeAssetPath(const std::filesystem::path& folder, std::string_view name) {
  // Checked before joining, since `/` with an absolute name would discard the folder.
  if (!AssetDelivery::IsSafeName(name)) return std::nullopt;
  return folder / std::filesystem::path(name);
}

}  // namespace foundation
