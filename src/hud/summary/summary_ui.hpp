// The behaviour of the three summary screens: it draws the record the controller holds (the result,
// both sides counting up, the rewards on offer), runs the steps that belong once to each record
// (dynamic difficulty, partner milestones, the race, the interstitial), and then the end sequence:
// the rewards panel and its collection, the level-up and collectible popups, the league rank, the
// review prompt and the return to a tournament or league.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/random.hpp"
#include "engine/task/task.hpp"
#include "foundation/bus/facade.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "hud/summary/summary_controller.hpp"
#include "hud/summary/summary_features.hpp"
#include "hud/summary/summary_layout.hpp"
#include "opponents/dynamic_difficulty.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "services/zentrove_extension.hpp"

namespace hud {

class DominoesSummaryUI : public foundation::UIBehaviour_Component {
 public:
  // The match this summary closes, as far as the summary changes or asks it.
  struct MatchHooks {
    bool& isTournament;
    bool& isLeague;
    std::function<void(const std::string& placement)> showInterstitialAd;
    // The match returns to the event that started it, so it offers no next match.
    std::function<bool()> returnsToEvent;
  };
  // The second first-time flow, due after enough matches. With no state to open, its flag alone
  // tells home to show it when the player gets there.
  struct FtuePart2 {
    const foundation::BoolVariable& enabled;
    foundation::BoolVariable& completed;
    const foundation::IntVariable& unlockLevel;
    foundation::UIStateBase* state = nullptr;
  };
  // Where the buttons lead: the next round, the next match, and towards home after a match.
  struct Actions {
    std::function<void()> nextRound;
    std::function<void()> nextMatch;
    std::function<void(bool matchWon)> towardsHome;
  };
  struct Services {
    DominoesSummaryController& controller;
    profile::ProfileHandler& profile;
    profile::UI_ResourcesTopPanel& topPanel;
    foundation::AudioController& audio;
    foundation::UISystem& ui;
    engine::Random& random;
    services::ZentroveExtension& zentrove;
    opponents::DynamicDifficultyHelper& dynamicDifficulty;
    foundation::BoolVariable& firstRoundEnd;
    std::function<void(const std::string& step)> sendFtueEvent;
    foundation::CustomAnalyticsShortcuts& analytics;
    foundation::Facade& bus;
    foundation::InternetReachability& connection;
    foundation::IntVariable& latestRank;
    foundation::IntVariable& latestRankDifference;
    MatchHooks match;
    FtuePart2 ftuePart2;
    // The review prompt's two popups, which the end sequence waits for.
    const foundation::UIStateBase* reviewState = nullptr;
    const foundation::UIStateBase* reviewFeedbackState = nullptr;
    foundation::UIStateBase* mainState = nullptr;
    SummaryFeatures features;
    Actions actions;
  };

  DominoesSummaryUI(widgets::Kit& kit, SummaryLayout layout, Services services);

  void Activated() override;
  void Deactivated() override;
  // The collect button gives false, the doubled collect true once its ad has paid.
  void CollectRewards(bool doubleReward);
  void SetStats(match::SummaryData::ESummary summary);
  void CreateRewards(match::SummaryData::ESummary rewardType, bool isWon, const match::SummaryData& data,
                     bool doubledReward);
  // The rank's move since the summary first showed, when the league counts it.
  void SetLeagueData(int previousPlayerExp, int previousPlayerRank);

  const SummaryLayout& Layout() const { return layout_; }

 protected:
  void Awake() override;

 private:
  void Clear();
  void RunFirstActivation(match::SummaryData& data);
  void RecordDifficulty();
  void SendMatchEndMilestones(const match::SummaryData& data);
  void MoveEpicRace(const match::SummaryData& data);
  void UpdateIndicator();
  void ShowResult(const match::SummaryData& data);
  void ShowSides(const match::SummaryData& data);
  void PlaySpotlight();
  std::vector<foundation::RewardConfig> RewardsOf(match::SummaryData::ESummary type, bool isWon,
                                                  const match::SummaryData& data) const;
  engine::Task<> Collect(bool doubleReward);
  profile::Flights CollectFlights();
  void HideRewardsPanel();
  engine::Task<> EndSequence(std::shared_ptr<match::SummaryData> data, bool isWon);
  engine::Task<> RewardStep(std::shared_ptr<match::SummaryData> data, bool isWon);
  engine::Task<bool> AwaitReview();
  engine::Task<> ReturnToEvents(std::shared_ptr<match::SummaryData> data, bool isWon);
  engine::Task<> TryShowRewardPanel();
  bool HasRewardItems() const;
  engine::Task<> WaitWhile(std::function<bool()> condition, std::chrono::milliseconds step);
  void CheckFtuePart2(const match::SummaryData& data);
  engine::Task<> NextRound();
  void Leave(std::function<void()> next);
  int CurrentRank() const;

  widgets::Kit& kit_;
  SummaryLayout layout_;
  Services services_;
  profile::UI_ProfileExp* profileExp_ = nullptr;
  engine::Node* expTarget_ = nullptr;
  std::shared_ptr<match::SummaryData> data_;
  bool isWon_ = false;
  bool leaving_ = false;
  // The league the rank was counted in when the summary first showed.
  int leagueAtDisplay_ = 0;
  engine::Subscriptions clicks_;
  engine::Subscriptions indicators_;
};

}  // namespace hud
