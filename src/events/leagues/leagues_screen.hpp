// The leagues screen: one page per available league, turned by the arrows, with the league's look,
// its player count and the player's rank there (or the level it opens at, or the mark of a league
// passed), its rooms to choose from, the three modes, and the play button that pays the room's fee and
// starts an online match to the room's target score, or opens the shop when the coins fall short.
#pragma once

#include <functional>

#include "events/leagues/league_looks.hpp"
#include "events/leagues/leagues_handler.hpp"
#include "events/leagues/leagues_layout.hpp"
#include "foundation/events/payloads.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/remote/resource.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "rules/game_mode.hpp"

namespace events {

// One room card of a page.
class LeaguesRoomUI : public engine::Component {
 public:
  LeaguesRoomUI(LeaguesRoomView view, const foundation::Localizer* localizer) : view_(view), localizer_(localizer) {}

  void SetRoom(int prize, int scoreToWin, bool isActive, const engine::SpriteFrame* bkgSelected,
               const engine::SpriteFrame* bkgDeselected, int index);
  void Select();
  void Deselect();
  // Fully there and touchable, or at half strength and not.
  void Enable();
  void Disable();
  bool Enabled() const { return enabled_; }

 private:
  LeaguesRoomView view_;
  const foundation::Localizer* localizer_;
  bool enabled_ = true;
};

struct LeaguesScreenServices {
  LeaguesHandler& handler;
  LeaguesVariables& variables;
  foundation::Resource& coins;
  foundation::UIStateBase& shopState;
  const foundation::Localizer* localizer = nullptr;
  // Starts the league match of a room in a mode.
  std::function<void(rules::EMode, const LeagueRoomData&)> play;
  std::function<void()> back;
  // In a right-to-left language the rooms and the modes run from the right.
  std::function<bool()> rightToLeft;
  // Each look of a league page, in league order.
  std::vector<LeaguesRoomData> roomsData = LeagueLooks();
};

class LeaguesPopupContent : public foundation::UIBehaviour_Component {
 public:
  static constexpr int kMinPage = 0;

  LeaguesPopupContent(LeaguesLayout& layout, LeaguesScreenServices services);

  void Activated() override;
  void SetRoomData(int page);
  void UpdateArrows();
  void UpdateModeButtons();
  void SelectRoom(int index);
  void ArrowClick(int delta);
  void ChangeGameMode(int mode);
  void OnPlayButtonAction();

  int CurrentPage() const { return currentPage_; }
  int CurrentRoomId() const { return currentRoomId_; }
  // The mode of the list that a mode button plays: the buttons run in the reverse order of the list.
  static rules::EMode ModeOfButton(int selectedMode);

 private:
  void SetText(engine::Label& label, std::string_view key, std::optional<foundation::TextArgument> p1 = std::nullopt);
  void ShowRankChange(int difference);
  void PlaceRow(const std::vector<engine::Node*>& row);

  LeaguesLayout& layout_;
  LeaguesScreenServices services_;
  std::vector<LeaguesRoomUI*> rooms_;
  engine::Subscriptions clicks_;
  int currentPage_ = 0;
  int maxPage_ = 9;
  int currentRoomId_ = 0;
};

// The leagues screen's own tutorial, the first time it opens online: the bubble explains the rooms,
// the modes and the play button, all lifted above the fader, and the play button, which waits a
// moment before it takes a press, ends it.
class UI_LeaguesTutorialForDominoes : public engine::Component {
 public:
  static constexpr double kShowDelay = 0.75;
  static constexpr double kButtonDelay = 0.5;

  struct Parts {
    const foundation::InternetReachability& connection;
    foundation::BoolVariable& leaguesTutorialCompleted;
    foundation::HighlightObjectEvent& highlight;
    foundation::SimpleEvent& endHighlight;
    engine::ui::Button& button;
    engine::Node& bubble;
    engine::Label& bubbleText;
    // What the bubble points out, lifted with it.
    std::vector<engine::Node*> highlighted;
    const foundation::Localizer* localizer = nullptr;
    // Whether the screen is still the one up: a delayed step never starts over the next screen.
    std::function<bool()> screenUp;
  };

  explicit UI_LeaguesTutorialForDominoes(Parts parts) : parts_(std::move(parts)) {}

  void UpdateView();
  bool ShouldShowTutorial() const;
  void ShowUnlockTutorial();
  void HomeScreenButtonClicked();
  bool Showing() const { return click_.Active(); }

 private:
  Parts parts_;
  engine::Subscription click_;
};

// The root of the leagues screen; opening it gives its tutorial a chance to show.
class LeaguesBehaviour : public foundation::UIBehaviour {
 public:
  LeaguesBehaviour(foundation::UISystem& ui, foundation::UIStateBase& state, std::function<void()> opened)
      : UIBehaviour(ui, {&state}), opened_(std::move(opened)) {}

  void OnOpened() override {
    UIBehaviour::OnOpened();
    if (opened_) opened_();
  }

 private:
  std::function<void()> opened_;
};

struct LeaguesScreen {
  LeaguesLayout layout;
  LeaguesBehaviour* behaviour = nullptr;
  LeaguesPopupContent* content = nullptr;
  UI_LeaguesTutorialForDominoes* tutorial = nullptr;
};

struct LeaguesTutorialServices {
  const foundation::InternetReachability& connection;
  foundation::HighlightObjectEvent& highlight;
  foundation::SimpleEvent& endHighlight;
};

// Built under the canvas, with its tutorial.
std::unique_ptr<LeaguesScreen> BuildLeaguesScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                  foundation::UIStateBase& state, LeaguesScreenServices services,
                                                  LeaguesTutorialServices tutorial);

}  // namespace events
