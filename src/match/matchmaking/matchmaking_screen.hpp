// The short animated screen that opens every match: the mode, the player against the opponent and,
// online, a pretended search for someone to play. After the face-off it hands the match back to the
// gameplay controller, has the match built behind itself, and slides away over the first round.
#pragma once

#include <functional>
#include <string>

#include "engine/core/random.hpp"
#include "engine/task/task.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/haptics.hpp"
#include "foundation/variables/serializers.hpp"
#include "match/matchmaking/matchmaking_layout.hpp"
#include "rules/game_mode.hpp"

namespace match {

class DominoesMatchMakingScreen : public engine::Component {
 public:
  using Mode = rules::EMode;

  // The screen's hold on the match.
  struct Gameplay {
    std::function<void()> enableController;   // a fresh cancellation source and the match's subscriptions
    std::function<void()> disableController;  // the controller stops hearing the match's events
    std::function<void()> init;               // builds the match and starts its first round
    std::function<void()> backToMenu;         // where a match that cannot be built leaves the player
  };

  struct Opponent {
    std::string name;
    engine::SpriteFrame avatar;
    int level = 1;
  };

  struct Faces {
    std::string playerName;
    engine::SpriteFrame playerAvatar;
    // The opponent as it stands when asked: the downloaded photo once it has come, else its portrait.
    std::function<Opponent()> opponent;
    // Starts the opponent's photo download without waiting for it.
    std::function<void()> downloadPhoto;
  };

  struct Services {
    foundation::AudioController* audio = nullptr;
    const foundation::HapticController* haptics = nullptr;
    engine::Random& random;
    // Set once per installation, when the first-time step has been reported.
    foundation::BoolVariable& firstMatchmakingScreen;
    std::function<void(const std::string& step)> sendFtueEvent;
    std::function<bool()> hasInternet;
    // The text of a key in the current language.
    std::function<std::string(std::string_view)> localize;
  };

  DominoesMatchMakingScreen(MatchMakingLayout layout, Services services, Gameplay gameplay);

  // Sets the screen up for the mode and starts the offline or the online sequence; returns at once.
  void InitMatchMakingScreen(Mode mode, bool isOnline, Faces faces);
  void SendAnalytics();
  engine::Task<> InitMatchMakingOffline();
  engine::Task<> InitMatchMakingOnline();

  const MatchMakingLayout& Layout() const { return layout_; }

 protected:
  void Awake() override;

 private:
  engine::Task<bool> Opening(bool online);
  engine::Task<> HandOverAndLeave(engine::Node* banner, engine::Node* middle);
  void ShowMode(Mode mode);
  void CommonOpening(bool online);
  void SlideIn();
  void Strike();
  void RevealOpponent();
  void HandBack();
  // Has the match built; when that fails, logs it, leaves for the menu and answers false.
  bool BuildMatch();
  void SetText(engine::Label& label, std::string_view key);

  MatchMakingLayout layout_;
  Services services_;
  Gameplay gameplay_;
  Faces faces_;
};

}  // namespace match
