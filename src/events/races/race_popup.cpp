/*
 * Builds the race popup and runs one showing of it, from the race's first owed popup to its
 * payment. ActivateContent copies that popup and its rewards, draws them and sends the partner
 * milestone; a claim then goes through Collect, and a close without one through DeactivateContent.
 * Both paths share claimed_ and take the popup off the race's queue before they pay, which keeps
 * them from paying the same one twice. The waits of a showing hold the token of showing_, which is
 * cancelled at the close and made anew at the next opening.
 */
#include "events/races/race_popup.hpp"

#include <fmt/format.h>

#include "art/sprites.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "events/common/reward_collect.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;
constexpr glm::vec2 kTopMiddle{0.5f, 1};
constexpr glm::vec2 kCardSize{900, 1060};
// How far the rewards panel stands above the card's bottom. The doubled claim inside the panel
// subtracts it, 190 - 20 = 170, and so lands at the plain claim's height on the card.
constexpr float kPanelBottom = 20;
constexpr float kRevealSeconds = 0.2f;

// RaceEnded breaks out to the return below the switch, which gives a value outside the enum a
// title as well.
const char* TitleOf(EpicRacePopupState state) {
  switch (state) {
    case EpicRacePopupState::LapRewards:
      return "epic_race_lap_title";
    case EpicRacePopupState::Win:
      return "epic_race_win_title";
    case EpicRacePopupState::RaceEnded:
      break;
  }
  return "epic_race_ended_title";
}

const char* TextOf(EpicRacePopupState state) {
  switch (state) {
    case EpicRacePopupState::LapRewards:
      return "epic_race_lap_text";
    case EpicRacePopupState::Win:
      return "epic_race_win_text";
    case EpicRacePopupState::RaceEnded:
      break;
  }
  return "epic_race_ended_text";
}
}  // namespace

// An entry of 50 with no item becomes 50 coins and an entry of 0 is dropped, so the result may be
// shorter than the input, or empty.
std::vector<foundation::RewardConfig> RaceRewards(const ItemEntryArray& entries) {
  std::vector<foundation::RewardConfig> rewards;
  for (const auto& entry : entries) {
    if (entry.amount <= 0) continue;
    rewards.push_back({.reward = entry.item.empty() ? "coins" : entry.item, .amount = entry.amount});
  }
  return rewards;
}

// Only builds the nodes. The texts given here, such as place 1, stand until ShowState sets the
// real ones.
EpicRacePopupLayout BuildEpicRacePopupLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "epic_race_popup", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // The dim catches the taps that miss the card, so they do not reach what lies beneath the popup.
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  widgets::Picture(content, "rays", art::ui::rays, Place::Centre({0, 240}, {1200, 1200}));
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, -40}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  auto& title = widgets::Ribbon(kit, card, "epic_race_lap_title", widgets::RibbonColor::Orange,
                                Place::At(kTopMiddle, {0, 70}, {820, 150}));
  auto& badge = widgets::Add(card, "place_badge", Place::At(kTopMiddle, {0, -90}, {160, 180}));
  widgets::Picture(badge, "medal", art::races::place_badge, Place::Fill());
  auto& badgeText = widgets::Literal(kit, badge, "place", "1", Place::Centre({0, 22}, {100, 90}),
                                     {.type = widgets::Type::Large, .color = palette::kInk});
  auto& placeName = widgets::Literal(kit, card, "rank_name", "", Place::At(kTopMiddle, {0, -285}, {760, 60}),
                                     {.type = widgets::Type::Heading, .color = palette::kGoldLip});
  auto& text =
      widgets::Text(kit, card, "epic_race_text", "epic_race_lap_text", Place::At(kTopMiddle, {0, -350}, {760, 90}),
                    {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});
  auto& chest = widgets::Add(card, "chest", Place::At({0.5f, 0}, {0, 345}, {286, 250}));
  widgets::Picture(chest, "picture", art::races::chest, Place::Fill());
  // RevealWin fades the chest and the panel through their canvas groups and relies on both being
  // there.
  chest.Add<engine::ui::CanvasGroup>();
  auto& panel = widgets::Add(card, "rewards_panel", Place::At({0.5f, 0}, {0, kPanelBottom}, {780, 580}));
  panel.Add<engine::ui::CanvasGroup>();
  widgets::Picture(panel, "panel", art::ui::row, Place::At(kTopMiddle, {0, -10}, {780, 240}));
  auto& items = profile::AddRewardRow(panel, Place::At(kTopMiddle, {0, -35}, {740, 190}), 70);
  auto claim = widgets::MakeButton(kit, card,
                                   {.name = "continue",
                                    .label = "epic_race_claim",
                                    .place = Place::At({0.5f, 0}, {0, kEpicRaceClaimBottom}, {420, 140})});
  // In the claim's place while it shows, which then stands under it; gone with the panel.
  auto doubled =
      widgets::MakeButton(kit, panel,
                          {.name = "collect_double",
                           .label = "collect_double",
                           .color = widgets::ButtonColor::Orange,
                           .place = Place::At({0.5f, 0}, {0, kEpicRaceClaimBottom - kPanelBottom}, {560, 150}),
                           .icon = art::ui::icon_film});
  doubled.node.SetActive(false);
  return {root, title, text, badge, badgeText, placeName, chest, panel, items, claim, doubled};
}

