// A tournament trophy in the cabinet: the cup of its tournament, whole for the first three places
// and as the dark "lost" cup for the others, with the place's name in the place's colour. A
// tournament without pictures shows the default cup.
#pragma once

#include "engine/render/texture_store.hpp"
#include "engine/text/label.hpp"
#include "events/tournaments/tournaments_trophies.hpp"
#include "events/trophies/trophies_system.hpp"
#include "foundation/localization/localizer.hpp"

namespace events {

struct TournamentTrophyIcon {
  const TournamentsTrophiesData& trophiesData;
  const foundation::Localizer& localizer;
  const engine::SpriteFrame& defaultIcon;
  bool showDetailedIcon = true;

  void Paint(engine::Node& picture, engine::Label& rankText, const TrophyData& trophy) const;
};

}  // namespace events
