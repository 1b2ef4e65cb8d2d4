// Photos of simulated online opponents, fetched from a static-content endpoint whose base address
// is a setting: numbered pictures under "static/players/". The answer arrives on the main thread
// through the HTTP client; a failed fetch, an answer larger than the limit or one that is no
// picture gives nothing, and the opponent keeps its portrait.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/random.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/task/task.hpp"
#include "platform/http_client.hpp"

namespace opponents {

// Turns the bytes of a downloaded picture into a sprite of the whole picture, centred; nothing, with
// the reason, when they are no picture or it is too large. The app fills it with its image loader
// and texture store.
class PhotoDecoder {
 public:
  virtual ~PhotoDecoder() = default;
  virtual std::optional<engine::SpriteFrame> MakeSprite(std::span<const uint8_t> bytes, std::string& error) = 0;
};

struct PhotoSettings {
  std::string baseAddress;  // empty: no photos are fetched
  size_t maxBytes = 512u << 10;
  std::chrono::milliseconds timeout{10000};
};

class OpponentPhotos {
 public:
  static constexpr int kFirstPhoto = 1;
  static constexpr int kPhotoCount = 136;

  OpponentPhotos(platform::HttpClient& http, PhotoDecoder& decoder, PhotoSettings settings, engine::Random& random);

  // "photo(N)" for a number drawn from 1 to 136.
  engine::Task<std::optional<engine::SpriteFrame>> GetOnlineAvatar();
  engine::Task<std::optional<engine::SpriteFrame>> GetPlayerPhoto(std::string photoName);
  // The base address, then "static/players/", the name and ".jpg".
  std::string PhotoAddress(const std::string& photoName) const;

 private:
  platform::HttpClient& http_;
  PhotoDecoder& decoder_;
  PhotoSettings settings_;
  engine::Random& random_;
};

}  // namespace opponents
