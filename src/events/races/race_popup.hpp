// The race popup: a completed lap's rewards, a finished race's place with its chest and then its
// rewards, or a finished race with nothing to give. Its claim, plain or doubled after a rewarded ad,
// takes the popup off the race's queue and grants what it offered in the same frame, so a claim pays
// once; a popup closed otherwise (the back key) is paid as it stands. The next owed popup opens once
// this one has gone, and what a showing left waiting never reaches the next one.
#pragma once

#include <optional>
#include <vector>

#include "events/races/epic_races_system.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "services/zentrove_extension.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace events {

// How high above the card's bottom the popup's claim stands while no doubled claim is offered.
inline constexpr float kEpicRaceClaimBottom = 190;
// How far the claim goes down while the doubled claim stands in its place.
inline constexpr float kEpicRaceClaimUnderDoubled = 160;

struct EpicRacePopupLayout {
  engine::Node& root;
  engine::Label& title;
  engine::Label& text;
  engine::Node& badge;
  engine::Label& badgeText;
  engine::Label& placeName;
  engine::Node& chest;
  engine::Node& rewardsPanel;
  engine::Node& rewardsParent;
  widgets::GameButton claim;
  // The doubled claim, hidden until a rewarded ad can pay for it.
  widgets::GameButton doubled;
};
EpicRacePopupLayout BuildEpicRacePopupLayout(widgets::Kit& kit, engine::Node& canvas);

// The rewards of a popup as the reward screens list them: an entry with no item is coins, and one of
// no amount is left out, so it neither flies nor is granted.
std::vector<foundation::RewardConfig> RaceRewards(const ItemEntryArray& entries);

class UI_EpicRacePopup : public foundation::UIBehaviour {
 public:
  // From the claim, which credits and starts the flights at once, to the popup's close.
  static constexpr auto kBeforeClose = std::chrono::milliseconds(3500);
  static constexpr auto kChestShown = std::chrono::milliseconds(2000);

  struct Services {
    EpicRacesSystem& race;
    profile::ProfileHandler& profileHandler;
    profile::UI_ResourcesTopPanel& resourcesPanel;
    foundation::AudioController& audio;
    const foundation::Localizer& localizer;
    services::ZentroveExtension& zentrove;
  };

  UI_EpicRacePopup(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit,
                   EpicRacePopupLayout layout, Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  // The claim button's press; nothing while a claim is under way.
  void OnButtonClick();
  // The claim, doubled once the double-reward button's ad has paid; nothing while one is under way.
  void CollectRewards(bool doubleReward);
  bool IsBusy() const { return isBusy_; }
  const EpicRacePopupLayout& Layout() const { return layout_; }
  const std::optional<EpicRacePopupData>& Data() const { return data_; }

 protected:
  void Awake() override;

 private:
  engine::Task<> Collect(bool doubleReward, engine::CancellationToken showing);
  engine::Task<> RevealWin(engine::CancellationToken showing);
  void ShowState();
  void SendMilestones();

  foundation::UIStateBase& state_;
  widgets::Kit& kit_;
  EpicRacePopupLayout layout_;
  Services services_;
  std::optional<EpicRacePopupData> data_;
  std::vector<foundation::RewardConfig> rewards_;
  bool isBusy_ = false;
  bool claimed_ = false;
  // Ends with the showing: the waits it started close and fade nothing of a later one.
  engine::CancellationSource showing_;
  engine::Subscription clicks_;
};

UI_EpicRacePopup& BuildEpicRacePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                     foundation::UIStateBase& state, UI_EpicRacePopup::Services services);

}  // namespace events
