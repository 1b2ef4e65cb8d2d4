/*
 * Runs the popup from opening to closing. Each opening resets it, lists the rewards and looks for
 * one feature that starts at exactly the current level, trying them in a fixed order. After that
 * either Collect or DeactivateContent credits the rewards: both test and set collected_, so one
 * opening credits them once. Collect is a task that waits between its steps, and the player may
 * close the popup during those waits.
 */
#include "profile/ui/level_up_popup.hpp"

#include <algorithm>
#include <charconv>

#include "engine/task/frame_loop.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/ui/reward_items.hpp"

namespace profile {
namespace {
// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
// too large a number gives nothing.
std::optional<int> NumberOf(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

UI_LevelUpPopup::UI_LevelUpPopup(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit,
                                 LevelUpLayout layout, Services services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      kit_(kit),
      layout_(std::move(layout)),
      services_(std::move(services)) {}

void UI_LevelUpPopup::Awake() {
  UIBehaviour::Awake();
  collectClicks_ = layout_.collect.clicked.Subscribe([this] { CollectRewards(false); });
}

void UI_LevelUpPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  services_.audioController.PlayCongratulations();
  // The same popup object serves every level, so the marks left by the last collect are undone
  // here; otherwise the buttons would stay dead.
  collected_ = false;
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = true;
  // A banner from an earlier level may still be on. All go off and the plain text comes back, and
  // ShowBanner swaps them again if a feature is found.
  for (auto* banner :
       {&layout_.leaguesRoot, &layout_.tournamentsRoot, &layout_.epicRaceRoot, &layout_.collectiblesRoot}) {
    banner->SetActive(false);
  }
  layout_.textRoot.SetActive(true);
  layout_.level.SetPlainText(std::to_string(services_.profileHandler.Level()));
  CreateRewards(false);
  // The chain stops at the first check that shows a banner, so two banners never lie on top of
  // each other.
  if (!CheckLeagues() && !CheckTournaments() && !CheckEpicRace()) CheckCollectibles();
}

void UI_LevelUpPopup::CreateRewards(bool doubledReward) {
  ShowRewardItems(kit_, layout_.rewardsParent, services_.profileHandler, services_.profileHandler.GetLevelUpRewards(),
                  doubledReward, false);
}

bool UI_LevelUpPopup::CheckLeagues() {
  auto& unlocks = services_.unlocks;
  if (!unlocks.leagues || !unlocks.leagues->IsActive()) return false;
  const int level = services_.profileHandler.Level();
  const LeaguesRoomData* room = nullptr;
  for (const auto& league : unlocks.leagues->AvailableLeagues()) {
    // A league is announced at the level of its first room. With leagues starting at 5 and 10 and
    // an unlock level of 3, level 5 finds the first league, level 3 falls to the branch below and
    // takes the first room data, and level 7 finds nothing.
    if (level == league.firstRoomMinLevel) {
      // An id that is not a number gives an empty optional, which equals no league id, so such an
      // entry is passed over.
      auto entry = std::find_if(unlocks.roomsData.begin(), unlocks.roomsData.end(),
                                [&](const LeaguesRoomData& data) { return NumberOf(data.id) == league.id; });
      // The pointer goes into roomsData, which stays unchanged during this call, and not into the
      // temporary list of leagues.
      if (entry != unlocks.roomsData.end()) room = &*entry;
    } else if (level == unlocks.leagues->UnlockLevel() && !unlocks.roomsData.empty()) {
      room = &unlocks.roomsData.front();
    }
    if (room) break;
  }
  if (!room) return false;
  if (services_.localizer) {
    services_.localizer->Localize(room->roomStringId, layout_.leagueName);
  } else {
    layout_.leagueName.SetPlainText(room->roomStringId);
  }
  if (room->rankBadge) layout_.leagueBadge.sprite = *room->rankBadge;
  ShowBanner(layout_.leaguesRoot);
  if (unlocks.showLeagueIndicator) unlocks.showLeagueIndicator->SetValue(true);
  return true;
}

bool UI_LevelUpPopup::CheckTournaments() {
  return CheckFeature(services_.unlocks.tournaments, layout_.tournamentsRoot);
}

bool UI_LevelUpPopup::CheckEpicRace() { return CheckFeature(services_.unlocks.epicRace, layout_.epicRaceRoot); }

bool UI_LevelUpPopup::CheckCollectibles() {
  return CheckFeature(services_.unlocks.collectibles, layout_.collectiblesRoot);
}

bool UI_LevelUpPopup::CheckFeature(const LevelUpFeature& feature, engine::Node& banner) {
  // The switch and the level are both required, so a feature left unfilled is simply not
  // announced. The indicator is optional.
  if (!feature.active || !feature.unlockLevel || !feature.active->Value()) return false;
  // Equality, not "at least": a feature that opens at 5 is announced at 5 and not again at 6.
  if (services_.profileHandler.Level() != feature.unlockLevel->Value()) return false;
  ShowBanner(banner);
  if (feature.showIndicator) feature.showIndicator->SetValue(true);
  return true;
}

void UI_LevelUpPopup::ShowBanner(engine::Node& banner) {
  banner.SetActive(true);
  layout_.textRoot.SetActive(false);
}

// Closed by the back key before the player collected: the level's rewards are the player's all the
// same, credited without their flights.
void UI_LevelUpPopup::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  // After a collect the rewards are already taken care of, including when Collect itself closes
  // the popup through OnBack.
  if (collected_) return;
  collected_ = true;
  services_.profileHandler.AddRewards("level_up", false, services_.profileHandler.GetLevelUpRewards(), {}).Detach();
}

void UI_LevelUpPopup::CollectRewards(bool doubleReward) { Collect(doubleReward).Detach(); }

engine::Task<> UI_LevelUpPopup::Collect(bool doubleReward) {
  // The plain collect and the doubled one may both arrive, in either order: only the first counts.
  if (collected_) co_return;
  // Set before the first wait, so a second press or a close during the pause finds it set and does
  // not credit again.
  collected_ = true;
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = false;
  if (doubleReward) CreateRewards(true);
  auto& profile = services_.profileHandler;
  auto& bar = services_.resourcesPanel;
  auto rewards = profile.GetLevelUpRewards();
  std::vector<std::string> names;
  for (const auto& reward : rewards) names.push_back(reward.reward);
  // Shown first: a panel that wakes shows its placeholder until its counter is set.
  bar.ShowPanels(names);
  // A reward without a panel in the bar gives a null counter and is skipped.
  for (const auto& name : names) {
    if (auto* counter = bar.GetPanelCounter(name)) counter->SetCounter();
  }
  co_await engine::Delay(kBeforeFlights, LifetimeToken());
  // The starting places of the flights are read only now, from the items on show, which a doubled
  // collect has rebuilt above. The list itself is not doubled; the flag tells the profile to do
  // it.
  profile.AddRewards("level_up", doubleReward, rewards, FlightsTo(rewards)).Detach();
  co_await engine::Delay(kBeforeClose, LifetimeToken());
  // The player may have closed it already; then there is nothing of ours to close.
  if (uiSystem.CurrentState() == &state_) uiSystem.OnBack();
}

Flights UI_LevelUpPopup::FlightsTo(const std::vector<foundation::RewardConfig>& rewards) {
  return FlightsToBar(GetNode(), services_.resourcesPanel, rewards, RewardItemPositions(layout_.rewardsParent));
}

UI_LevelUpPopup& BuildLevelUpPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   foundation::UIStateBase& state, UI_LevelUpPopup::Services services) {
  auto layout = BuildLevelUpLayout(kit, canvas);
  auto& root = layout.root;
  return root.Add<UI_LevelUpPopup>(ui, state, kit, std::move(layout), std::move(services));
}

}  // namespace profile
