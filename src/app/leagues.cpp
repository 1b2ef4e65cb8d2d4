/*
 * Owns the leagues' handler and adapts it to what the summary, the level-up popup, the hub tile
 * and the leagues screen each ask for. Control runs in steps: the constructor registers the
 * variables, `Start` makes the handler, and `Build` then makes the screen and the tile. Everything
 * that reads the handler, including `Summary` and `PlayingRoom`, must come after `Start`. The rank
 * difference of the last match is shared by reference between the handler and the tile.
 */
#include "app/leagues.hpp"

#include "app/events_hub.hpp"
#include "app/services.hpp"
#include "events/leagues/league_looks.hpp"
#include "events/leagues/leagues_tile.hpp"
#include "widgets/kit.hpp"

namespace app {
namespace {
constexpr int kScreenOrder = -1;
}  // namespace

// Answers the summary's questions from the handler at the moment they are asked and keeps no copy
// of the rank or the league. The handler must outlive it, which the order of the members in the
// header ensures.
class Leagues::SummaryHooks final : public hud::SummaryLeagues {
 public:
  SummaryHooks(events::LeaguesHandler& handler, std::function<std::optional<match::LeagueRoomData>()> currentRoom)
      : handler_(handler), currentRoom_(std::move(currentRoom)) {}

  bool IsActiveAndUnlocked() const override { return handler_.IsActive() && handler_.IsUnlocked(); }
  int GetRank() const override { return handler_.GetRank(); }
  int CurrentLeagueIndex() const override { return handler_.GetCurrentLeagueIndex(); }
  void ResetLeagueAnalytics() override { handler_.ResetLeagueAnalytics(); }
  std::optional<RoomRewards> CurrentRoomRewards() const override {
    // The callback itself may be empty, and calling an empty `std::function` throws, so it is
    // tested first. An empty callback and a match outside the leagues both end as no rewards; a
    // room with reward 500 and reward_xp 20 gives 500 coins and 20 exp.
    auto room = currentRoom_ ? currentRoom_() : std::nullopt;
    if (!room) return std::nullopt;
    return RoomRewards{.coins = room->reward, .exp = room->reward_xp};
  }

 private:
  events::LeaguesHandler& handler_;
  std::function<std::optional<match::LeagueRoomData>()> currentRoom_;
};

class Leagues::LevelUpHooks final : public profile::LevelUpLeagues {
 public:
  explicit LevelUpHooks(events::LeaguesHandler& handler) : handler_(handler) {}

  bool IsActive() const override { return handler_.IsActive(); }
  int UnlockLevel() const override { return handler_.UnlockLevel(); }
  // Takes a league's opening level from its first room: rooms with minimum levels 5, 8 and 12 give
  // 5. This relies on each available league having at least one room and on the lowest coming
  // first.
  std::vector<League> AvailableLeagues() const override {
    std::vector<League> leagues;
    for (const auto& league : handler_.AvailableLeagues()) {
      leagues.push_back({.id = league.id, .firstRoomMinLevel = league.rooms.front().min_level});
    }
    return leagues;
  }

