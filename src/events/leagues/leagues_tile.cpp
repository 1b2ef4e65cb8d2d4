/*
 * Draws the leagues' part of a hub tile and keeps it in step with the player's level, rank and
 * league. The builder returns references to the drawn nodes, which the component then fills in. A
 * press on the tile is followed for as long as the component lives, while the other events are
 * followed only between Activated and Deactivated. Each of those events redraws the tile from
 * current values, so nothing about the rank is cached here.
 */
#include "events/leagues/leagues_tile.hpp"

#include <cstdlib>

#include "art/sprites.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;

// Takes a picture out of hit testing, so that a press on it can reach the tile's button instead of
// stopping at the decoration.
engine::Image& Unclickable(engine::Image& image) {
  image.raycastTarget = false;
  return image;
}
}  // namespace

LeaguesTileView BuildLeaguesTileView(widgets::Kit& kit, EventTile& tile) {
  auto& content = tile.content;
  auto& badge =
      Unclickable(widgets::Picture(content, "league_badge", art::leagues::badge_1, Place::Centre({-62, 4}, {92, 98})));
  auto& rank = widgets::Literal(kit, content, "rank", "#-", Place::Centre({52, 22}, {140, 64}),
                                {.type = widgets::Type::Large, .lip = widgets::palette::kInk});
  // Both arrows take the same spot, so UpdateView must show exactly one of them.
  auto& up = widgets::Add(content, "rank_up", Place::Centre({22, -24}, {34, 34}));
  Unclickable(widgets::Picture(up, "arrow", art::leagues::rank_up, Place::Fill()));
  auto& down = widgets::Add(content, "rank_down", Place::Centre({22, -24}, {34, 34}));
  Unclickable(widgets::Picture(down, "arrow", art::leagues::rank_down, Place::Fill()));
  auto& difference = widgets::Literal(kit, content, "rank_difference", "0", Place::Centre({76, -24}, {80, 40}),
                                      {.type = widgets::Type::Heading, .lip = widgets::palette::kInk});
  auto& title = widgets::Literal(kit, content, "league_title", "", Place::At({0.5f, 0}, {0, 18}, {236, 38}),
                                 {.type = widgets::Type::Small, .lip = widgets::palette::kInk});
  return {badge, rank, difference, title, {&up, &down}};
}

LeaguesEventHubComponenet::LeaguesEventHubComponenet(Parts parts) : parts_(std::move(parts)) {
  click_ = parts_.tile.button.clicked.Subscribe([this] { PlayButtonClicked(); });
}

void LeaguesEventHubComponenet::Activated() {
  UIBehaviour_Component::Activated();
  levelUp_ = parts_.onLevelUp.Subscribe([this] { UpdateView(); });
  if (parts_.languageChanged) {
    language_ = parts_.languageChanged->Subscribe([this](foundation::Language) { UpdateView(); });
  }
  indicator_ = parts_.showIndicator.Subscribe([this] { UpdateIndicator(); });
  if (parts_.cameBack) cameBack_ = parts_.cameBack->Subscribe([this] { UpdateView(); });
  // Whatever changed while the tile was inactive raised no redraw here, so both parts are brought
  // up to date at once.
  UpdateView();
  UpdateIndicator();
}

void LeaguesEventHubComponenet::Deactivated() {
  levelUp_.Reset();
  language_.Reset();
  indicator_.Reset();
  cameBack_.Reset();
  UIBehaviour_Component::Deactivated();
}

void LeaguesEventHubComponenet::UpdateIndicator() { parts_.tile.indicator.SetActive(parts_.showIndicator.Value()); }

void LeaguesEventHubComponenet::UpdateView() {
  auto& tile = parts_.tile;
  const bool locked = Locked();
  tile.lockedView.SetActive(locked);
  tile.content.SetActive(!locked);
  // The hub icon stands in only while the tile is locked; afterwards the league badge takes over.
  tile.icon.GetNode().SetActive(locked);
  tile.timerRoot.SetActive(false);
  if (locked) {
    // The locked tile needs only the opening level, and returning here leaves the rank and league
    // unread.
    if (parts_.localizer) parts_.localizer->Localize("reach_lvl", tile.levelText, parts_.handler.UnlockLevel());
    return;
  }
  auto& view = parts_.view;
  view.rank.SetPlainText("#" + std::to_string(parts_.handler.GetRank()));
  const auto& look = LeagueLook(parts_.handler.GetCurrentLeagueIndex());
  if (parts_.localizer) {
    parts_.localizer->Localize(look.roomStringId, view.leagueTitle);
  } else {
    view.leagueTitle.SetPlainText(look.roomStringId);
  }
  view.leagueBadge.sprite = *look.rankBadge;
  const int difference = parts_.lastCalculatedRankDifference.Value();
  // The sign is told by the arrow alone: a difference of -3 shows "3" beside the down arrow.
  view.rankDifference.SetPlainText(std::to_string(std::abs(difference)));
  // No change counts as up: a difference of 0 shows "0" with the up arrow.
  view.arrows[0]->SetActive(difference >= 0);
  view.arrows[1]->SetActive(difference < 0);
}

void LeaguesEventHubComponenet::PlayButtonClicked() {
  // A locked tile shows what opens it and leads nowhere yet.
  if (Locked()) return;
  if (parts_.connection.hasInternet()) {
    parts_.leaguesState.Activate();
  } else {
    parts_.noConnectionState.Activate();
  }
}

}  // namespace events
