/*
 * Connects the jigsaw to the rest of the game through events, the command bus and UI states. A
 * reward travels from AddReward through onRewardEvent to UI_Reward, which keeps it, opens its
 * state, and on Collect pays it out and moves to the state that came with it. Separately, the win
 * screen triggers the check that opens the unlock popup.
 */
#include "events/jigsaw/jigsaw_glue.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "foundation/bus/command.hpp"

namespace events {

void JigsawGameplayLogic::StartLevel(int /*levelIndex*/, EPieceType /*difficulty*/,
                                     foundation::UIStateBase* stateToReturnAfterWon,
                                     foundation::UIStateBase* stateToReturnAfterQuit, int /*pieceId*/) {
  startLevel.Invoke({stateToReturnAfterWon, stateToReturnAfterQuit});
}

// Asks for tokens when the collectibles event is enabled, unlocked and downloaded; if one fails,
// the call does nothing.
void JigsawGameplayLogic::AskForCollectiblesTokens() {
  auto& collectibles = collectiblesSystem_;
  if (collectibles.IsEventEnabled() && collectibles.IsEventUnlocked() && collectibles.IsEventDownloaded()) {
    collectibles.AskForTokens();
  }
}

void JigsawGameplayLogic::AddTokensForDoubledReward(int amount) {
  collectiblesSystem_.CurrentEvent().AddTokens(amount, "jigsaw_double_reward");
}

void JigsawGameplayLogic::TryToShowInterstitial() {
  bus_.Execute(foundation::AdsCommands::AttemptShowInterstitial, std::string("jigsaw"));
}

void JigsawRewardLogic::AddReward(JigsawReward reward, int /*partNumber*/, foundation::UIStateBase* stateToReturn) {
  onRewardEvent.Invoke({std::move(reward), stateToReturn});
}

UI_Reward::UI_Reward(foundation::UISystem& ui, foundation::UIStateBase& state,
                     foundation::GenericEvent<RewardEventArgs>& onReward, engine::Label& rewardText,
                     std::map<std::string, foundation::Resource*> rewards, std::function<void()> collected)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      onReward_(onReward),
      rewardText_(rewardText),
      rewards_(std::move(rewards)),
      collected_(std::move(collected)) {}

// Rewards reach the popup from here on, so it has to be awake before the first AddReward.
void UI_Reward::Awake() {
  UIBehaviour::Awake();
  subscription_ = onReward_.Subscribe([this](const RewardEventArgs& args) { OnReward(args); });
}

void UI_Reward::OnReward(const RewardEventArgs& args) {
  nextState_ = args.NextState;
  reward_ = args.Reward;
  pending_ = true;
  engine::log::Info("Jigsaw", "Reward {}", reward_.rewardName);
  rewardText_.SetText(fmt::format("{0}<sprite name=\"{1}\">", reward_.amount, reward_.rewardName));
  // Activated last, so the popup opens with its reward, text and next state already set.
  state_.Activate();
}

// Once a reward: a second tap before the popup has gone grants nothing more.
void UI_Reward::Collect() {
  if (!pending_) return;
  // Cleared before the calls below, so a Collect made from inside one of them returns at once.
  pending_ = false;
  // A name with no resource, or a null one, awards nothing, yet the popup still moves on.
  if (auto found = rewards_.find(reward_.rewardName); found != rewards_.end() && found->second) {
    found->second->Award(reward_.amount);
  }
  // Runs before the next state opens, because the jigsaw screen offers any reward still pending
  // when it is shown.
  if (collected_) collected_();
  if (nextState_) nextState_->Activate();
}

void UI_JigsawUnlocked::CheckIfJigsawIsUnlocked() {
  if (!variables_.tutorialEnabled.Value() || !jigsaw_.IsEventEnabled() || !jigsaw_.UnlockLvlReached(playerLevel_()) ||
      variables_.tutorialCompleted.Value()) {
    return;
  }
  // Marked before the popup opens, so a repeated check stops at the condition above.
  variables_.tutorialCompleted.SetValue(true);
  state_.Activate();
}

void UI_WinScreenJigsaw::Activated() {
  UIBehaviour_Component::Activated();
  // Deferred so that the popup's state change does not start inside the win screen's own
  // activation.
  engine::Routines::Current().After(GetNode(), 0, [this] { jigsawCheck_.CheckIfJigsawIsUnlocked(); });
}

}  // namespace events
