/*
 * Runs the leagues screen: it fills the layout's single page with one league at a time, keeps the
 * chosen page, room and mode, and takes the fee before a match starts. Activated opens the current
 * league; an arrow then changes the page and repeats the same steps of filling it, setting the
 * arrows and selecting the first room. The play button acts on the page and room kept by those
 * steps. A separate tutorial component holds that button back on early visits, and
 * BuildLeaguesScreen wires both to one layout.
 */
#include "events/leagues/leagues_screen.hpp"

#include <cstdlib>

#include "engine/scene/routines.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/button.hpp"
#include "foundation/localization/localizer.hpp"

namespace events {
namespace {

constexpr float kInactiveAlpha = 0.5f;
// A new page's rooms grow in one after the other.
constexpr float kGrowSeconds = 0.2f;
constexpr float kGrowStagger = 0.06f;

void ShowText(const foundation::Localizer* localizer, engine::Label& label, std::string_view key,
              std::optional<foundation::TextArgument> p1 = std::nullopt) {
  // A label that keeps a key follows a change of language with its value.
  if (auto* localized = label.GetNode().Get<foundation::LocalizedLabel>()) {
    localized->SetKey(std::string(key), p1);
  } else if (localizer) {
    localizer->Localize(key, label, p1);
  } else {
    label.SetPlainText(key);
  }
}

std::string RankText(int rank) { return "#" + std::to_string(rank); }

}  // namespace

void LeaguesRoomUI::SetRoom(int prize, int scoreToWin, bool isActive, const engine::SpriteFrame* bkgSelected,
                            const engine::SpriteFrame* bkgDeselected, int index) {
  view_.prize.SetPlainText(std::to_string(prize));
  view_.scoreToWin.SetPlainText(std::to_string(scoreToWin));
  if (bkgSelected) view_.selectedBkg.sprite = *bkgSelected;
  if (bkgDeselected) view_.deselectedBkg.sprite = *bkgDeselected;
  ShowText(localizer_, view_.roomTitle, "room_title", index);
  isActive ? Enable() : Disable();
}

void LeaguesRoomUI::Select() {
  view_.selectedBkg.GetNode().SetActive(true);
  view_.deselectedBkg.color.a = 0;
}

void LeaguesRoomUI::Deselect() {
  view_.selectedBkg.GetNode().SetActive(false);
  view_.deselectedBkg.color.a = 1;
}

void LeaguesRoomUI::Enable() {
  enabled_ = true;
  view_.root.SetGroupAlpha(1);
  if (auto* button = view_.root.Get<engine::ui::Button>()) button->SetInteractable(true);
}

void LeaguesRoomUI::Disable() {
  enabled_ = false;
  view_.root.SetGroupAlpha(kInactiveAlpha);
  if (auto* button = view_.root.Get<engine::ui::Button>()) button->SetInteractable(false);
}

LeaguesPopupContent::LeaguesPopupContent(LeaguesLayout& layout, LeaguesScreenServices services)
    : layout_(layout), services_(std::move(services)) {
  // The index k is the same in rooms_, layout_.rooms and a league's rooms, and each handler
  // captures its own copy. The handlers also capture this, so the subscriptions in clicks_ must
  // not outlast the component.
  for (size_t k = 0; k < layout_.rooms.size(); ++k) {
    auto& view = layout_.rooms[k];
    rooms_.push_back(&view.root.Add<LeaguesRoomUI>(view, services_.localizer));
    if (auto* button = view.root.Get<engine::ui::Button>()) {
      clicks_ += button->clicked.Subscribe([this, k] { SelectRoom(static_cast<int>(k)); });
    }
  }
  for (size_t k = 0; k < layout_.modeButtons.size(); ++k) {
    if (auto* button = layout_.modeButtons[k]->Get<engine::ui::Button>()) {
      clicks_ += button->clicked.Subscribe([this, k] { ChangeGameMode(static_cast<int>(k)); });
    }
  }
  clicks_ += layout_.leftArrow.clicked.Subscribe([this] { ArrowClick(-1); });
  clicks_ += layout_.rightArrow.clicked.Subscribe([this] { ArrowClick(1); });
  clicks_ += layout_.playButton.control.clicked.Subscribe([this] { OnPlayButtonAction(); });
  clicks_ += layout_.back.control.clicked.Subscribe([this] {
    if (services_.back) services_.back();
  });
}

// Starts each visit on the current league's page and its first room, whatever was open before.
// SelectRoom comes after the page is set, as it reads the cost from it.
void LeaguesPopupContent::Activated() {
  UIBehaviour_Component::Activated();
  services_.variables.showIndicator.SetValue(false);
  auto& handler = services_.handler;
  currentPage_ = handler.GetCurrentLeagueIndex();
  // With no league the count less one is -1; the floor keeps maxPage_ from falling below kMinPage,
  // a range that std::clamp in ArrowClick does not allow.
  maxPage_ = std::max(handler.TotalLeaguesCount() - 1, kMinPage);
  std::vector<engine::Node*> rooms;
  for (auto& room : layout_.rooms) rooms.push_back(&room.root);
  PlaceRow(rooms);
  PlaceRow(layout_.modeButtons);
  SetRoomData(currentPage_);
  UpdateArrows();
  UpdateModeButtons();
  SelectRoom(0);
}

// Three nodes have their middle at 1, giving x = -318, 0 and 318; right to left flips the signs.
// Only the places change: each node keeps its index, and so its click and its room.
void LeaguesPopupContent::PlaceRow(const std::vector<engine::Node*>& row) {
  const bool rightToLeft = services_.rightToLeft && services_.rightToLeft();
  const float middle = static_cast<float>(row.size() - 1) / 2;
  for (size_t k = 0; k < row.size(); ++k) {
    glm::vec2 at = row[k]->AnchoredPosition();
    const float x = (static_cast<float>(k) - middle) * kRoomGap;
    at.x = rightToLeft ? -x : x;
    row[k]->SetAnchoredPosition(at);
  }
}

void LeaguesPopupContent::SetText(engine::Label& label, std::string_view key,
                                  std::optional<foundation::TextArgument> p1) {
  ShowText(services_.localizer, label, key, p1);
}

void LeaguesPopupContent::SetRoomData(int page) {
  auto& handler = services_.handler;
  const auto* league = handler.GetLeagueData(page);
  if (!league) return;
  // Pages beyond the last look reuse it: with four looks, page 6 takes look 3. The list needs at
  // least one entry, or the clamp's upper bound would be -1.
  const auto& look = services_.roomsData[std::clamp(page, 0, static_cast<int>(services_.roomsData.size()) - 1)];
  const int current = handler.GetCurrentLeagueIndex();
  layout_.mainImg.sprite = *look.mainImg;
  layout_.rankBadge.sprite = *look.rankBadge;
  layout_.topBar.sprite = *look.topBar;
  layout_.frame.sprite = *look.frame;
  layout_.crown.GetNode().SetActive(look.crownDecor);
  for (auto* wing : layout_.wings) wing->GetNode().SetActive(look.wingsDecor);
  for (auto* ribbon : layout_.ribbons) ribbon->GetNode().SetActive(look.ribbonDecor);
  SetText(layout_.roomTitle, look.roomStringId);
  SetText(layout_.playersInLeague, "players_in_league", handler.DisplayPlayers(*league));

  // With the current league at 2, page 1 shows the completed mark, page 2 the caption of the rank,
  // and page 3 the level needed, no rank and the grey button.
  const bool active = page <= current;
  layout_.stats.SetActive(page == current);
  layout_.completedText.GetNode().SetActive(page < current);
  layout_.reachLevelText.GetNode().SetActive(!active);
  layout_.rankRow.SetActive(active);
  layout_.topBarRoot.SetActive(active);
  layout_.playButton.node.SetActive(active);
  layout_.costPill.SetActive(active);
  layout_.grayButton.node.SetActive(!active);
  for (size_t k = 0; k < rooms_.size(); ++k) {
    auto& node = rooms_[k]->GetNode();
    const bool exists = k < league->rooms.size();
    node.SetActive(exists);
    if (!exists) continue;
    const auto& room = league->rooms[k];
    rooms_[k]->SetRoom(room.reward.won, room.score_win, active, look.roomBkgSelected, look.roomBkg,
                       static_cast<int>(k) + 1);
    // A tween from the page before may still be running when the arrows are tapped fast; unless it
    // is stopped first, it would write over the zero scale.
    engine::TweenSystem::Current().Kill(node);
    node.SetLocalScale(0);
    engine::tween::ScaleLocal(node, 1, kGrowSeconds)
        .SetEase(engine::Ease::OutBack)
        .Delay(static_cast<float>(k) * kGrowStagger);
  }
  if (!active) {
    SetText(layout_.reachLevelText, "reach_lvl", league->rooms.front().min_level);
    return;
  }
  layout_.playerRankInLeague.SetPlainText(RankText(handler.GetRank()));
  ShowRankChange(handler.RankDifference());
}

// A change of -3 shows as 3 beside the down arrow; 0 counts as no loss and shows 0 beside the up
// arrow.
void LeaguesPopupContent::ShowRankChange(int difference) {
  layout_.playerRankDifference.SetPlainText(std::to_string(std::abs(difference)));
  layout_.rankArrows[0]->SetActive(difference >= 0);
  layout_.rankArrows[1]->SetActive(difference < 0);
}

void LeaguesPopupContent::UpdateArrows() {
  auto show = [](std::array<engine::Image*, 2>& pair, engine::ui::Button& button, bool atEnd) {
    pair[0]->GetNode().SetActive(atEnd);
    pair[1]->GetNode().SetActive(!atEnd);
    button.SetInteractable(!atEnd);
  };
  show(layout_.leftArrows, layout_.leftArrow, currentPage_ == kMinPage);
  show(layout_.rightArrows, layout_.rightArrow, currentPage_ == maxPage_);
}

void LeaguesPopupContent::ArrowClick(int delta) {
  currentPage_ = std::clamp(currentPage_ + delta, kMinPage, maxPage_);
  SetRoomData(currentPage_);
  UpdateArrows();
  SelectRoom(0);
}

// The index is stored even when the league has no such room. The cost label then keeps its old
// value, and OnPlayButtonAction checks the index again before it takes coins.
void LeaguesPopupContent::SelectRoom(int index) {
  for (size_t k = 0; k < rooms_.size(); ++k) {
    static_cast<int>(k) == index ? rooms_[k]->Select() : rooms_[k]->Deselect();
  }
  currentRoomId_ = index;
  const auto* league = services_.handler.GetLeagueData(currentPage_);
  if (league && index >= 0 && index < static_cast<int>(league->rooms.size())) {
    layout_.playCost.SetPlainText(std::to_string(league->rooms[index].cost));
  }
}

void LeaguesPopupContent::ChangeGameMode(int mode) {
  services_.variables.selectedMode.SetValue(mode);
  UpdateModeButtons();
}

void LeaguesPopupContent::UpdateModeButtons() {
  const int selected = services_.variables.selectedMode.Value();
  for (size_t k = 0; k < layout_.modeMarks.size(); ++k)
    layout_.modeMarks[k]->SetActive(static_cast<int>(k) == selected);
}

// The buttons run in reverse of the modes: 0, 1 and 2 become 2, 1 and 0. A stored value out of
// range is clamped, so 5 gives -3 and then 0.
rules::EMode LeaguesPopupContent::ModeOfButton(int selectedMode) {
  return static_cast<rules::EMode>(std::clamp(kModeButtons - 1 - selectedMode, 0, kModeButtons - 1));
}

void LeaguesPopupContent::OnPlayButtonAction() {
  auto& handler = services_.handler;
  const auto* league = handler.GetLeagueData(currentPage_);
  if (!league || currentRoomId_ < 0 || currentRoomId_ >= static_cast<int>(league->rooms.size())) return;
  // A copy, so the fee taken and the room handed to play are the ones checked here, whatever the
  // calls between do to the config.
  const LeagueRoomData room = league->rooms[currentRoomId_];
  if (services_.coins.Value() < room.cost) {
    services_.shopState.Activate();
    return;
  }
  // No game is recorded or started unless the fee has gone through.
  if (!services_.coins.TrySpend(room.cost)) return;
  handler.StartLeagueGame(handler.GetCurrentLeagueIndex(), currentRoomId_);
  if (services_.play) services_.play(ModeOfButton(services_.variables.selectedMode.Value()), room);
}

bool UI_LeaguesTutorialForDominoes::ShouldShowTutorial() const {
  return parts_.connection.hasInternet() && !parts_.leaguesTutorialCompleted.Value();
}

// Play is shut at once and not after the delay, so a tap cannot start a match before the bubble
// comes up. The conditions are asked again when the delay is over, because they may have changed.
void UI_LeaguesTutorialForDominoes::UpdateView() {
  parts_.button.SetInteractable(!ShouldShowTutorial());
  engine::Routines::Current().After(*this, kShowDelay,
                                    [this] {
                                      // Closed or covered meanwhile: play works, and the next visit
                                      // starts its own.
                                      if (parts_.screenUp && !parts_.screenUp()) {
                                        parts_.button.SetInteractable(true);
                                        return;
                                      }
                                      if (ShouldShowTutorial() && !Showing()) {
                                        ShowUnlockTutorial();
                                      } else if (!Showing()) {
                                        // The connection went meanwhile: no tutorial, and play works.
                                        parts_.button.SetInteractable(true);
                                      }
                                    },
                                    {.boundTo = &GetNode()});
}

// UpdateView has left play disabled, and the routine at the end gives it back after kButtonDelay.
// The click subscribed here is added to that of LeaguesPopupContent: the tap that ends the
// tutorial also runs OnPlayButtonAction.
void UI_LeaguesTutorialForDominoes::ShowUnlockTutorial() {
  ShowText(parts_.localizer, parts_.bubbleText, "tutorial_unlocked_leagues_2");
  parts_.bubble.SetActive(true);
  std::vector<engine::Handle<engine::Node>> targets{engine::Handle<engine::Node>(parts_.bubble)};
  for (auto* node : parts_.highlighted) {
    if (node) targets.emplace_back(*node);
  }
  parts_.highlight.Invoke(std::move(targets), {}, true, std::nullopt, false, true);
  click_ = parts_.button.clicked.Subscribe([this] { HomeScreenButtonClicked(); });
  engine::Routines::Current().After(*this, kButtonDelay, [this] { parts_.button.SetInteractable(true); },
                                    {.boundTo = &GetNode()});
}

// With the flag set, ShouldShowTutorial answers no and later visits skip the tutorial; dropping
// click_ keeps later taps on play from coming here again.
void UI_LeaguesTutorialForDominoes::HomeScreenButtonClicked() {
  parts_.leaguesTutorialCompleted.SetValue(true);
  click_.Reset();
  parts_.endHighlight.Invoke();
  parts_.bubble.SetActive(false);
}

std::unique_ptr<LeaguesScreen> BuildLeaguesScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                  foundation::UIStateBase& state, LeaguesScreenServices services,
                                                  LeaguesTutorialServices tutorial) {
  // The layout goes into the heap object before anything refers to it: the components get
  // references into screen->layout, which must stay where it is.
  auto screen = std::make_unique<LeaguesScreen>(LeaguesScreen{BuildLeaguesLayout(kit, canvas)});
  auto& layout = screen->layout;
  // The localizer and the completion flag are taken out before services is moved into the content;
  // after that it may no longer be read.
  auto* localizer = services.localizer;
  auto& completed = services.variables.leaguesTutorialCompleted;
  screen->content = &layout.content.Add<LeaguesPopupContent>(layout, std::move(services));
  std::vector<engine::Node*> highlighted{&layout.playButton.node, &layout.costPill};
  for (auto& room : layout.rooms) highlighted.push_back(&room.root);
  for (auto* mode : layout.modeButtons) highlighted.push_back(mode);
  // screenUp asks by address whether this very state is the current one. It holds references to ui
  // and state, so both must outlive the screen.
  screen->tutorial = &layout.root.Add<UI_LeaguesTutorialForDominoes>(
      UI_LeaguesTutorialForDominoes::Parts{.connection = tutorial.connection,
                                           .leaguesTutorialCompleted = completed,
                                           .highlight = tutorial.highlight,
                                           .endHighlight = tutorial.endHighlight,
                                           .button = layout.playButton.control,
                                           .bubble = layout.bubble,
                                           .bubbleText = layout.bubbleText,
                                           .highlighted = std::move(highlighted),
                                           .localizer = localizer,
                                           .screenUp = [&ui, &state] { return ui.CurrentState() == &state; }});
  // The tutorial must exist before the behaviour, whose callback keeps this plain pointer to it.
  auto* tutorialView = screen->tutorial;
  screen->behaviour = &layout.root.Add<LeaguesBehaviour>(ui, state, [tutorialView] { tutorialView->UpdateView(); });
  return screen;
}

}  // namespace events
