/*
 * Builds and runs two popups on the same kind of card: one pays out the rewards of the current
 * round, the other merely shows the final's. Showing the first marks the result as seen, draws the
 * round's list and restores the panel that an earlier collect may have folded away. A tap on
 * collect claims the list from the tournaments' service, folds the panel and hands the claimed
 * list on to be credited and flown to the top bar. After the final, the player is then taken on to
 * the main state.
 */
#include "events/tournaments/tournament_rewards.hpp"

#include <algorithm>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "events/common/reward_collect.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/buttons.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;

// Fades a node's group, which the node owns.
engine::TweenRef FadeGroup(engine::Node& node, float to, float seconds) {
  // The node must already carry a CanvasGroup: the pointer is used unchecked here and again at
  // each step of the tween.
  auto* group = node.Get<engine::ui::CanvasGroup>();
  return engine::tween::Float(node, group->Alpha(), to, seconds, [group](float alpha) { group->SetAlpha(alpha); });
}
namespace palette = widgets::palette;

constexpr glm::vec2 kCardSize{900, 900};

// Returns the card to build on and gives the content node through the last argument; callers reach
// the popup's root as the content's parent.
engine::Node& PopupCard(widgets::Kit& kit, engine::Node& canvas, std::string name, std::string_view title,
                        engine::Node*& content) {
  auto& root = widgets::Add(canvas, std::move(name), Place::Fill());
  content = &widgets::Add(root, "Content", Place::Fill());
  // The dim layer takes the touches, so that they do not reach what lies behind the popup.
  widgets::Fill(kit.textures, *content, "dim", palette::kDim).raycastTarget = true;
  widgets::Picture(*content, "rays", art::ui::rays, Place::Centre({0, 300}, {1300, 1300}));
  // Both popups pass this node's name to their PopupTransition, so the name must change in all
  // three places at once.
  auto& card = widgets::Add(*content, "card_root", Place::Centre({0, -40}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, title, widgets::RibbonColor::Orange, Place::At({0.5f, 1}, {0, 60}, {860, 150}));
  widgets::Picture(card, "cup", art::ui::trophy, Place::At({0.5f, 1}, {0, -110}, {200, 222})).preserveAspect = true;
  return card;
}

}  // namespace

std::vector<foundation::RewardConfig> ToRewards(const std::vector<foundation::ItemEntry>& entries) {
  std::vector<foundation::RewardConfig> rewards;
  for (const auto& entry : entries) rewards.push_back({.reward = entry.item, .amount = entry.amount});
  return rewards;
}

UI_TournamentsRewards::UI_TournamentsRewards(foundation::UISystem& ui, widgets::Kit& kit,
                                             TournamentRewardsLayout layout, Services services)
    : UIBehaviour(ui, {&services.state}, foundation::PopupTransition(0.25f, "card_root")),
      kit_(kit),
      layout_(std::move(layout)),
      services_(services) {
  auto* button = layout_.collect.Get<engine::ui::Button>();
  if (button) layout_.collect.Add<widgets::ClickBinding>(button->clicked.Subscribe([this] { CollectRewards(false); }));
}

// Reads the round as it stands now, so the answer can change once the reward is claimed. Rounds 0
// to 2 share one list and round 3 has its own.
std::vector<foundation::RewardConfig> UI_TournamentsRewards::Rewards() const {
  const auto config = services_.tournaments.TournamentConfig();
  return ToRewards(services_.tournaments.CurrentRound() >= kFinal ? config.rewards : config.roundRewards);
}

void UI_TournamentsRewards::ActivateContent() {
  UIBehaviour::ActivateContent();
  // Back on top after a popup over it, with its collect done: it only waits to close.
  if (collecting_) return;
  services_.tournaments.MarkResultPopupShown();
  // Noted before the claim, since by the time Collect needs it the claim may have moved the round
  // on.
  shouldReturnToMain_ = services_.tournaments.CurrentRound() > kSemiFinal;
  CreateRewards(false);
  ResetRewardPanel();
}

void UI_TournamentsRewards::CreateRewards(bool doubledReward) { DrawRewards(Rewards(), doubledReward); }

void UI_TournamentsRewards::DrawRewards(const std::vector<foundation::RewardConfig>& rewards, bool doubledReward) {
  profile::ShowRewardItems(kit_, layout_.rewardsParent, services_.profileHandler, rewards, doubledReward, true);
}

// Each showing starts from a whole, usable panel, whatever the last collect left of it.
void UI_TournamentsRewards::ResetRewardPanel() {
  // A fold or fade still pending from the last collect would otherwise shrink and hide the panel
  // again under the new showing.
  engine::TweenSystem::Current().Kill(layout_.rewardsPanel, false);
  layout_.rewardsPanel.SetActive(true);
  layout_.rewardsPanel.SetLocalScale(1);
  auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>();
  group->interactable = true;
  group->SetAlpha(0);
  FadeGroup(layout_.rewardsPanel, 1, 0.1f);
}

