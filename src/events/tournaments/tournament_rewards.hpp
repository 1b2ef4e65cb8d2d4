// The tournament's rewards popups: the rewards of a round won (or of the qualifications, or the
// final's), collected once, plain or doubled, and flown to the top bar; and the final's rewards
// shown as what the tournament's winner takes.
#pragma once

#include <vector>

#include "engine/task/task.hpp"
#include "events/tournaments/tournaments_system.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "widgets/kit.hpp"

namespace events {

struct TournamentRewardsLayout {
  engine::Node& root;
  engine::Node& rewardsPanel;
  engine::Node& rewardsParent;
  engine::Node& collect;
  engine::Node& doubled;
};

class UI_TournamentsRewards : public foundation::UIBehaviour {
 public:
  static constexpr auto kBeforeClose = std::chrono::milliseconds(2000);
  static constexpr auto kBeforeMain = std::chrono::milliseconds(250);

  struct Services {
    TournamentsSystem& tournaments;
    profile::ProfileHandler& profileHandler;
    profile::UI_ResourcesTopPanel& topPanel;
    foundation::AudioController& audio;
    foundation::UIStateBase& state;
    foundation::UIStateBase& mainState;
  };

  UI_TournamentsRewards(foundation::UISystem& ui, widgets::Kit& kit, TournamentRewardsLayout layout, Services services);

  void ActivateContent() override;
  // The collect gives false, the doubled collect true once its ad has paid.
  void CollectRewards(bool doubleReward) { Collect(doubleReward).Detach(); }
  const TournamentRewardsLayout& Layout() const { return layout_; }

 private:
  engine::Task<> Collect(bool doubleReward);
  void CreateRewards(bool doubledReward);
  void DrawRewards(const std::vector<foundation::RewardConfig>& rewards, bool doubledReward);
  void ResetRewardPanel();
  std::vector<foundation::RewardConfig> Rewards() const;

  widgets::Kit& kit_;
  TournamentRewardsLayout layout_;
  Services services_;
  bool shouldReturnToMain_ = false;
  bool collecting_ = false;
};

UI_TournamentsRewards& BuildTournamentRewardsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                   UI_TournamentsRewards::Services services);

// The final's rewards, as the tournament's winner will take them.
class UI_TournamentsRewardsPopup : public foundation::UIBehaviour {
 public:
  UI_TournamentsRewardsPopup(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit,
                             TournamentsSystem& tournaments, const profile::ProfileHandler& profileHandler,
                             engine::Node& rewardsParent);
  void ActivateContent() override;

 private:
  widgets::Kit& kit_;
  TournamentsSystem& tournaments_;
  const profile::ProfileHandler& profileHandler_;
  engine::Node& rewardsParent_;
};

UI_TournamentsRewardsPopup& BuildTournamentFinalRewardsPopup(widgets::Kit& kit, engine::Node& canvas,
                                                             foundation::UISystem& ui, foundation::UIStateBase& state,
                                                             TournamentsSystem& tournaments,
                                                             const profile::ProfileHandler& profileHandler);

// The reward entries as the profile credits them.
std::vector<foundation::RewardConfig> ToRewards(const std::vector<foundation::ItemEntry>& entries);

}  // namespace events