// The transition is given the card's node name, so renaming card_root in the layout means renaming
// it here.
UI_EpicRacePopup::UI_EpicRacePopup(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit,
                                   EpicRacePopupLayout layout, Services services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      kit_(kit),
      layout_(std::move(layout)),
      services_(services) {}

void UI_EpicRacePopup::Awake() {
  UIBehaviour::Awake();
  // This subscription outlasts a showing; a press after the close is turned away by claimed_,
  // which DeactivateContent leaves set.
  clicks_ = layout_.claim.control.clicked.Subscribe([this] { OnButtonClick(); });
}

// Clears what the last showing left before it reads the queue. The popup is only looked at here,
// not taken, so it is still owed if the game ends before a claim or a close.
void UI_EpicRacePopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  showing_.Cancel();
  // Linked to the popup's own lifetime: a wait ends with this showing or with the popup, whichever
  // comes first.
  showing_ = engine::CancellationSource::Linked({LifetimeToken()});
  isBusy_ = false;
  claimed_ = false;
  data_ = services_.race.NextPopup();
  // A claim leaves the panel closed to taps, so the next showing has to open it again.
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = true;
  // With no popup owed the list is empty, and ShowState falls back to the look of an ended race.
  rewards_ = data_ ? RaceRewards(services_.race.PopupRewards(*data_)) : std::vector<foundation::RewardConfig>{};
  profile::ShowRewardItems(kit_, layout_.rewardsParent, services_.profileHandler, rewards_, false, true);
  ShowState();
  SendMilestones();
  services_.audio.PlayRewardEffect();
}

// Closed without its claim, as by the back key: what it offered is paid as it stands, never lost,
// and never paid twice.
void UI_EpicRacePopup::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  showing_.Cancel();
  isBusy_ = false;
  // claimed_ is tested first: after a claim the queue's head is already the next popup, and taking
  // that one here would lose it unseen.
  if (!claimed_ && data_ && services_.race.ClaimPopup()) {
    services_.profileHandler.AddRewards("epic_race", false, rewards_, {}).Detach();
  }
  // Set even when there was nothing to pay, so CollectRewards does nothing until the next showing.
  claimed_ = true;
}

// Sets every part anew, since the same nodes serve all kinds of popup. The rank is zero-based: 0
// shows as 1 on the badge and picks rank_name_1.
void UI_EpicRacePopup::ShowState() {
  const auto state = data_ ? data_->state : EpicRacePopupState::RaceEnded;
  const int rank = data_ ? data_->rank : 0;
  // A place is shown only where it earned something.
  const bool placed = state == EpicRacePopupState::Win;
  services_.localizer.Localize(TitleOf(state), layout_.title);
  services_.localizer.Localize(TextOf(state), layout_.text, data_ ? data_->lap : 0);
  layout_.badge.SetActive(placed);
  layout_.badgeText.SetPlainText(std::to_string(rank + 1));
  layout_.placeName.GetNode().SetActive(placed);
  services_.localizer.Localize(fmt::format("rank_name_{}", rank + 1), layout_.placeName);
  // Whole again whatever the last showing's reveal left of it.
  for (auto* node : {&layout_.rewardsPanel, &layout_.chest}) engine::TweenSystem::Current().Kill(*node, false);
  layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()->SetAlpha(1);
  // The doubled claim is built inside this panel and goes with it. The arranging below reads the
  // panel's state, so it has to come after this line.
  layout_.rewardsPanel.SetActive(state != EpicRacePopupState::RaceEnded);
  // With no rewards there is no doubled claim for the claim to make way for.
  profile::ArrangeCollectButtons(layout_.claim.node, kEpicRaceClaimBottom,
                                 layout_.rewardsPanel.ActiveSelf() && layout_.doubled.node.ActiveSelf(),
                                 kEpicRaceClaimUnderDoubled);
  // Stays hidden for a lap or an ended race; for a win RevealWin shows it again.
  layout_.chest.SetActive(false);
  services_.localizer.Localize(state == EpicRacePopupState::RaceEnded ? "ok" : "epic_race_claim", *layout_.claim.label);
  // Started last, because it hides the panel that the lines above have just made whole.
  if (state == EpicRacePopupState::Win) RevealWin(showing_.Token()).Detach();
}

