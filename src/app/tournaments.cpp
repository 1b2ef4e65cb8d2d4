/*
 * Connects the tournament service to the app's summary, level-up popup, hub and home, and builds
 * the tournament screen with its popups and tutorial. The service is updated once at the start and
 * then by the time updater, and the interface reads its state through references to the shared
 * variables and system. The screens object owns the trophy data, match logic and entry rules that
 * the built nodes refer to, so these are created before the nodes. The tutorial parts talk through
 * event members of the same object, and the hub tile is added by a separate call that relies on
 * the trophy data from the constructor.
 */
#include "app/tournaments.hpp"

#include <algorithm>

#include "app/ads.hpp"
#include "app/events_hub.hpp"
#include "app/services.hpp"
#include "art/sprites.hpp"
#include "events/common/countdown_label.hpp"
#include "events/tournaments/tournament_rewards.hpp"
#include "events/tournaments/tournament_screen.hpp"
#include "events/tournaments/tournament_tutorial.hpp"
#include "events/tournaments/tournaments_hub_tile.hpp"
#include "events/tournaments/tournaments_trophy_icon.hpp"
#include "foundation/ui/highlight.hpp"
#include "shell/tutorial/tutorial_bubble.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/buttons.hpp"
#include "widgets/type.hpp"

namespace app {
namespace {
// Over the screens and the shell's popups, under the level-up popup and the top bar.
constexpr int kScreenOrder = 12;
constexpr int kPopupOrder = 33;
// The tutorial's fader over everything, and its bubble over the fader.
constexpr int kHighlightOrder = 20000;
constexpr int kHelperOrder = 20010;
}  // namespace

// The initialisers depend on each other: system_ takes variables_, and helper_ takes both. Their
// declaration order in the class decides the construction order, so moving a member there could
// hand out one that is not yet built.
Tournaments::Tournaments(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                         const platform::WallClock& clock, const foundation::IntVariable& playerLevel,
                         events::TrophiesSystem& trophies, const foundation::BoolVariable& tournamentsActive)
    : variables_(registry, remote, tournamentsActive),
      system_(variables_, clock, playerLevel, &trophies),
      helper_(system_, variables_.tournamentActive) {}

void Tournaments::Start(foundation::TimeUpdater& timeUpdater) {
  // Updating before subscribing brings the state up to date at once instead of leaving it stale
  // until the first tick.
  system_.Update();
  // The pointer is kept for the destructor, so the updater must live longer than this object once
  // Start has been called.
  timeUpdater_ = &timeUpdater;
  timeUpdater.Subscribe(*this);
}

Tournaments::~Tournaments() {
  // The pointer stays null if Start was never called, and then there is no subscription to undo.
  if (timeUpdater_) timeUpdater_->Unsubscribe(*this);
}

profile::LevelUpFeature Tournaments::LevelUpFeature() {
  // The result holds pointers into variables_, not copies of the values. The popup therefore sees
  // later changes, but must not use the result after this object is gone.
  return {.active = &variables_.tournamentActive,
          .unlockLevel = &variables_.unlockLevel,
          .showIndicator = &variables_.showIndicator};
}

void AddSummaryTournaments(Services& services, hud::SummaryFeatures& features) {
  auto& tournaments = services.GetTournaments();
  features.tournaments = &tournaments.Helper();
  features.tournamentsState = &services.states.tournament;
  // The indicator pairs a stored switch with a live question to the helper, so whether a
  // tournament is active is answered when the function is called, not when the summary is set up.
  features.tournamentIndicator = {&tournaments.Variables().showIndicator,
                                  [&tournaments] { return tournaments.Helper().IsTournamentActive(); }};
}

void AddLevelUpTournaments(Services& services, profile::UI_LevelUpPopup& levelUp) {
  levelUp.Unlocks().tournaments = services.GetTournaments().LevelUpFeature();
}

TournamentScreens::TournamentScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                                     profile::UI_ResourcesTopPanel& topPanel, std::function<void(rules::EMode)> play)
    : services_(services) {
  auto& tournaments = services.GetTournaments();
  auto& states = services.states;
  auto& profile = services.Profile();
  // The first map holds the normal cups and the second the lost ones, both under the same four
  // tournament ids. A tournament added to one map needs its counterpart in the other.
  trophiesData_ = std::make_unique<events::TournamentsTrophiesData>(
      events::TournamentsTrophiesData::Pictures{{"tournament_sunrise", &art::tournaments::cup_sunrise},
                                                {"tournament_harbour", &art::tournaments::cup_harbour},
                                                {"tournament_garden", &art::tournaments::cup_garden},
                                                {"tournament_summit", &art::tournaments::cup_summit}},
      events::TournamentsTrophiesData::Pictures{{"tournament_sunrise", &art::tournaments::cup_sunrise_lost},
                                                {"tournament_harbour", &art::tournaments::cup_harbour_lost},
                                                {"tournament_garden", &art::tournaments::cup_garden_lost},
                                                {"tournament_summit", &art::tournaments::cup_summit_lost}});
  // The two flags that the logic passes along with the mode are dropped, as play takes the mode
  // alone. The order of this array is shared with the play button's icons below: Draw goes with
  // mode_draw, Block with mode_block and AllFives with mode_all_fives. Reordering one list without
  // the other would show the wrong icon.
  logic_ = std::make_unique<events::DominoesTournamentsLogic>(
      &services.GetAds().interstitials, [play = std::move(play)](rules::EMode mode, bool, bool) { play(mode); },
      std::array{rules::EMode::Draw, rules::EMode::Block, rules::EMode::AllFives}, tournaments.Variables().mode);
  // The connection is asked for through a function, so an attempt to enter sees the current state
  // of the network and not the one at construction.
  entry_ = std::make_unique<events::TournamentsEntry>(tournaments.System(), profile.GetInventory().Coins(),
                                                      [&services] { return services.Reachability().hasInternet(); });
  // The screen receives references to the entry and the trophy data and a raw pointer to the
  // logic, all owned by this object. It must therefore stay alive for as long as the screen can
  // run its callbacks.
  auto& screen =
      events::BuildTournamentScreen(kit, canvas,
                                    {.tournaments = tournaments.System(),
                                     .entry = *entry_,
                                     .trophies = *trophiesData_,
                                     .ui = services.ui,
                                     .screenState = states.tournament,
                                     .rewardsState = states.tournamentRewards,
                                     .finalRewardsState = states.tournamentFinalRewards,
                                     .homeState = states.home,
                                     .shopState = states.shop,
                                     .noConnectionState = states.noConnection,
                                     .openTrophies =
                                         [&services] {
                                           // The trophy type is set before the state is activated,
                                           // so the trophies screen already has the tournament
                                           // page chosen when it opens.
                                           services.Trophies().TrophyType().SetValue(events::kTournamentTrophies);
                                           services.states.trophies.Activate();
                                         },
                                     .trophiesState = &states.trophies,
                                     .localizer = services.Localizer(),
                                     .timeTexts = &services.TimeTexts(),
                                     .audio = services.Audio(),
                                     .rightToLeft = [&services] { return services.Localization().RightToLeft(); },
                                     .play = [logic = logic_.get()] { logic->StartGame(); }});
  screen.GetNode().SetSortingOrder(kScreenOrder);
  // In the order of the modes above.
  if (auto* icon = screen.Layout().play.icon) {
    // The switcher is added only when the play button has an icon, because it needs an image to
    // write to.
    screen.Layout().play.node.Add<events::UI_TournamentsPlayButtonSwitcher>(
        events::UI_TournamentsPlayButtonSwitcher::Parts{
            .mode = tournaments.Variables().mode,
            .buttons = {art::home::mode_draw, art::home::mode_block, art::home::mode_all_fives},
            .img = *icon});
  }
  auto& rewards = events::BuildTournamentRewardsPopup(kit, canvas, services.ui,
                                                      {.tournaments = tournaments.System(),
                                                       .profileHandler = profile.Handler(),
                                                       .topPanel = topPanel,
                                                       .audio = services.Audio(),
                                                       .state = states.tournamentRewards,
                                                       .mainState = states.home});
  rewards.GetNode().SetSortingOrder(kPopupOrder);
  const auto& layout = rewards.Layout();
  // The doubled reward goes through the same popup method as the popup's own collection, with true
  // as its argument. The callback holds a reference to the popup, which must still exist when it
  // runs.
  AddDoubleCollect(services.GetAds(), {.panel = layout.rewardsPanel,
                                       .doubled = layout.doubled,
                                       .collect = layout.collect,
                                       .bottom = 20,
                                       .collectDoubled = [&rewards] { rewards.CollectRewards(true); }});
  // This popup shares its sorting order with the ordinary rewards popup, so the order number alone
  // does not place one above the other.
  events::BuildTournamentFinalRewardsPopup(kit, canvas, services.ui, states.tournamentFinalRewards,
                                           tournaments.System(), profile.Handler())
      .GetNode()
      .SetSortingOrder(kPopupOrder);
  // The tutorial comes after the screen because it points at nodes and controls from the finished
  // layout.
  BuildTutorial(kit, canvas, screen);
}

