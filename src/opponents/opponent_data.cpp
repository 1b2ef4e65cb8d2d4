/*
 * Picks what an opponent shows and how it plays, from its built-in tuning and optional remote
 * variables. Remote values are read at each call and not stored, so a changed variable counts from
 * the next read. DrawOpponentData fixes a name and a portrait for the match, and SetOnlineAvatar
 * may later swap the picture. The counter draws_ links the two, so that a late photo does not land
 * on a newer draw.
 */
#include "opponents/opponent_data.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/sprites.hpp"
#include "engine/core/log.hpp"

namespace opponents {
namespace {

constexpr std::array kPortraits{
    &art::portraits::portrait_01, &art::portraits::portrait_02, &art::portraits::portrait_03,
    &art::portraits::portrait_04, &art::portraits::portrait_05, &art::portraits::portrait_06,
    &art::portraits::portrait_07, &art::portraits::portrait_08, &art::portraits::portrait_09,
    &art::portraits::portrait_10, &art::portraits::portrait_11, &art::portraits::portrait_12,
    &art::portraits::portrait_13, &art::portraits::portrait_14,
};

constexpr const char* kFallbackName = "Alex";

// Infinity, NaN and negative values all become 0, so the bounds can be compared and used as
// waiting times.
float Seconds(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

}  // namespace

const engine::SpriteFrame& Portrait(int number) {
  if (number < 1 || number > PortraitCount()) return art::portraits::default_;
  // Numbers count from 1 and the array from 0: portrait 14 is entry 13, the last one.
  return *kPortraits[static_cast<size_t>(number - 1)];
}

int PortraitCount() { return static_cast<int>(kPortraits.size()); }

OpponentData::OpponentData(OpponentTuning tuning)
    : tuning_(std::move(tuning)), opponentName_(kFallbackName), opponentAvatar_(art::portraits::default_) {
  // With the 14 portraits above, {0, 3, 15} shrinks to {3}, so a draw is not spent on a number
  // that would only give the default picture.
  std::erase_if(tuning_.portraits, [](int number) { return number < 1 || number > PortraitCount(); });
}

void OpponentData::SetRemoteMoveTimes(const foundation::FloatVariable* min, const foundation::FloatVariable* max) {
  remoteMoveTimeMin_ = min;
  remoteMoveTimeMax_ = max;
}

// Each bound picks its source on its own, so a remote minimum can meet a built-in maximum. With a
// remote minimum of 5 and a built-in maximum of 2 they cross, and the pair comes back as 2 and 5.
std::pair<float, float> OpponentData::MoveTimes() const {
  const float min = Seconds(remoteMoveTimeMin_ ? remoteMoveTimeMin_->Value() : tuning_.moveTimeMin);
  const float max = Seconds(remoteMoveTimeMax_ ? remoteMoveTimeMax_->Value() : tuning_.moveTimeMax);
  return {std::min(min, max), std::max(min, max)};
}

float OpponentData::MoveTimeMin() const { return MoveTimes().first; }
float OpponentData::MoveTimeMax() const { return MoveTimes().second; }

std::vector<float> OpponentData::AiLevels() const {
  if (remoteAiLevels_ != nullptr && !remoteAiLevels_->Value().empty()) return AiLevelValues(remoteAiLevels_->Value());
  return AiLevelValues(tuning_.aiLevels);
}

const std::vector<std::string>& OpponentData::Names() const {
  if (remoteNames_ != nullptr && !remoteNames_->Value().empty()) return remoteNames_->Value();
  return tuning_.names;
}

void OpponentData::DrawOpponentData(engine::Random& random) {
  // Makes a photo still on its way stale.
  ++draws_;
  opponentName_ = GetRandomName(random);
  opponentAvatar_ = GetDefaultAvatar(random);
}

std::string OpponentData::GetRandomName(engine::Random& random) const {
  const auto& names = Names();
  if (names.empty()) return kFallbackName;
  // Range leaves out its upper bound, so the size itself is never drawn as an index.
  return names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))];
}

const engine::SpriteFrame& OpponentData::GetDefaultAvatar(engine::Random& random) const {
  if (tuning_.portraits.empty()) return art::portraits::default_;
  return Portrait(tuning_.portraits[static_cast<size_t>(random.Range(0, static_cast<int>(tuning_.portraits.size())))]);
}

engine::Task<> OpponentData::SetOnlineAvatar(OpponentPhotos* photos) {
  if (photos == nullptr) co_return;
  // Copied before the wait: if the count was 3 and a draw makes it 4 meanwhile, the photo is
  // dropped. This object must outlive the wait, since the coroutine goes on using its members.
  const int draw = draws_;
  auto photo = co_await photos->GetOnlineAvatar();
  if (draw != draws_) co_return;
  if (!photo) {
    engine::log::Warning("Opponents", "No photo for {}; the portrait stays", opponentName_);
    co_return;
  }
  opponentAvatar_ = *photo;
}

}  // namespace opponents
