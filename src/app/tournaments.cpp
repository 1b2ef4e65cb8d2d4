#include "app/tournaments.hpp"

#include "app/ads.hpp"
#include "app/services.hpp"
#include "art/sprites.hpp"
#include "events/tournaments/tournament_rewards.hpp"
#include "events/tournaments/tournament_screen.hpp"
#include "events/tournaments/tournament_tutorial.hpp"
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
// Right of the title, across from the lucky spin.
constexpr glm::vec2 kHomeButtonAt{400, -500};
constexpr glm::vec2 kTop{0.5f, 1};
// The tutorial's fader over everything, and its bubble over the fader.
constexpr int kHighlightOrder = 20000;
constexpr int kHelperOrder = 20010;
}  // namespace

Tournaments::Tournaments(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                         const platform::WallClock& clock, const foundation::IntVariable& playerLevel,
                         events::TrophiesSystem& trophies)
    : variables_(registry, remote),
      system_(variables_, clock, playerLevel, &trophies),
      helper_(system_, variables_.tournamentActive) {}

void Tournaments::Start(foundation::TimeUpdater& timeUpdater) {
  system_.Update();
  timeUpdater_ = &timeUpdater;
  timeUpdater.Subscribe(*this);
}

Tournaments::~Tournaments() {
  if (timeUpdater_) timeUpdater_->Unsubscribe(*this);
}

profile::LevelUpFeature Tournaments::LevelUpFeature() {
  return {.active = &variables_.tournamentActive,
          .unlockLevel = &variables_.unlockLevel,
          .showIndicator = &variables_.showIndicator};
}

void AddSummaryTournaments(Services& services, hud::SummaryFeatures& features) {
  auto& tournaments = services.GetTournaments();
  features.tournaments = &tournaments.Helper();
  features.tournamentsState = &services.states.tournament;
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
  trophiesData_ = std::make_unique<events::TournamentsTrophiesData>(
      events::TournamentsTrophiesData::Pictures{{"tournament_sunrise", &art::tournaments::cup_sunrise},
                                                {"tournament_harbour", &art::tournaments::cup_harbour},
                                                {"tournament_garden", &art::tournaments::cup_garden},
                                                {"tournament_summit", &art::tournaments::cup_summit}},
      events::TournamentsTrophiesData::Pictures{{"tournament_sunrise", &art::tournaments::cup_sunrise_lost},
                                                {"tournament_harbour", &art::tournaments::cup_harbour_lost},
                                                {"tournament_garden", &art::tournaments::cup_garden_lost},
                                                {"tournament_summit", &art::tournaments::cup_summit_lost}});
  logic_ = std::make_unique<events::DominoesTournamentsLogic>(
      &services.GetAds().interstitials,
      [play = std::move(play)](rules::EMode mode, bool, bool) { play(mode); },
      std::array{rules::EMode::Draw, rules::EMode::Block, rules::EMode::AllFives}, tournaments.Variables().mode);
  entry_ = std::make_unique<events::TournamentsEntry>(tournaments.System(), profile.GetInventory().Coins(),
                                                      [&services] { return services.Reachability().hasInternet(); });
  auto& screen = events::BuildTournamentScreen(kit, canvas,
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
                                                .localizer = services.Localizer(),
                                                .timeTexts = &services.TimeTexts(),
                                                .audio = services.Audio(),
                                                .rightToLeft = [&services] { return services.Localization().RightToLeft(); },
                                                .play = [logic = logic_.get()] { logic->StartGame(); }});
  screen.GetNode().SetSortingOrder(kScreenOrder);
  auto& rewards = events::BuildTournamentRewardsPopup(kit, canvas, services.ui,
                                                      {.tournaments = tournaments.System(),
                                                       .profileHandler = profile.Handler(),
                                                       .topPanel = topPanel,
                                                       .audio = services.Audio(),
                                                       .state = states.tournamentRewards,
                                                       .mainState = states.home});
  rewards.GetNode().SetSortingOrder(kPopupOrder);
  const auto& layout = rewards.Layout();
  AddDoubleCollect(services.GetAds(), {.panel = layout.rewardsPanel,
                                       .doubled = layout.doubled,
                                       .collect = layout.collect,
                                       .bottom = 20,
                                       .collectDoubled = [&rewards] { rewards.CollectRewards(true); }});
  events::BuildTournamentFinalRewardsPopup(kit, canvas, services.ui, states.tournamentFinalRewards,
                                           tournaments.System(), profile.Handler())
      .GetNode()
      .SetSortingOrder(kPopupOrder);
  BuildTutorial(kit, canvas, screen, rewards);
}

