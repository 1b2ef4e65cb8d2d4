// The trophy pictures of each tournament by its name: the cup won and its "lost" form, which the
// cabinet and the tournament screen show.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/texture_store.hpp"

namespace events {

class TournamentsTrophiesData {
 public:
  using Pictures = std::map<std::string, const engine::SpriteFrame*, std::less<>>;

  TournamentsTrophiesData(Pictures trophies, Pictures trophiesLost)
      : trophies_(std::move(trophies)), trophiesLost_(std::move(trophiesLost)) {}

  // None when the name is none or has no picture.
  const engine::SpriteFrame* GetTrophy(const std::optional<std::string>& id) const { return Find(trophies_, id); }
  const engine::SpriteFrame* GetLostTrophy(const std::optional<std::string>& id) const {
    return Find(trophiesLost_, id);
  }

 private:
  static const engine::SpriteFrame* Find(const Pictures& pictures, const std::optional<std::string>& id) {
    if (!id) return nullptr;
    auto found = pictures.find(*id);
    return found == pictures.end() ? nullptr : found->second;
  }

  Pictures trophies_;
  Pictures trophiesLost_;
};

}  // namespace events
