// The summary screen as the player sees it, built from the kit: the result's ribbon under stars, the
// card with the round, both portraits and the round and total rows, the experience strip (or the
// league and race panels beside a short one), the rewards panel with its collect buttons, and the
// way on that slides up from the bottom once the rewards are in.
#pragma once

#include <array>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "profile/exp_handler.hpp"
#include "profile/ui/profile_exp.hpp"
#include "widgets/counting/animated_counter.hpp"
#include "widgets/kit.hpp"

namespace hud {

struct SummarySide {
  engine::Image& avatar;
  engine::Image& ring;
  std::vector<engine::Node*> glows;
  engine::Label& name;
  widgets::UI_AnimatedCounter& roundPoints;
  widgets::UI_AnimatedCounter& totalPoints;
};

struct SummaryLayout {
  engine::Node& root;
  // The result headers: round won, round lost, match won, match lost, draw.
  engine::Node& roundWonRoot;
  engine::Node& roundLostRoot;
  engine::Node& matchWonRoot;
  engine::Node& matchLostRoot;
  engine::Node& roundDrawRoot;
  engine::Node& spotlight;
  SummarySide player;
  SummarySide opponent;
  engine::Label& round;
  engine::Label& targetScore;
  // The experience, and the league and epic-race panels that share its row at a match's end.
  engine::Node& expRoot;
  engine::Node& expWideRoot;
  engine::Node& leagueRoot;
  engine::Node& epicRoot;
  profile::UI_ProfileExp& profileExpShort;
  profile::UI_ProfileExp& profileExpWide;
  engine::Node& expTargetShort;
  engine::Node& expTargetWide;
  engine::Label& currentRank;
  engine::Label& rankDiff;
  engine::Node& leaguesArrow;
  engine::Node& leaguesArrowDown;
  engine::Label& nodeReward;
  // The rewards.
  engine::Node& rewardsPanel;
  engine::Node& rewardsText;
  engine::Node& consolationPrizeText;
  engine::Node& rewardsParent;
  engine::ui::Button& collect;
  engine::Node& collectDouble;
  // The way on.
  engine::Node& bottomNavButtons;
  engine::Node& nextRoundButton;
  engine::Node& nextMatchButton;
  engine::Node& indicator;  // on the home button: news of the events
  engine::ui::Button& nextRound;
  engine::ui::Button& home;
  engine::ui::Button& nextMatch;
  std::array<engine::ParticleSystem*, 2> particles;
  std::array<engine::ParticleSystem*, 3> confetti;
};

SummaryLayout BuildSummaryLayout(widgets::Kit& kit, engine::Node& parent, profile::ExpHandler& exp);

}  // namespace hud