// The screen's tutorial speaks through a bubble and a highlight of its own, over the screen.
void TournamentScreens::BuildTutorial(widgets::Kit& kit, engine::Node& canvas, events::UI_TournamentScreen& screen,
                                      events::UI_TournamentsRewards& rewards) {
  auto& services = services_;
  auto& engine = services.GetEngine();
  auto& highlighter =
      canvas.AddChild("tournament_highlight").Add<foundation::TutorialHighlighter>(highlight_, engine.Textures(),
                                                                                  kHighlightOrder);
  subscriptions_ += deactivateHighlight_.Subscribe([&highlighter] { highlighter.Clear(); });
  auto& content = screen.Layout().content;
  shell::BuildTutorialHelper(kit, content, engine.GetRandom(), helperEvents_).GetNode().SetSortingOrder(kHelperOrder);
  using widgets::Place;
  auto fader = [&](const char* name) -> engine::Image& {
    auto& image = widgets::Fill(engine.Textures(), content, name, engine::Color{0, 0, 0, 0});
    image.raycastTarget = false;
    return image;
  };
  auto marker = [&](const char* name, glm::vec2 anchor, glm::vec2 at) -> engine::Node& {
    return widgets::Add(content, name, Place::At(anchor, at, {10, 10}));
  };
  const auto& layout = screen.Layout();
  auto& tournaments = services.GetTournaments();
  auto& tutorial = layout.root.Add<events::UI_TournamentTutorialTournamentScreen>(events::TournamentTutorialParts{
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
      .rewardScreen = rewards});
  (void)tutorial;
}

TournamentScreens::~TournamentScreens() = default;

void TournamentScreens::AddHomeButton(widgets::Kit& kit, const shell::HomeLayout& home) {
  auto& services = services_;
  auto& tournaments = services.GetTournaments();
  auto& root = widgets::Add(home.content, "tournaments_feature", widgets::Place::At(kTop, kHomeButtonAt, {200, 160}));
  widgets::MakeRoundButton(kit, root,
                           {.name = "tournaments",
                            .color = widgets::ButtonColor::Orange,
                            .place = widgets::Place::At(kTop, {0, 0}, {140, 140}),
                            .icon = art::ui::trophy,
                            .onClick =
                                [&services, &tournaments] {
                                  // The tournaments need a connection, as their remote switch says.
                                  const bool needsNet = tournaments.Variables().tournamentsInternet.Value();
                                  if (needsNet && !services.Reachability().hasInternet()) {
                                    services.states.noConnection.Activate();
                                  } else {
                                    services.states.tournament.Activate();
                                  }
                                }});
  widgets::Text(kit, root, "caption", "tournaments", widgets::Place::At({0.5f, 0}, {0, 0}, {200, 50}),
                {.type = widgets::Type::Heading, .lip = widgets::palette::kInk});
  auto shown = [&tournaments, &root] {
    const auto state = tournaments.System().TournamentState();
    root.SetActive(tournaments.Variables().tournamentActive.Value() && state != events::TournamentState::Locked &&
                   state != events::TournamentState::None);
  };
  shown();
  root.Add<widgets::ClickBinding>(tournaments.System().OnTournamentDataChanged.Subscribe(shown));
}

}  // namespace app
