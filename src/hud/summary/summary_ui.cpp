/*
 * Runs one summary from its activation until the player moves on. Activated clears the screen,
 * takes the data and the result from the controller, does the work that counts once per result in
 * RunFirstActivation, fills the screen and hands over to EndSequence. The data_ and isWon_ it sets
 * are read by the click handlers that come later, while profileExp_ and expTarget_ follow the
 * experience strip SetStats has chosen. Collect pays the rewards once, guarded by a flag on the
 * data itself, and NextRound and Leave close the screen. A bonus can call Activated again while
 * the screen is up.
 */
#include "hud/summary/summary_ui.hpp"

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/localization/localizer.hpp"
#include "profile/ui/reward_items.hpp"

namespace hud {
namespace {
using ESummary = match::SummaryData::ESummary;

// The spotlight rests behind the ribbon, and rises into place once the result has shown.
constexpr glm::vec2 kSpotlightRest{0, -90};
constexpr glm::vec2 kSpotlightShown{0, -240};
constexpr float kSpotlightDelay = 1;
constexpr float kSpotlightSeconds = 1;
// The way on waits below the screen until the rewards are in.
constexpr glm::vec2 kBottomNavHidden{0, -500};
// Round points count first, then the totals, each with its sound.
constexpr float kRoundCountDelay = 1;
constexpr float kTotalCountDelay = 1.5f;
// The flights leave once the top bar has come down.
constexpr auto kBeforeFlights = std::chrono::milliseconds(500);
// The fold runs from 1.5 to 2.0 seconds and the fade from 1.9 to 2.0, so the panel is seen folding
// up, fades in the last tenth of a second, and both end together.
constexpr float kPanelFadeDelay = 1.9f;
constexpr float kPanelFadeSeconds = 0.1f;
constexpr float kPanelFoldDelay = 1.5f;
constexpr float kPanelFoldSeconds = 0.5f;
constexpr float kRoundTargetX = 170;
constexpr auto kPayoutPoll = std::chrono::milliseconds(100);

void SetKey(engine::Label& label, std::string key, std::optional<foundation::TextArgument> p1 = std::nullopt) {
  if (auto* localized = label.GetNode().Get<foundation::LocalizedLabel>()) localized->SetKey(std::move(key), p1);
}

// Fades a node's group, which the node owns.
engine::TweenRef FadeGroup(engine::Node& node, float to, float seconds) {
  // The node has to carry a CanvasGroup. The alpha to start from is read at this call and not when
  // a delay has passed, so a caller that wants a fade from 0 sets 0 first, as PlaySpotlight does.
  auto* group = node.Get<engine::ui::CanvasGroup>();
  return engine::tween::Float(node, group->Alpha(), to, seconds, [group](float alpha) { group->SetAlpha(alpha); });
}

glm::vec3 PositionOf(const engine::Node* node) { return node ? node->WorldPosition() : glm::vec3(0); }
}  // namespace

// The division drops the remainder: 130 points over a divisor of 50 give 2 nodes, and 49 points
// give none.
int CalculateEpicRaceNodesReward(int score, bool isMatchWon, const foundation::EpicRaceReward& divisors) {
  const int divisor = isMatchWon ? divisors.win : divisors.lose;
  if (divisor == 0) return 0;
  return std::max(0, score / divisor);
}

DominoesSummaryUI::DominoesSummaryUI(widgets::Kit& kit, SummaryLayout layout, Services services)
    : kit_(kit), layout_(std::move(layout)), services_(std::move(services)) {}

void DominoesSummaryUI::Awake() {
  clicks_ += layout_.collect.clicked.Subscribe([this] { CollectRewards(false); });
  clicks_ += layout_.nextRound.clicked.Subscribe([this] { NextRound().Detach(); });
  clicks_ += layout_.nextMatch.clicked.Subscribe([this] { Leave(services_.actions.nextMatch); });
  // The result is copied at the click, before Leave closes the screen, so towardsHome hears of the
  // result the player saw. The wrapper itself is never empty, which is why towardsHome is tested
  // inside it and not left to Leave.
  clicks_ += layout_.home.clicked.Subscribe([this] {
    Leave([this, won = isWon_] {
      if (services_.actions.towardsHome) services_.actions.towardsHome(won);
    });
  });
  profileExp_ = &layout_.profileExpWide;
  expTarget_ = &layout_.expTargetWide;
  layout_.rewardsPanel.SetActive(false);
}

void DominoesSummaryUI::Activated() {
  UIBehaviour_Component::Activated();
  UpdateIndicator();
  // A bonus may call Activated again with no Deactivated in between; clearing first keeps each
  // flag from being subscribed twice.
  indicators_.Clear();
  auto& features = services_.features;
  for (auto* indicator : {&features.leaguesIndicator, &features.tournamentIndicator, &features.epicRaceIndicator}) {
    if (indicator->flag) indicators_ += indicator->flag->Subscribe([this] { UpdateIndicator(); });
  }
  Clear();
  auto data = services_.controller.GetCurrentSummaryData();
  if (!data) return;
  // Leave lets one way out through per activation; this opens it again.
  leaving_ = false;
  if (!services_.firstRoundEnd.Value()) {
    services_.firstRoundEnd.SetValue(true);
    if (services_.sendFtueEvent) services_.sendFtueEvent("step6_round_end");
  }
  data_ = data;
  isWon_ = services_.controller.IsCurrentGameWon();
  const bool roundEnd = data->SummaryType == ESummary::RoundEnd;
  layout_.targetScore.GetNode().SetActive(roundEnd);
  // Alone, the round stands in the middle.
  layout_.round.GetNode().SetAnchoredPosition(
      {roundEnd ? -kRoundTargetX : 0, layout_.round.GetNode().AnchoredPosition().y});
  SetKey(layout_.targetScore, "target_score", data->TargetScore);
  // The result is counted and reported in this step alone, so showing the same data again redraws
  // the screen without counting it twice.
  if (data->FirstActivation) RunFirstActivation(*data);
  if (isWon_) PlaySpotlight();
  layout_.rewardsText.SetActive(isWon_);
  layout_.consolationPrizeText.SetActive(!isWon_);
  ShowResult(*data);
  ShowSides(*data);
  SetKey(layout_.round, "summary_round_number", data->RoundNb);
  EndSequence(data, isWon_).Detach();
}

// Takes down what may be left on screen, including running particles. Clear resets much of the
// same on the way in, since an activation need not follow a deactivation.
void DominoesSummaryUI::Deactivated() {
  UIBehaviour_Component::Deactivated();
  indicators_.Clear();
  for (auto* header : {&layout_.roundWonRoot, &layout_.roundLostRoot, &layout_.matchWonRoot, &layout_.matchLostRoot,
                       &layout_.roundDrawRoot, &layout_.spotlight})
    header->SetActive(false);
  layout_.spotlight.SetAnchoredPosition(kSpotlightRest);
  layout_.bottomNavButtons.SetAnchoredPosition(kBottomNavHidden);
  for (auto* particles : layout_.particles) particles->Stop();
  for (auto* confetti : layout_.confetti) confetti->Stop();
}

void DominoesSummaryUI::Clear() {
  for (auto* node : {&layout_.roundWonRoot, &layout_.roundLostRoot, &layout_.matchWonRoot, &layout_.matchLostRoot,
                     &layout_.roundDrawRoot, &layout_.nextRoundButton, &layout_.nextMatchButton, &layout_.spotlight})
    node->SetActive(false);
  layout_.spotlight.SetAnchoredPosition(kSpotlightRest);
  // Alpha 0 and height 0 are the pose from which SetStats opens the league panel, so Clear has to
  // run before it.
  if (auto* group = layout_.leagueRoot.Get<engine::ui::CanvasGroup>()) group->SetAlpha(0);
  layout_.leagueRoot.SetLocalScale({1, 0, 1});
  layout_.bottomNavButtons.SetAnchoredPosition(kBottomNavHidden);
}

void DominoesSummaryUI::RunFirstActivation(match::SummaryData& data) {
  auto& features = services_.features;
  services_.latestRank.SetValue(CurrentRank());
  services_.latestRankDifference.SetValue(0);
  if (features.leagues) leagueAtDisplay_ = features.leagues->CurrentLeagueIndex();
  SetStats(data.SummaryType);
  // The offer may change the data, so the branches below read SummaryType and RoundReported after
  // this call. Its callback runs the whole activation again for the new result.
  if (features.bonusScore) features.bonusScore->CheckState(data, isWon_, [this] { Activated(); });
  // A match won by the bonus closes a round whose result its own summary has recorded already.
  if (!data.RoundReported) RecordDifficulty();
  if (data.SummaryType == ESummary::RoundEnd) {
    if (isWon_) {
      services_.zentrove.RoundWon(data.Mode, false);
    } else {
      services_.zentrove.RoundLost(data.Mode, false);
    }
    services_.profile.IncreaseRoundRewardsCounter();
  } else {
    MoveEpicRace(data);
    if (features.leagues) features.leagues->ResetLeagueAnalytics();
    SendMatchEndMilestones(data);
  }
  const bool tournamentEnd = data.SummaryType == ESummary::MatchEnd && services_.match.isTournament;
  if (services_.match.showInterstitialAd) {
    services_.match.showInterstitialAd(tournamentEnd ? "tournament_end_game" : "summary_screen");
  }
  if (features.showFreeCoinsOnResultScreen) features.showFreeCoinsOnResultScreen();
  data.FirstActivation = false;
}

void DominoesSummaryUI::RecordDifficulty() {
  if (isWon_) {
    services_.dynamicDifficulty.RoundWon();
    services_.dynamicDifficulty.ResetRounds();
  } else {
    services_.dynamicDifficulty.RoundLost();
  }
}

void DominoesSummaryUI::SendMatchEndMilestones(const match::SummaryData& data) {
  auto& zentrove = services_.zentrove;
  // A match end reports twice, first with bonusGame false for the round that closed it and then
  // with true; if that round is reported already, only the second goes out. A won match thus sends
  // RoundWon with false and then true, or just with true.
  for (bool bonusGame : {false, true}) {
    if (!bonusGame && data.RoundReported) continue;
    if (isWon_) {
      zentrove.RoundWon(data.Mode, bonusGame);
    } else {
      zentrove.RoundLost(data.Mode, bonusGame);
    }
  }
}

void DominoesSummaryUI::MoveEpicRace(const match::SummaryData& data) {
  auto* race = services_.features.epicRace;
  if (!race || !race->IsRunning()) return;
  int nodes = CalculateEpicRaceNodesReward(data.PlayerData.TotalPoints, isWon_, race->Divisors());
  // Without progress or an opened screen the nodes are 0, which switches the flag off and leaves
  // "0" on the label. Otherwise, with 130 points and a win divisor of 50, the race moves by 2, the
  // flag goes on and the label reads "+2".
  if (!race->InProgress() || !race->ScreenOpened()) nodes = 0;
  if (race->InProgress()) race->IncrementPlayerScore(nodes);
  if (auto* indicator = services_.features.epicRaceIndicator.flag) indicator->SetValue(nodes > 0);
  layout_.nodeReward.SetPlainText(nodes <= 0 ? "0" : "+" + std::to_string(nodes));
}

void DominoesSummaryUI::UpdateIndicator() {
  const auto& features = services_.features;
  layout_.indicator.SetActive(features.leaguesIndicator.Lit() || features.tournamentIndicator.Lit() ||
                              features.epicRaceIndicator.Lit());
}

void DominoesSummaryUI::SetStats(ESummary summary) {
  auto& features = services_.features;
  const bool matchEnd = summary == ESummary::MatchEnd;
  const bool league = matchEnd && features.leagues && features.leagues->IsActiveAndUnlocked();
  const bool epic = matchEnd && features.epicRace && features.epicRace->IsRunning() &&
                    features.epicRace->InProgress() && features.epicRace->ScreenOpened();
  layout_.leagueRoot.SetActive(league);
  // The league has the right of way: with both events on, its panel is shown and the race's is
  // not, as they share one place. With neither, or at a round end, the wide strip takes the whole
  // row.
  layout_.epicRoot.SetActive(epic && !league);
  const bool wide = !matchEnd || (!league && !epic);
  layout_.expRoot.SetActive(!wide);
  layout_.expWideRoot.SetActive(wide);
  // CollectFlights reads these two, so they must point at the visible strip, or the experience
  // would fly to a hidden star.
  profileExp_ = wide ? &layout_.profileExpWide : &layout_.profileExpShort;
  expTarget_ = wide ? &layout_.expTargetWide : &layout_.expTargetShort;
  layout_.leaguesArrow.SetActive(false);
  layout_.leaguesArrowDown.SetActive(false);
  layout_.currentRank.SetPlainText("#" + std::to_string(CurrentRank()));
  layout_.rankDiff.SetPlainText("-");
  if (league) {
    FadeGroup(layout_.leagueRoot, 1, 0.3f);
    engine::tween::ScaleLocal(layout_.leagueRoot, 1, 0.3f).SetEase(engine::Ease::OutBack);
  }
}

int DominoesSummaryUI::CurrentRank() const {
  auto* leagues = services_.features.leagues;
  return leagues ? leagues->GetRank() : 0;
}

void DominoesSummaryUI::PlaySpotlight() {
  for (auto* particles : layout_.particles) particles->Play(services_.random);
  auto& spotlight = layout_.spotlight;
  // A repeated activation may find the previous motion still running, and two tweens would pull at
  // one spotlight.
  engine::TweenSystem::Current().Kill(spotlight);
  if (auto* group = spotlight.Get<engine::ui::CanvasGroup>()) group->SetAlpha(0);
  spotlight.SetActive(true);
  engine::tween::AnchorPosition(spotlight, kSpotlightShown, kSpotlightSeconds).Delay(kSpotlightDelay);
  FadeGroup(spotlight, 1, kSpotlightSeconds).Delay(kSpotlightDelay);
}

void DominoesSummaryUI::ShowResult(const match::SummaryData& data) {
  if (data.SummaryType == ESummary::MatchEnd) {
    CreateRewards(ESummary::MatchEnd, isWon_, data, false);
    (isWon_ ? layout_.matchWonRoot : layout_.matchLostRoot).SetActive(true);
    layout_.nextMatchButton.SetActive(true);
    // A match of an event goes back to the event, which counts it first: the tournaments and the
    // leagues too, whose points and room a next match would drop.
    const bool returns = (services_.match.returnsToEvent && services_.match.returnsToEvent()) ||
                         services_.match.isTournament || services_.match.isLeague;
    layout_.nextMatch.GetNode().SetActive(!returns);
    if (isWon_) {
      for (auto* confetti : layout_.confetti) confetti->Play(services_.random);
    }
    return;
  }
  CreateRewards(ESummary::RoundEnd, isWon_, data, false);
  layout_.nextRoundButton.SetActive(true);
  // Equal points are a draw whatever isWon_ says; the glow, the titles and the rewards still go by
  // isWon_.
  if (data.PlayerData.SummaryPoints == data.OpponentData.SummaryPoints) {
    layout_.roundDrawRoot.SetActive(true);
  } else {
    (isWon_ ? layout_.roundWonRoot : layout_.roundLostRoot).SetActive(true);
  }
}

void DominoesSummaryUI::ShowSides(const match::SummaryData& data) {
  auto show = [](SummarySide& side, const match::SummaryPlayerData& record, bool glowing) {
    if (record.Avatar) side.avatar.sprite = *record.Avatar;
    for (auto* glow : side.glows) glow->SetActive(glowing);
    side.roundPoints.SetCounter(0);
    side.roundPoints.UpdateWithAnimWithDelay(record.RoundPoints, kRoundCountDelay);
    // The total starts at what it was before this round and counts up half a second after the
    // round points: with 20 of 85 points from this round it goes from 65 to 85.
    side.totalPoints.SetCounter(record.TotalPoints - record.RoundPoints);
    side.totalPoints.UpdateWithAnimWithDelay(record.TotalPoints, kTotalCountDelay);
  };
  show(layout_.player, data.PlayerData, isWon_);
  show(layout_.opponent, data.OpponentData, !isWon_);
  layout_.player.name.SetPlainText(data.PlayerData.Name);
  layout_.opponent.name.SetPlainText(data.OpponentData.Name);
  services_.audio.PlayScoreLoop(kRoundCountDelay);
  services_.audio.PlayScoreLoop(kTotalCountDelay);
}

// Gives what the panel shows. The choice between the room's rewards and the profile's has to match
// the one in Collect, or the amounts shown and those paid would differ. A league match with no
// room falls back to the match rewards.
std::vector<foundation::RewardConfig> DominoesSummaryUI::RewardsOf(ESummary type, bool isWon,
                                                                   const match::SummaryData& data) const {
  auto& profile = services_.profile;
  auto* leagues = services_.features.leagues;
  if (type == ESummary::MatchEnd && services_.match.isLeague && leagues) {
    if (auto room = leagues->CurrentRoomRewards()) {
      return {{"coins", isWon ? room->coins.won : room->coins.lost, {}},
              {"exp", isWon ? room->exp.won : room->exp.lost, {}}};
    }
  }
  return type == ESummary::MatchEnd ? profile.GetMatchRewards(isWon, data.Mode)
                                    : profile.GetRoundRewards(isWon, data.Mode);
}

void DominoesSummaryUI::CreateRewards(ESummary rewardType, bool isWon, const match::SummaryData& data,
                                      bool doubledReward) {
  profile::ShowRewardItems(kit_, layout_.rewardsParent, services_.profile, RewardsOf(rewardType, isWon, data),
                           doubledReward, true);
}

void DominoesSummaryUI::CollectRewards(bool doubleReward) { Collect(doubleReward).Detach(); }

engine::Task<> DominoesSummaryUI::Collect(bool doubleReward) {
  // Data and result are kept in locals, because the wait below lets a new activation replace data_
  // and isWon_ while this payment still belongs to the old ones.
  auto data = data_;
  // The plain collect and the doubled one may both arrive, in either order: only the first counts.
  if (!data || data->RewardCollected) co_return;
  // Set before the first wait, so that a second collect during it turns back.
  data->RewardCollected = true;
  const bool isWon = isWon_;
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = false;
  if (doubleReward) CreateRewards(data->SummaryType, isWon, *data, true);
  auto& top = services_.topPanel;
  // Shown first: a panel that wakes shows its placeholder until the counter is set.
  top.ShowPanels({"coins"});
  if (auto* counter = top.GetPanelCounter("coins")) counter->SetCounter();
  co_await engine::Delay(kBeforeFlights, LifetimeToken());
  // Gathered after the wait, when the coins panel is in place and its position is the one to fly
  // to.
  auto flights = CollectFlights();
  auto& profile = services_.profile;
  auto* leagues = services_.features.leagues;
  auto room = leagues ? leagues->CurrentRoomRewards() : std::nullopt;
  if (data->SummaryType == ESummary::MatchEnd && services_.match.isLeague && room) {
    profile.AddLeagueRewards(isWon, doubleReward, room->coins, room->exp, std::move(flights)).Detach();
  } else if (data->SummaryType == ESummary::MatchEnd) {
    profile.AddMatchRewards(isWon, doubleReward, data->Mode, std::move(flights)).Detach();
  } else {
    profile.AddRoundRewards(isWon, doubleReward, data->Mode, std::move(flights)).Detach();
  }
  HideRewardsPanel();
}

profile::Flights DominoesSummaryUI::CollectFlights() {
  auto& top = services_.topPanel;
  auto* exp = profile::FindRewardItem(layout_.rewardsParent, "exp");
  auto* coins = profile::FindRewardItem(layout_.rewardsParent, "coins");
  auto onExp = [this] {
    if (profileExp_) profileExp_->UpdateValues(true);
    services_.audio.PlayExp();
  };
  auto onCoins = [&top] {
    if (auto* counter = top.GetPanelCounter("coins")) counter->UpdateWithAnim();
  };
  // The three lists go by index, experience first and coins second, and have to keep that order.
  // An item or panel that is missing gives the origin through PositionOf.
  return {.parent = &layout_.root,
          .starts = {PositionOf(exp), PositionOf(coins)},
          .targets = {PositionOf(expTarget_), PositionOf(top.GetPanel("coins"))},
          .callbacks = {onExp, onCoins}};
}

// Leaves the panel inactive, at alpha 0 and with no height, so showing it again takes resetting
// all three.
void DominoesSummaryUI::HideRewardsPanel() {
  auto& panel = layout_.rewardsPanel;
  FadeGroup(panel, 0, kPanelFadeSeconds).Delay(kPanelFadeDelay);
  engine::tween::ScaleLocal(panel, {1, 0, 1}, kPanelFoldSeconds)
      .Delay(kPanelFoldDelay)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([&panel] { panel.SetActive(false); });
}

// A bonus being paid may still turn the round into a won match, which has no next round.
engine::Task<> DominoesSummaryUI::NextRound() {
  auto* bonus = services_.features.bonusScore;
  while (bonus && bonus->PayingOut()) co_await engine::Delay(kPayoutPoll, LifetimeToken());
  // The data is read after the wait and not before, as a bonus may have put a match end in its
  // place; then this click does nothing.
  if (data_ && data_->SummaryType == ESummary::RoundEnd) Leave(services_.actions.nextRound);
}

void DominoesSummaryUI::Leave(std::function<void()> next) {
  if (leaving_) return;
  // Set before the screen is closed, so a second click, or a call made while closing, stops at the
  // check above.
  leaving_ = true;
  services_.ui.OnBack_Screen();
  if (next) next();
}

}  // namespace hud