// The place's chest first, then the rewards it holds.
engine::Task<> UI_EpicRacePopup::RevealWin(engine::CancellationToken showing) {
  auto& chest = layout_.chest;
  auto& panel = layout_.rewardsPanel;
  chest.SetActive(true);
  chest.Get<engine::ui::CanvasGroup>()->SetAlpha(1);
  // Out of sight, the rewards and their doubled claim take no tap.
  auto& group = *panel.Get<engine::ui::CanvasGroup>();
  group.SetAlpha(0);
  group.interactable = false;
  // A close during this wait cancels the token, so the fades below do not reach a later showing.
  co_await engine::Delay(kChestShown, showing);
  // A claim made while the chest stood keeps the panel closed to taps; otherwise it takes them as
  // soon as the fade begins.
  group.interactable = !claimed_;
  engine::tween::GroupAlpha(chest, 0, kRevealSeconds);
  engine::tween::GroupAlpha(panel, 1, kRevealSeconds);
}

// Once per popup, however often it opens; a race's end only for a race the player entered.
void UI_EpicRacePopup::SendMilestones() {
  if (!data_ || !services_.race.Configuration().sendZentroveMilestones) return;
  const bool lap = data_->state == EpicRacePopupState::LapRewards;
  if (!lap && !services_.race.Data().epicRaceScreenOpened) return;
  // This call marks the milestone as gone, so it has to stay the last check. Any earlier, a race
  // the player never entered would use it up without sending it.
  if (!services_.race.TakePopupMilestone()) return;
  if (lap) {
    services_.zentrove.EpicRaceLapCompleted();
    return;
  }
  static constexpr const char* kPlaces[] = {"race_finish_first", "race_finish_second", "race_finish_third",
                                            "race_finish_fourth_fifth", "race_finish_fourth_fifth"};
  // Ranks 3 and 4 share one name. The clamp keeps an odd rank inside the table: 7 reads as 4 and
  // -1 as 0.
  services_.zentrove.SendZentroveMilestone(kPlaces[std::clamp(data_->rank, 0, 4)]);
}

void UI_EpicRacePopup::OnButtonClick() { CollectRewards(false); }

// isBusy_ turns away a second tap while the rewards fly, and claimed_ one that comes after them.
void UI_EpicRacePopup::CollectRewards(bool doubleReward) {
  if (isBusy_ || claimed_) return;
  Collect(doubleReward, showing_.Token()).Detach();
}

engine::Task<> UI_EpicRacePopup::Collect(bool doubleReward, engine::CancellationToken showing) {
  // Both flags go up before the first wait, so a second tap in the same frame finds them set, and
  // a close during the flights does not claim again.
  isBusy_ = true;
  claimed_ = true;
  // Taken off the queue and granted in one frame: a popup is paid once however the taps come, and a
  // game that ends at any moment has either both or neither.
  const bool paid = data_ && services_.race.ClaimPopup().has_value();
  // A race-ended popup, or one whose entries were all of no amount, is still taken off the queue,
  // but it closes at once with no flights.
  const bool nothing = !paid || data_->state == EpicRacePopupState::RaceEnded || rewards_.empty();
  if (!nothing) {
    if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = false;
    // Taken out of the member so that the landing callback holds the audio controller and not the
    // popup.
    auto& audio = services_.audio;
    co_await events::CollectEventRewards({.kit = kit_,
                                          .profile = services_.profileHandler,
                                          .topPanel = services_.resourcesPanel,
                                          .flightParent = GetNode(),
                                          .rewardsParent = layout_.rewardsParent,
                                          .ui = uiSystem,
                                          .beforeClose = kBeforeClose,
                                          .landed = [&audio] { audio.PlayCoins(); }},
                                         "epic_race", doubleReward, rewards_, showing);
  }
  isBusy_ = false;
  // Only this popup closes, and only while it is the one on top.
  if (uiSystem.CurrentState() == &state_) uiSystem.OnBack();
}

UI_EpicRacePopup& BuildEpicRacePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                     foundation::UIStateBase& state, UI_EpicRacePopup::Services services) {
  auto layout = BuildEpicRacePopupLayout(kit, canvas);
  // Refers to the node itself, so it stays good after the layout is moved into the component.
  auto& root = layout.root;
  return root.Add<UI_EpicRacePopup>(ui, state, kit, std::move(layout), services);
}

}  // namespace events