// The screen's tutorial speaks through a bubble and a highlight of its own, over the screen.
void TournamentScreens::BuildTutorial(widgets::Kit& kit, engine::Node& canvas, events::UI_TournamentScreen& screen) {
  auto& services = services_;
  auto& engine = services.GetEngine();
  // The highlighter and the tutorial never refer to each other. The tutorial is given highlight_
  // and deactivateHighlight_ as its outputs, and the highlighter is given the same two events
  // here, so both must use these very members.
  widgets::Add(canvas, "tournament_highlight", widgets::Place::Fill())
      .Add<foundation::TutorialHighlighter>(highlight_, engine.Textures(), kHighlightOrder, &deactivateHighlight_);
  auto& content = screen.Layout().content;
  // The bubble is wired in the same way through helperEvents_: the show and hide events handed to
  // the tutorial below belong to the object that the bubble is built with.
  shell::BuildTutorialHelper(kit, content, engine.GetRandom(), helperEvents_).GetNode().SetSortingOrder(kHelperOrder);
  using widgets::Place;
  auto fader = [&](const char* name) -> engine::Image& {
    // The fader starts as black with zero alpha, so it is invisible until something changes its
    // colour.
    auto& image = widgets::Fill(engine.Textures(), content, name, engine::Color{0, 0, 0, 0});
    // Without this the full-size image could catch the taps meant for the buttons, even while it
    // is transparent.
    image.raycastTarget = false;
    return image;
  };
  // A marker is a small empty node that only gives the bubble a position. The offset counts from
  // the anchor: {0.5, 1} with {0, -700} is centred horizontally and lies 700 units from the anchor
  // at that edge.
  auto marker = [&](const char* name, glm::vec2 anchor, glm::vec2 at) -> engine::Node& {
    return widgets::Add(content, name, Place::At(anchor, at, {10, 10}));
  };
  const auto& layout = screen.Layout();
  auto& tournaments = services.GetTournaments();
  // The tutorial component is owned by the content node it is added to. It gets both the container
  // and the control of each button, so it can treat the button's area and its click separately.
  auto& tutorial = content.Add<events::UI_TournamentTutorialTournamentScreen>(events::TournamentTutorialParts{
      .tournaments = tournaments.System(),
      .tutorialData = tournaments.Variables().tutorial,
      .onHighlightObject = highlight_,
      .onDeactivateHighlight = deactivateHighlight_,
      .onShowTutorialHelper = helperEvents_.onShowHelper,
      .onHideHelper = helperEvents_.onHideHelper,
      .qualifyButtonContainer = layout.qualify.node,
      .qualifyButton = layout.qualify.control,
      .timer = layout.timer.GetNode(),
      .playButtonContainer = layout.play.node,
      .playButton = layout.play.control,
      .highlightObjectsQualificationsIntro = {&layout.title.GetNode(), &layout.cup.GetNode()},
      .highlightObjectsReachPoints = {&layout.qualifications},
      .faderQualified = fader("fader_qualified"),
      .faderQuarterFinals = fader("fader_quarter_finals"),
      .helperQualificationsIntro = marker("helper_intro", {0.5f, 1}, {0, -700}),
      .helperQualifyButton = marker("helper_qualify", {0.5f, 1}, {0, -900}),
      .helperReachPoints = marker("helper_points", {0.5f, 0}, {0, 520}),
      .helperTimer = marker("helper_timer", {0.5f, 1}, {0, -520}),
      .helperPlay = marker("helper_play", {0.5f, 0}, {0, 560}),
      .helperQualified = marker("helper_qualified", {0.5f, 0.5f}, {0, 0}),
      .helperQuarterFinals = marker("helper_quarter_finals", {0.5f, 0.5f}, {0, 100}),
      .rewardScreenShown = [&services] {
        // The search compares addresses, so it finds this one rewards state and not another of the
        // same kind. It succeeds wherever the state stands in the history, not just at its end.
        const auto& history = services.ui.History();
        return std::ranges::find(history, &services.states.tournamentRewards) != history.end();
      }});
  (void)tutorial;
}

