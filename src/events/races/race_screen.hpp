// The race screen: the track as a closed path of nodes with the five players' tokens on it, the
// countdown, the player's lap and place, the leaderboard, the button that plays a match for the race
// (locked in the race's last seconds) and the screen's own first-visit tutorial. Tokens move from the
// node they were last drawn on to their score's node, forward across the start, and a score that
// changes while they move is drawn once they have stopped. The race's entry on home sits here too.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/label.hpp"
#include "events/hub/event_tile.hpp"
#include "events/races/epic_races_system.hpp"
#include "events/races/play_button_rules.hpp"
#include "events/races/race_track.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/localization/time_texts.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace events {

// How a track looks: the screen's colours by the configuration's track name.
struct EpicRaceTrackUiData {
  std::string trackName;
  engine::Color screenColor;
  engine::Color frameColor;
  engine::Color timerColor;
  engine::Color descriptionText;
};
// The look of a track name; the first look for a name without one.
const EpicRaceTrackUiData& TrackLook(const std::string& trackName);

// The seconds left at which the race's play button locks: no match would end in time.
inline constexpr int64_t kBoosterLockSeconds = 10;
inline bool BoosterLocked(int64_t secondsLeft) { return secondsLeft <= kBoosterLockSeconds; }
// The countdown turns red when less than one whole day is left.
inline bool TimerIsRed(int64_t secondsLeft) { return secondsLeft < 24 * 3600; }

struct TrackToken {
  engine::Node& node;
  engine::Image& photo;
  engine::Image& ring;
  engine::Label& rank;
};

struct LeaderboardRow {
  engine::Node& node;
  engine::Image& holder;
  engine::Image& photo;
  engine::Label& name;
  engine::Label& lap;
};

struct EpicRaceScreenLayout {
  engine::Node& root;
  engine::Image& background;
  engine::Image& frame;
  engine::Node& track;
  engine::Node& trackPath;
  engine::Node& tokens;
  std::vector<TrackToken> players;
  std::vector<LeaderboardRow> rows;
  engine::Image& timerBackground;
  engine::Label& timer;
  engine::Label& description;
  engine::Label& lapText;
  engine::Label& rankText;
  widgets::GameButton play;
  engine::Node& playLocked;
  widgets::GameButton back;
  widgets::GameButton trophies;
  // The first visit's tutorial card over the screen.
  engine::Node& tutorialRoot;
  widgets::GameButton tutorialContinue;
};
EpicRaceScreenLayout BuildEpicRaceScreenLayout(widgets::Kit& kit, engine::Node& canvas);

// Places the five tokens on the track and moves those whose score changed since last drawn.
class UI_EpicRaceTrackPlayers : public engine::Component {
 public:
  static constexpr float kMoveDelay = 0.33f;
  // Where a second token on a node stands from the first.
  static constexpr glm::vec2 kOverlapOffset{0, -34};

  UI_EpicRaceTrackPlayers(EpicRacesSystem& race, std::vector<TrackToken> tokens, engine::Node& trackPath,
                          TokenTimings timings, std::function<const engine::SpriteFrame&(int player)> photo);

  void Show();
  void Hide();
  void UpdateView();
  bool AnimationIsPlaying() const { return animationsPlaying_ > 0; }
  const RaceTrack& Track() const { return *track_; }
  // The first visit's tutorial: the player's token runs over the first node, again and again.
  void PlayLocalPlayerTutorialAnimation();
  void StopLocalPlayerTutorialAnimation();

 protected:
  void Update(float deltaSeconds) override;

 private:
  void InitializeData();
  void DrawPath();
  void Place(int player, glm::vec2 position);
  void Move(int player, const TokenMove& move, int onNode);
  void Reorder(const std::vector<int>& order);

  EpicRacesSystem& race_;
  std::vector<TrackToken> tokens_;
  engine::Node& trackPath_;
  TokenTimings timings_;
  std::function<const engine::SpriteFrame&(int)> photo_;
  std::optional<RaceTrack> track_;
  int drawnNodes_ = 0;
  std::vector<std::vector<int>> playersOnNodes_;
  int animationsPlaying_ = 0;
  bool redrawWhenStill_ = false;
  bool shown_ = false;
  engine::TweenRef tutorialLoop_;
  engine::Subscription scores_;
};

class UI_EpicRaceScreen : public foundation::UIBehaviour {
 public:
  struct Services {
    EpicRacesSystem& race;
    EpicRaceVariables& variables;
    const foundation::Localizer& localizer;
    foundation::TimeTexts& timeTexts;
    foundation::AudioController& audio;
    foundation::UIStateBase& tutorialState;
    std::function<const engine::SpriteFrame&()> playerPhoto;
    std::function<void()> play;
    std::function<void()> back;
    std::function<void()> openTrophies;
    // Whether the player's language reads from the right: the rows then run from the right too.
    std::function<bool()> rightToLeft;
  };

  UI_EpicRaceScreen(foundation::UISystem& ui, foundation::UIStateBase& state, EpicRaceScreenLayout layout,
                    Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  // No token is moving, so a popup may open over the screen.
  bool TokensSettled() const { return !players_ || !players_->AnimationIsPlaying(); }
  const EpicRaceScreenLayout& Layout() const { return layout_; }

 protected:
  void Awake() override;
  void Update(float deltaSeconds) override;

 private:
  void ApplyTrackLook();
  void UpdateTexts();
  void UpdateLeaderboard();
  void UpdateTimer();
  void ShowTutorial(bool shown);

  EpicRaceScreenLayout layout_;
  Services services_;
  UI_EpicRaceTrackPlayers* players_ = nullptr;
  bool boosterLocked_ = false;
  float sinceTimer_ = 0;
  engine::Subscriptions subscriptions_;
  engine::Subscriptions clicks_;
};

UI_EpicRaceScreen& BuildEpicRaceScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state, UI_EpicRaceScreen::Services services);

// The race's tile in the events hub: locked below the unlock level, "Soon" while the race rests
// after the player took part, and otherwise the price or "Play", with the countdown (red in the last
// day) once the player has entered and the news badge.
struct EpicRaceHubTile {
  EventTile& tile;
  EpicRacesSystem& race;
  EpicRaceVariables& variables;
  const foundation::Localizer& localizer;
  foundation::TimeTexts& timeTexts;
  engine::Event<foundation::Language>* languageChanged = nullptr;
  std::function<PlayButtonRules()> rules;
  std::function<void()> press;
};

class EpicRaceEventHubComponent : public foundation::UIBehaviour_Component {
 public:
  EpicRaceEventHubComponent(EpicRaceHubTile parts, engine::Label& label) : parts_(std::move(parts)), label_(label) {}

  void Activated() override;
  void Deactivated() override;
  void ReloadView();
  bool IsInteractable() const;

  engine::Subscription clicks;

 protected:
  void Update(float deltaSeconds) override;

 private:
  EpicRaceHubTile parts_;
  engine::Label& label_;
  engine::Subscriptions subscriptions_;
  float since_ = 0;
};
EpicRaceEventHubComponent& AddEpicRaceHubTile(widgets::Kit& kit, EpicRaceHubTile parts);

// The countdown of a race as two units of the player's language.
std::string RaceTimeText(foundation::TimeTexts& texts, int64_t seconds);

}  // namespace events
