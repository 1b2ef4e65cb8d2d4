// What the jigsaw and collectibles events ask of the game: a level started for a piece through the
// game manager with the states to return to, the tokens of a won match, tokens for a doubled reward
// and the event's interstitial; the popup that shows and collects a piece's reward; the popup that
// tells of the jigsaw once, after the first won match at its level; and the win screen's hook that
// asks for it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/routines.hpp"
#include "engine/text/label.hpp"
#include "events/collectibles/collectibles_system.hpp"
#include "events/jigsaw/jigsaw_system.hpp"
#include "foundation/bus/facade.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/remote/resource.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace events {

struct JigsawLevelArgs {
  foundation::UIStateBase* stateToReturnAfterWon = nullptr;
  foundation::UIStateBase* stateToReturnAfterQuit = nullptr;
};

class JigsawGameplayLogic {
 public:
  JigsawGameplayLogic(CollectiblesSystem& collectibles, foundation::Facade& bus)
      : collectiblesSystem_(collectibles), bus_(bus) {}

  // The game starts its level as it starts any: the level, difficulty and piece are the package's.
  void StartLevel(int levelIndex, EPieceType difficulty, foundation::UIStateBase* stateToReturnAfterWon,
                  foundation::UIStateBase* stateToReturnAfterQuit, int pieceId);
  void AskForCollectiblesTokens();
  void AddTokensForDoubledReward(int amount);
  void TryToShowInterstitial();

  foundation::GenericEvent<JigsawLevelArgs> startLevel;

 private:
  CollectiblesSystem& collectiblesSystem_;
  foundation::Facade& bus_;
};

struct JigsawReward {
  std::string rewardName;
  int amount = 0;
};

struct RewardEventArgs {
  JigsawReward Reward;
  foundation::UIStateBase* NextState = nullptr;
};

class JigsawRewardLogic {
 public:
  // `partNumber` is the package's and is not used.
  void AddReward(JigsawReward reward, int partNumber, foundation::UIStateBase* stateToReturn);
  foundation::GenericEvent<RewardEventArgs> onRewardEvent;
};

// The piece reward popup: the amount with the reward's inline picture, and its collect.
class UI_Reward : public foundation::UIBehaviour {
 public:
  UI_Reward(foundation::UISystem& ui, foundation::UIStateBase& state,
            foundation::GenericEvent<RewardEventArgs>& onReward, engine::Label& rewardText,
            std::map<std::string, foundation::Resource*> rewards, std::function<void()> collected = {});

  void Collect();
  const JigsawReward& Reward() const { return reward_; }

 protected:
  void Awake() override;
  void OnDestroy() override { subscription_.Reset(); }

 private:
  void OnReward(const RewardEventArgs& args);

  foundation::UIStateBase& state_;
  foundation::GenericEvent<RewardEventArgs>& onReward_;
  engine::Label& rewardText_;
  std::map<std::string, foundation::Resource*> rewards_;
  std::function<void()> collected_;
  JigsawReward reward_;
  foundation::UIStateBase* nextState_ = nullptr;
  bool pending_ = false;
  engine::Subscription subscription_;
};

// Opens its popup once: the first time it is asked while the tutorial is on, the event enabled and
// its level reached.
class UI_JigsawUnlocked {
 public:
  UI_JigsawUnlocked(JigsawSystem& jigsaw, JigsawVariables& variables, std::function<int()> playerLevel,
                    foundation::UIStateBase& state)
      : jigsaw_(jigsaw), variables_(variables), playerLevel_(std::move(playerLevel)), state_(state) {}

  void CheckIfJigsawIsUnlocked();

 private:
  JigsawSystem& jigsaw_;
  JigsawVariables& variables_;
  std::function<int()> playerLevel_;
  foundation::UIStateBase& state_;
};

// On the win screen: the check above runs on the frame after the screen opens.
class UI_WinScreenJigsaw : public foundation::UIBehaviour_Component {
 public:
  explicit UI_WinScreenJigsaw(UI_JigsawUnlocked& jigsawCheck) : jigsawCheck_(jigsawCheck) {}
  void Activated() override;

 private:
  UI_JigsawUnlocked& jigsawCheck_;
};

}  // namespace events