// It is defined here because the header only declares TournamentTrophyIcon, and the unique_ptr
// needs the complete type to delete it.
TournamentScreens::~TournamentScreens() = default;

// The callbacks set up here capture references to the hub's parts and to the services, so both
// must outlive the nodes that hold the callbacks.
void TournamentScreens::AddHubTile(EventsHubParts& hub) {
  auto& services = services_;
  auto& tournaments = services.GetTournaments();
  auto& tile = hub.Tile(events::kTournamentsTile);
  auto& cup = widgets::Picture(tile.content, "cup", art::ui::trophy, widgets::Place::Centre({0, -6}, {110, 122}));
  // The box is 110 by 122, and keeping the aspect stops a cup of other proportions from being
  // stretched to fill it.
  cup.preserveAspect = true;
  tile.root.Add<events::TournamentsEventHubComponent>(
      events::TournamentsEventHubComponent::Parts{.tile = tile,
                                                  .tournaments = tournaments.System(),
                                                  .playerLevel = services.Profile().Stored().achievedLevel,
                                                  .localizer = services.Localizer(),
                                                  .languageChanged = services.Localization().languageChanged,
                                                  .trophies = *trophiesData_,
                                                  .cup = cup});
  tile.timerText.GetNode().Add<events::CountdownLabel>(
      events::CountdownLabel::Parts{.label = tile.timerText,
                                    .texts = services.TimeTexts(),
                                    .remaining = [&tournaments]() -> std::optional<std::chrono::seconds> {
                                      const auto left = tournaments.System().SecondsLeft();
                                      // A count of zero or less becomes no value, so the label is
                                      // never given a negative time: 90 gives 90 seconds, while 0
                                      // and -5 both give nothing.
                                      if (left <= 0) return std::nullopt;
                                      return std::chrono::seconds(left);
                                    }});
  // The hub tile and home's entry share this function, so both follow the same rules. The internet
  // setting and the connection are read at each click, which lets a connection lost after building
  // lead to a different result.
  auto open = [&services, &tournaments] {
    events::OpenTournaments(tournaments.Variables().tournamentsInternet.Value(), services.Reachability().hasInternet(),
                            services.states.tournament, services.states.noConnection);
  };
  tile.root.Add<widgets::ClickBinding>(tile.button.clicked.Subscribe(open));
  // The icon is kept in a member because the cabinet's painter below holds only a raw pointer to
  // it. Replacing or freeing it while the cabinet can still paint would leave that pointer
  // dangling.
  trophyIcon_ = std::make_unique<events::TournamentTrophyIcon>(
      events::TournamentTrophyIcon{*trophiesData_, services.Localizer(), art::ui::trophy});
  hub.Cabinet().painters.tournaments = [icon = trophyIcon_.get()](engine::Node& picture, engine::Label& name,
                                                                  const events::TrophyData& trophy) {
    icon->Paint(picture, name, trophy);
  };
  auto& entry = hub.TournamentsEntry();
  entry.node.Add<widgets::ClickBinding>(entry.control.clicked.Subscribe(open));
  // Home's step: once a tournament is open, the bubble points at the ways into it, until the
  // tournament screen's first stage has been seen.
  auto& home = hub.Home();
  // The bubble stands under the hub, clear of the tile it points at.
  auto& helperAt = widgets::Add(home.Layout().content, "tournaments_tutorial_at",
                                widgets::Place::At({0.5f, 1}, {0, -960}, {10, 10}));
  auto& prompt = hub.Prompt();
  home.Layout().content.Add<events::HomeTutorialStep>(events::HomeTutorialStep::Parts{
      .home = home,
      .ui = services.ui,
      .mainState = services.states.home,
      .shouldShow =
          [&services, &tournaments, &tile, &entry] {
            // It points at the tile, or at home's own entry when the hub is off: one of them shows.
            const bool shown = tile.root.ActiveInHierarchy() || entry.node.ActiveInHierarchy();
            // Each condition is checked anew on every call. With the tile visible, a connection
            // present and the state Unlocked, the step shows until tutorialUnlockedShown becomes
            // true; losing the connection makes the answer false without marking the step as seen.
            return shown && services.Reachability().hasInternet() &&
                   tournaments.System().TournamentState() == events::TournamentState::Unlocked &&
                   !tournaments.Variables().tutorial.Value().tutorialUnlockedShown;
          },
      .show = [&prompt, &tile, &entry,
               &helperAt] { prompt.Show("tournament_tutorial_1", helperAt, {tile.root, entry.node}); },
      .prompt = &prompt});
}

}  // namespace app
