// Home's top bar: the player's portrait and name with the level star over a small experience bar,
// which together open the profile, and the coins. The settings gear beside them belongs to the
// home layout. UI_HomeProfile keeps the name and portrait as the profile has them.
#pragma once

#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"
#include "profile/profile_variables.hpp"
#include "widgets/counters.hpp"
#include "widgets/kit.hpp"
#include "widgets/portrait.hpp"

namespace shell {

struct HomeTopBar {
  engine::ui::Button& profile;
  widgets::Portrait portrait;
  engine::Label& name;
  engine::Label& level;
  widgets::FilledProgressBar& exp;
  widgets::Pill coins;
};

// At the top of `root`; the coins pill ends `coinsRight` canvas units from the right edge.
HomeTopBar BuildHomeTopBar(widgets::Kit& kit, engine::Node& root, float coinsRight);

// The key of the name that a player without one goes by, on home and in the match.
inline constexpr const char* kDefaultPlayerNameKey = "default_player_name";

class UI_HomeProfile : public foundation::UIBehaviour_Component {
 public:
  UI_HomeProfile(profile::ProfileHandler& profile, foundation::StringVariable& playerName, engine::Label& name,
                 engine::Image& portrait, const foundation::Localizer& localizer,
                 engine::Event<foundation::Language>& languageChanged)
      : profile_(profile),
        playerName_(playerName),
        name_(name),
        portrait_(portrait),
        localizer_(localizer),
        languageChanged_(languageChanged) {}

  void Activated() override;
  void Deactivated() override;

 private:
  void Show();

  profile::ProfileHandler& profile_;
  foundation::StringVariable& playerName_;
  engine::Handle<engine::Label> name_;
  engine::Handle<engine::Image> portrait_;
  const foundation::Localizer& localizer_;
  engine::Event<foundation::Language>& languageChanged_;
  engine::Subscriptions changes_;
};

}  // namespace shell
