// The tournament screen: the tournament's title, round and timer, its cup, the qualifications with
// their points, match marks and qualify or play button, the bracket of eight with the player's path
// and every player's points, and the previous tournament's badge. It redraws whenever the record
// changes and once a second for the timer and the simulated scores, and opens the rewards popup
// when a round's rewards wait.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "events/tournaments/tournament_texts.hpp"
#include "events/tournaments/tournaments_entry.hpp"
#include "events/tournaments/tournaments_system.hpp"
#include "events/tournaments/tournaments_trophies.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/localization/time_texts.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace events {

struct TournamentScreenServices {
  TournamentsSystem& tournaments;
  TournamentsEntry& entry;
  const TournamentsTrophiesData& trophies;
  foundation::UISystem& ui;
  foundation::UIStateBase& screenState;
  foundation::UIStateBase& rewardsState;
  foundation::UIStateBase& finalRewardsState;
  foundation::UIStateBase& homeState;
  foundation::UIStateBase& shopState;
  foundation::UIStateBase& noConnectionState;
  // Opens the trophies cabinet on the tournaments' trophies.
  std::function<void()> openTrophies;
  // The cabinet's state: closed over a tournament that has nothing to play, the screen goes home.
  const foundation::UIStateBase* trophiesState = nullptr;
  const foundation::Localizer& localizer;
  foundation::TimeTexts* timeTexts = nullptr;
  foundation::AudioController& audio;
  std::function<bool()> rightToLeft;
  // Starts a tournament match.
  std::function<void()> play;
};

// One player's box in the bracket.
struct BracketBox {
  engine::Node& node;
  engine::Image& body;
  engine::Label& name;
  engine::Label& score;
};

struct TournamentScreenLayout {
  engine::Node& root;
  engine::Node& content;
  engine::Label& title;
  engine::Label& roundText;
  engine::Label& timer;
  engine::Image& cup;
  engine::Label& status;
  engine::Label& badgeDescription;
  engine::Image& previousCup;
  // The qualifications.
  engine::Node& qualifications;
  engine::Label& points;
  std::vector<engine::Node*> matchMarks;
  widgets::GameButton qualify;
  engine::Node& costRoot;
  engine::Label& costText;
  // The knockout rounds: eight boxes in the quarter-final, four in the semi-final, two in the final.
  engine::Node& bracket;
  std::array<std::vector<BracketBox>, 3> columns;
  std::vector<engine::Node*> opponentMarks;
  std::vector<engine::Node*> playerMarks;
  widgets::GameButton play;
  widgets::GameButton finalRewards;
  widgets::GameButton back;
  widgets::GameButton trophies;
};

TournamentScreenLayout BuildTournamentScreenLayout(widgets::Kit& kit, engine::Node& canvas);

// The cup a screen's icon shows: the previous tournament's when asked for and there is one,
// otherwise the current tournament's; none when the name has no picture.
const engine::SpriteFrame* MainScreenTrophy(const TournamentsSystem& tournaments,
                                            const TournamentsTrophiesData& trophies, bool previousTournamentTrophy);

class UI_TournamentScreen : public foundation::UIBehaviour {
 public:
  // Long enough for the screen's opening before the rewards popup comes over it.
  static constexpr double kRewardsDelay = 0.6;
  // From the cabinet's close to the way home.
  static constexpr double kTrophyBackDelay = 0.25;

  UI_TournamentScreen(TournamentScreenServices services, TournamentScreenLayout layout);

  void ActivateContent() override;
  void DeactivateContent() override;
  void UISystem_OnStateWillTransition(foundation::UIStateBase* oldState, foundation::UIStateBase& newState) override;
  void UpdateView();
  const TournamentScreenLayout& Layout() const { return layout_; }

 private:
  void UpdateHeader();
  void UpdateQualifications();
  void UpdateBracket();
  void UpdateMarks(const std::vector<engine::Node*>& marks, int slots, int played);
  void UpdateTimer();
  void Qualify();
  void OpenRewardsWhenWaiting();

  TournamentScreenServices services_;
  TournamentScreenLayout layout_;
  engine::Subscription changed_;
  engine::RoutineHandle ticking_;
  engine::RoutineHandle rewardsOpening_;
  engine::RoutineHandle trophyBack_;
};

// The play button's picture of the mode a tournament match is played in, chosen by the remote
// mode index as the screen opens; an index out of range shows the first mode, which is played.
class UI_TournamentsPlayButtonSwitcher : public foundation::UIBehaviour_Component {
 public:
  struct Parts {
    const foundation::IntVariable& mode;
    std::vector<engine::SpriteFrame> buttons;  // one for each mode, in the modes' order
    engine::Image& img;
  };

  explicit UI_TournamentsPlayButtonSwitcher(Parts parts) : parts_(std::move(parts)) {}
  void Activated() override;

 private:
  Parts parts_;
};

UI_TournamentScreen& BuildTournamentScreen(widgets::Kit& kit, engine::Node& canvas, TournamentScreenServices services);

}  // namespace events
