// The level-up popup as the player sees it: a ribbon over a cream card, the new level on a big star,
// one unlock banner (a league with its badge, tournaments, epic races) or the plain congratulation,
// the level's rewards, and the collect buttons.
#pragma once

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/kit.hpp"

namespace profile {

struct LevelUpLayout {
  engine::Node& root;
  engine::Label& level;
  engine::Node& leaguesRoot;
  engine::Node& tournamentsRoot;
  engine::Node& epicRaceRoot;
  engine::Node& collectiblesRoot;
  engine::Label& leagueName;
  engine::Image& leagueBadge;
  engine::Node& textRoot;
  engine::Node& rewardsPanel;
  engine::Node& rewardsParent;
  engine::ui::Button& collect;
  engine::Node& collectDouble;
};

LevelUpLayout BuildLevelUpLayout(widgets::Kit& kit, engine::Node& canvas);

}  // namespace profile
