/*
 * Fetches a player photo over HTTP and turns it into a sprite, or gives nothing. GetOnlineAvatar
 * draws a number and leaves the rest to GetPlayerPhoto, which checks the base address, the
 * response, its size and the decoded picture in that order and stops at the first that fails. The
 * client, decoder and random source are held by reference, so they must outlive this object and
 * its running fetches.
 */
#include "opponents/opponent_photos.hpp"

#include "engine/core/log.hpp"
#include "foundation/bus/completion.hpp"

namespace opponents {

OpponentPhotos::OpponentPhotos(platform::HttpClient& http, PhotoDecoder& decoder, PhotoSettings settings,
                               engine::Random& random)
    : http_(http), decoder_(decoder), settings_(std::move(settings)), random_(random) {}

std::string OpponentPhotos::PhotoAddress(const std::string& photoName) const {
  std::string address = settings_.baseAddress;
  if (!address.empty() && address.back() != '/') address += '/';
  return address + "static/players/" + photoName + ".jpg";
}

engine::Task<std::optional<engine::SpriteFrame>> OpponentPhotos::GetOnlineAvatar() {
  // The upper bound is exclusive: Range(1, 137) yields 1 to 136.
  const int number = random_.Range(kFirstPhoto, kFirstPhoto + kPhotoCount);
  co_return co_await GetPlayerPhoto("photo(" + std::to_string(number) + ")");
}

// The name is taken by value because it is still read after the wait, when a caller's string may
// be gone.
engine::Task<std::optional<engine::SpriteFrame>> OpponentPhotos::GetPlayerPhoto(std::string photoName) {
  if (settings_.baseAddress.empty()) co_return std::nullopt;
  foundation::Completion<platform::HttpResponse> answer;
  // The callback owns a copy of `answer`, and setting that copy is what ends the wait below.
  http_.Get({.url = PhotoAddress(photoName), .timeout = settings_.timeout, .maxBytes = settings_.maxBytes},
            [answer](platform::HttpResponse response) mutable { answer.Set(std::move(response)); });
  const platform::HttpResponse response = co_await answer;
  if (!response.Ok()) {
    engine::log::Warning("Opponents", "Photo {} was not fetched: {}", photoName, response.error);
    co_return std::nullopt;
  }
  if (response.body.empty() || response.body.size() > settings_.maxBytes) {
    engine::log::Warning("Opponents", "Photo {} has {} bytes", photoName, response.body.size());
    co_return std::nullopt;
  }
  std::string error;
  auto sprite = decoder_.MakeSprite(response.body, error);
  if (!sprite) engine::log::Warning("Opponents", "Photo {} is no usable picture: {}", photoName, error);
  co_return sprite;
}

}  // namespace opponents