// Runs from the tap to the popup's end as a coroutine. The flag is set before the first wait, so a
// second tap, plain or doubled, returns at once and cannot claim again.
engine::Task<> UI_TournamentsRewards::Collect(bool doubleReward) {
  if (collecting_) co_return;
  collecting_ = true;
  // Claimed and credited in one frame: a game stopped in between neither loses nor repeats them.
  // The claim may move the tournament on to the next round, whose rewards differ: what is shown and
  // credited is the list just claimed.
  auto rewards = services_.tournaments.RoundRewardClaimed();
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = false;
  // The fade starts at 1.9 s and takes 0.1 s, the fold below starts at 1.5 s and takes 0.5 s: both
  // end at 2.0 s, the same length as kBeforeClose. Change them together.
  FadeGroup(layout_.rewardsPanel, 0, 0.1f).Delay(1.9f);
  engine::tween::ScaleLocal(layout_.rewardsPanel, glm::vec3(1, 0, 1), 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .Delay(1.5f)
      .OnComplete([&panel = layout_.rewardsPanel] { panel.SetActive(false); });
  // The claimed list is moved in, so rewards is not to be read after this. The lifetime token ties
  // the wait to this popup.
  co_await events::CollectEventRewards({.kit = kit_,
                                        .profile = services_.profileHandler,
                                        .topPanel = services_.topPanel,
                                        .flightParent = GetNode(),
                                        .rewardsParent = layout_.rewardsParent,
                                        .ui = uiSystem,
                                        .ownState = &services_.state,
                                        .beforeClose = kBeforeClose,
                                        .landed = [&audio = services_.audio] { audio.PlayCoins(); }},
                                       "tournaments", doubleReward, std::move(rewards), LifetimeToken());
  // Until here a return to the top leaves the panel as it is; from here on the next showing draws
  // it afresh.
  collecting_ = false;
  if (!shouldReturnToMain_) co_return;
  co_await engine::Delay(kBeforeMain, LifetimeToken());
  services_.mainState.Activate();
}

UI_TournamentsRewards& BuildTournamentRewardsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                   UI_TournamentsRewards::Services services) {
  engine::Node* content = nullptr;
  auto& card = PopupCard(kit, canvas, "tournament_rewards", "tournament_rewards_title", content);
  auto& root = *content->Parent();
  widgets::Text(kit, card, "text", "tournament_rewards_text", Place::At({0.5f, 1}, {0, -350}, {780, 70}),
                {.type = widgets::Type::Heading, .color = palette::kInk, .wrap = true});
  auto& panel = widgets::Add(card, "rewards_panel", Place::At({0.5f, 0}, {0, 20}, {820, 380}));
  // ResetRewardPanel and FadeGroup use this group without checking that it is there.
  panel.Add<engine::ui::CanvasGroup>();
  auto& items = profile::AddRewardRow(panel, Place::At({0.5f, 1}, {0, -10}, {780, 190}), 70);
  auto [doubled, collect] = profile::AddCollectButtons(kit, panel, 20);
  // The layout's five members are all node references filled by position: swapping collect and
  // doubled would still compile, and the plain collect would be bound to the wrong button.
  return root.Add<UI_TournamentsRewards>(
      ui, kit, TournamentRewardsLayout{root, panel, items, collect.node, doubled.node}, services);
}

UI_TournamentsRewardsPopup::UI_TournamentsRewardsPopup(foundation::UISystem& ui, foundation::UIStateBase& state,
                                                       widgets::Kit& kit, TournamentsSystem& tournaments,
                                                       const profile::ProfileHandler& profileHandler,
                                                       engine::Node& rewardsParent)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      kit_(kit),
      tournaments_(tournaments),
      profileHandler_(profileHandler),
      rewardsParent_(rewardsParent) {}

// Draws the list anew at each showing, so a changed configuration is picked up. Nothing is claimed
// or marked as seen.
void UI_TournamentsRewardsPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  profile::ShowRewardItems(kit_, rewardsParent_, profileHandler_, ToRewards(tournaments_.TournamentConfig().rewards),
                           false, true);
}

UI_TournamentsRewardsPopup& BuildTournamentFinalRewardsPopup(widgets::Kit& kit, engine::Node& canvas,
                                                             foundation::UISystem& ui, foundation::UIStateBase& state,
                                                             TournamentsSystem& tournaments,
                                                             const profile::ProfileHandler& profileHandler) {
  engine::Node* content = nullptr;
  auto& card = PopupCard(kit, canvas, "tournament_final_rewards", "tournament_final_rewards_title", content);
  auto& root = *content->Parent();
  widgets::Text(kit, card, "text", "tournament_final_rewards_text", Place::At({0.5f, 1}, {0, -350}, {780, 70}),
                {.type = widgets::Type::Heading, .color = palette::kInk, .wrap = true});
  auto& items = profile::AddRewardRow(card, Place::At({0.5f, 0}, {0, 200}, {780, 190}), 70);
  // The handler keeps a reference to the UI system, which must outlive the button.
  widgets::MakeButton(kit, card,
                      {.name = "continue",
                       .label = "close",
                       .color = widgets::ButtonColor::Green,
                       .place = Place::At({0.5f, 0}, {0, 30}, {420, 140}),
                       .onClick = [&ui] { ui.OnBack(); }});
  return root.Add<UI_TournamentsRewardsPopup>(ui, state, kit, tournaments, profileHandler, items);
}

}  // namespace events