 private:
  events::LeaguesHandler& handler_;
};

Leagues::Leagues(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : variables_(registry, remote) {}

// Defined here and not in the header, because the unique pointers to the two hook classes can only
// be destroyed where those classes are complete.
Leagues::~Leagues() = default;

// Must run once before any other use of the handler. The services are kept by pointer for `Build`
// and `AddTile`, so they must outlive this object.
void Leagues::Start(Services& services) {
  services_ = &services;
  // Seeded from the wall clock, which under the driver starts at the same moment every run.
  random_.Seed(static_cast<uint64_t>(services.WallClock().Now() * 1000));
  auto& profile = services.Profile();
  // The handler is given references to `variables_` and `random_`, both declared ahead of it in
  // the header and so destroyed after it.
  handler_ = std::make_unique<events::LeaguesHandler>(
      events::LeaguesHandler::Parts{.variables = variables_,
                                    .exp = profile.Exp(),
                                    .lastGainedXp = profile.Stored().lastGainedXp,
                                    .latestRankDifference = services.Match().latestRankDifference,
                                    .notifications = services.LocalNotifications(),
                                    .localizer = services.Localizer(),
                                    .clock = services.WallClock(),
                                    .routines = services.GetEngine().GetRoutines(),
                                    .random = random_,
                                    .onSystemsInitialized = services.MainSystemsInitialized()});
  // Made right after the handler it refers to; until then `LevelUpUnlocks` would hand out a null
  // `leagues`.
  levelUp_ = std::make_unique<LevelUpHooks>(*handler_);
}

// `hub` must already have its tiles, since the last step looks up the leagues' one and hangs the
// view and the tutorial on it.
void Leagues::Build(widgets::Kit& kit, engine::Node& canvas, EventsHubParts& hub,
                    std::function<void(rules::EMode, const match::LeagueRoomData&)> play) {
  auto& services = *services_;
  screen_ = events::BuildLeaguesScreen(kit, canvas, services.ui, services.states.leagues,
                                       {.handler = *handler_,
                                        .variables = variables_,
                                        .coins = services.Profile().GetInventory().Coins(),
                                        .shopState = services.states.shop,
                                        .localizer = &services.Localizer(),
                                        .play = std::move(play),
                                        .back = [&services] { services.states.home.Activate(); },
                                        .rightToLeft = [&services] { return services.Localization().RightToLeft(); }},
                                       {.connection = services.Reachability(),
                                        .highlight = services.highlight,
                                        .endHighlight = services.deactivateHighlight});
  // Under the popups and the top bar, as the shop.
  screen_->layout.root.SetSortingOrder(kScreenOrder);
  AddTile(kit, hub);
}

void Leagues::AddTile(widgets::Kit& kit, EventsHubParts& hub) {
  auto& services = *services_;
  auto& tile = hub.Tile(events::kLeaguesTile);
  auto& profile = services.Profile();
  tile.root.Add<events::LeaguesEventHubComponenet>(
      events::LeaguesEventHubComponenet::Parts{.tile = tile,
                                               .view = events::BuildLeaguesTileView(kit, tile),
                                               .handler = *handler_,
                                               .lastCalculatedRankDifference = services.Match().latestRankDifference,
                                               .expHandler = profile.Exp(),
                                               .onLevelUp = profile.Exp().OnLevelUp,
                                               .languageChanged = kit.languageChanged,
                                               .localizer = &services.Localizer(),
                                               .showIndicator = variables_.showIndicator,
                                               .connection = services.Reachability(),
                                               .noConnectionState = services.states.noConnection,
                                               .leaguesState = services.states.leagues,
                                               .cameBack = &services.returnedFromBackground});
  // The bubble stands under the hub, pointing up at the tile.
  auto& helperAt = widgets::Add(tile.root, "leagues_helper", widgets::Place::At({0.5f, 0}, {0, -220}, {10, 10}));
  // These aliases let the callbacks below capture the objects themselves, which live on after this
  // method returns.
  auto& prompt = hub.Prompt();
  auto& handler = *handler_;
  auto& tutorialDone = variables_.leaguesMainTutorial;
  auto& exp = profile.Exp();
  tile.root.Add<events::HomeTutorialStep>(events::HomeTutorialStep::Parts{
      .home = hub.Home(),
      .ui = services.ui,
      .mainState = services.states.home,
      .shouldShow =
          [&handler, &tutorialDone, &exp] {
            // Compares the level directly and does not ask `IsUnlocked`: the leagues count as
            // unlocked only once the flag set below is true, so the tutorial would otherwise wait
            // for itself.
            return handler.IsActive() && !tutorialDone.Value() && exp.PlayerLevel() >= handler.UnlockLevel();
          },
      .show =
          [&prompt, &helperAt, &tile, &tutorialDone] {
            prompt.Show("tutorial_unlocked_leagues", helperAt, {engine::Handle<engine::Node>(tile.root)});
            // Shown once; from now on the leagues count as unlocked.
            tutorialDone.SetValue(true);
          },
      .target = engine::Handle<engine::Node>(tile.root),
      .prompt = &prompt});
}

// Each call replaces the hooks made before, so a reference returned by an earlier call is dead
// after the next one. The caller gets a reference only; this object keeps the ownership.
hud::SummaryLeagues& Leagues::Summary(std::function<std::optional<match::LeagueRoomData>()> currentRoom) {
  summary_ = std::make_unique<SummaryHooks>(*handler_, std::move(currentRoom));
  return *summary_;
}

// The flag is passed by address and the test as a callback, so the indicator follows both as they
// change during the session.
hud::SummaryIndicator Leagues::Indicator() {
  return {.flag = &variables_.showIndicator,
          .active = [this] { return handler_->IsActive() && handler_->IsUnlocked(); }};
}

// `leagues` points to hooks that this object owns, so the result must not outlive it. The looks
// are added in the order of `LeagueLooks`, one entry for each league.
profile::LevelUpUnlocks Leagues::LevelUpUnlocks() {
  profile::LevelUpUnlocks unlocks{.leagues = levelUp_.get(), .showLeagueIndicator = &variables_.showIndicator};
  for (const auto& look : events::LeagueLooks())
    unlocks.roomsData.push_back({look.id, look.roomStringId, look.rankBadge});
  return unlocks;
}

services::LeagueRoom Leagues::PlayingRoom() const {
  return {.leagueId = handler_->PlayingLeague(), .roomIndex = handler_->PlayingRoom()};
}

void AddSummaryLeagues(Services& services, const match::DominoesGameplaySettings& settings,
                       hud::SummaryFeatures& features) {
  auto& leagues = services.GetLeagues();
  // The room is looked up when the summary asks and not now, so a single call serves the matches
  // that follow. `settings` is held by reference and must outlive the leagues' hooks.
  features.leagues = &leagues.Summary([&settings] { return settings.CurrentMode().CurrentLeagueRoomData; });
  features.leaguesIndicator = leagues.Indicator();
  features.leaguesState = &services.states.leagues;
}

}  // namespace app
