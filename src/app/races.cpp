#include "app/races.hpp"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/ads.hpp"
#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/frame_loop.hpp"
#include "events/races/cups.hpp"
#include "events/races/race_entry.hpp"
#include "events/races/race_popup.hpp"
#include "events/races/race_screen.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/type.hpp"

namespace app {
namespace {
constexpr const char* kSource = "game";
constexpr const char* kTicketSource = "start_epic_race";
// The race screen under the shell's popups; its popup over them, under the level-up popup and the
// top bar that its rewards fly to.
constexpr int kScreenOrder = 12;
constexpr int kPopupOrder = 33;
// The clock moves the race on twice a second: its countdowns show whole seconds.
constexpr float kTickSeconds = 0.5f;
constexpr auto kPopupPoll = std::chrono::milliseconds(100);

// Moves the race on with the wall clock while the app runs.
class RaceTicker : public engine::Component {
 public:
  RaceTicker(events::EpicRacesSystem& race, std::function<void()> ticked) : race_(race), ticked_(std::move(ticked)) {}
  void Update(float deltaSeconds) override {
    sinceTick_ += deltaSeconds;
    if (sinceTick_ < kTickSeconds) return;
    sinceTick_ = 0;
    race_.Update();
    ticked_();
  }

 private:
  events::EpicRacesSystem& race_;
  std::function<void()> ticked_;
  float sinceTick_ = kTickSeconds;
};

// The names the race draws its four opponents from; too few, or none readable, and the built-in
// ones stand in, with a log line.
std::vector<std::string> OpponentNames() {
  const std::vector<std::string> builtIn{"Amara", "Chidi", "Kwame", "Zanele"};
  std::ifstream file(engine::AssetFolder() + "data/opponents.json");
  try {
    auto names = nlohmann::json::parse(file).at("names").get<std::vector<std::string>>();
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    if (names.size() >= builtIn.size()) return names;
    engine::log::Error("EpicRace", "The opponents' names hold {} names; the built-in ones are used", names.size());
  } catch (const std::exception& error) {
    engine::log::Error("EpicRace", "The opponents' names are unreadable: {}", error.what());
  }
  return builtIn;
}

// Four different names and portraits, drawn from the race's seed.
std::vector<events::PlayerInfo> DrawOpponents(const std::vector<std::string>& names, uint32_t seed) {
  engine::Random random(seed);
  std::vector<int> order(names.size());
  for (int i = 0; i < int(order.size()); ++i) order[i] = i;
  random.Shuffle(order);
  std::vector<int> photos{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  random.Shuffle(photos);
  std::vector<events::PlayerInfo> players;
  for (int i = 0; i < 4; ++i) {
    players.push_back({names[size_t(order[size_t(i) % order.size()])], std::to_string(photos[size_t(i)])});
  }
  return players;
}
}  // namespace

// The summary's view of the race: switched on, unlocked, with players, and fed by the match's points.
class EpicRaces::RaceSummary : public hud::SummaryEpicRace {
 public:
  RaceSummary(events::EpicRacesSystem& race, Services& services) : race_(race), services_(services) {}
  bool IsRunning() const override {
    return race_.IsActive() && race_.IsUnlocked() && !race_.Data().playersScores.empty();
  }
  bool InProgress() const override { return race_.InProgress(); }
  bool ScreenOpened() const override { return race_.Data().epicRaceScreenOpened; }
  foundation::EpicRaceReward Divisors() const override { return services_.Records().epicRaceReward.Value(); }
  void IncrementPlayerScore(int nodes) override { race_.IncrementPlayerScore(0, nodes, kSource, false); }

 private:
  events::EpicRacesSystem& race_;
  Services& services_;
};

EpicRaces::EpicRaces(widgets::Kit& kit, Services& services, engine::Node& canvas,
                     profile::UI_ResourcesTopPanel& topPanel, foundation::SimpleEvent& incrementScore)
    : kit_(kit), services_(services) {
  auto& variables = services.EpicRace();
  auto& profile = services.Profile();
  auto names = OpponentNames();
  system_ = std::make_unique<events::EpicRacesSystem>(events::EpicRacesSystem::Parts{
      .variables = variables,
      .trophies = services.Trophies(),
      .clock = services.WallClock(),
      .level = [&profile] { return profile.Handler().Level(); },
      .opponents = [names](uint32_t seed) { return DrawOpponents(names, seed); },
      .newSeed = [&services] { return uint32_t(services.GetEngine().GetRandom().Range(1, 1 << 30)); }});
  shouldIncrement_ = std::make_unique<events::EpicRaceShouldIncrementScoreCondition>(*system_);
  summary_ = std::make_unique<RaceSummary>(*system_, services);
  // A won match is one node more, while the player races.
  subscriptions_ += incrementScore.Subscribe([this] {
    if (shouldIncrement_->IsValid()) system_->IncrementPlayerScore(0, 1, kSource, false);
  });
  // A won race unlocks a theme, in the frame that queues its popup.
  subscriptions_ += system_->popupQueued.Subscribe([this, &services](const events::EpicRacePopupData& popup) {
    if (auto id = services.Collections().EpicRaces().OnEpicRacePopup(popup, system_->Data().raceNumber)) {
      engine::log::Info("EpicRace", "The race won {}", *id);
    }
  });
  BuildTicker(canvas);
  screen_ = &events::BuildEpicRaceScreen(
      kit, canvas, services.ui, services.states.epicRace,
      {.race = *system_,
       .variables = variables,
       .localizer = services.Localizer(),
       .timeTexts = services.TimeTexts(),
       .audio = services.Audio(),
       .tutorialState = services.states.epicRaceTutorial,
       .playerPhoto = [&profile]() -> const engine::SpriteFrame& { return profile.Photo().Sprite(); },
       .play = [&services] { services.nextMatchEvent.Invoke(); },
       .back = [&services] { services.ui.OnBack_Screen(); },
       .openTrophies =
           [&services] {
             services.Trophies().TrophyType().SetValue(events::kEpicRaceTrophies);
             services.states.trophies.Activate();
           },
       .rightToLeft = [&services] { return services.Localization().RightToLeft(); }});
  screen_->GetNode().SetSortingOrder(kScreenOrder);
  popup_ = &events::BuildEpicRacePopup(kit, canvas, services.ui, services.states.epicRacePopup,
                                       {.race = *system_,
                                        .profileHandler = profile.Handler(),
                                        .resourcesPanel = topPanel,
                                        .audio = services.Audio(),
                                        .localizer = services.Localizer(),
                                        .zentrove = services.zentrove});
  popup_->GetNode().SetSortingOrder(kPopupOrder);
  const auto& layout = popup_->Layout();
  AddDoubleCollect(services.GetAds(), {.panel = layout.rewardsPanel,
                                       .doubled = layout.doubled.node,
                                       .collect = layout.claim.node,
                                       .bottom = events::kEpicRaceClaimBottom,
                                       .collectDoubled = [popup = popup_] { popup->CollectRewards(true); },
                                       .under = events::kEpicRaceClaimUnderDoubled});
}

EpicRaces::~EpicRaces() = default;

hud::SummaryEpicRace& EpicRaces::Summary() { return *summary_; }

// An owed popup waits for the tokens to stop; the clock looks again at every tick.
void EpicRaces::BuildTicker(engine::Node& canvas) {
  canvas.AddChild("epic_race_clock").Add<RaceTicker>(*system_, [this] {
    if (screen_) ShowOwedPopup();
  });
}

hud::SummaryIndicator EpicRaces::Indicator() {
  return {&services_.EpicRace().showIndicator, [this] { return system_->IsActive(); }};
}

profile::LevelUpFeature EpicRaceLevelUp(Services& services) {
  auto& variables = services.EpicRace();
  return {&variables.active, &variables.unlockLevel, &variables.showIndicator};
}

events::PlayButtonRules EpicRaces::PlayRules() const {
  auto& variables = services_.EpicRace();
  return {.racesPlayed = variables.racesPlayed.Value(),
          .screenOpened = system_->Data().epicRaceScreenOpened,
          .adRequired = variables.adRequired.Value(),
          .ticketCost = variables.ticketsCost.Value(),
          .tickets = services_.Profile().GetInventory().RaceTickets().Value()};
}

void EpicRaces::Play() {
  auto& services = services_;
  // Below the unlock level, and while the race rests, the entry only shows what is coming.
  if (!system_->IsUnlocked() || !(system_->InProgress() || system_->State() == events::EpicRaceState::Ended)) return;
  services.EpicRace().showIndicator.SetValue(false);
  // A race that is over and was never entered costs nothing to look at.
  if (!system_->InProgress() && !system_->Data().epicRaceScreenOpened) return OpenRace();
  const auto rules = PlayRules();
  const auto press =
      events::DecidePlayPress(rules, int(system_->Data().players.size()), services.Reachability().hasInternet());
  events::CarryOutPlayPress(press, rules.Cost(),
                            {.rewarded = services.GetAds().rewarded,
                             .spendTickets =
                                 [&services](int cost) {
                                   return services.Profile().GetInventory().RaceTickets().TrySpend(
                                       cost, std::string(kTicketSource));
                                 },
                             .open = [this] { OpenRace(); },
                             .openShop = [&services] { services.states.shop.Activate(); },
                             .noInternet =
                                 [&services] {
                                   // Only a popup of the race's own gives way to the no-internet popup.
                                   if (services.ui.CurrentState() == &services.states.epicRacePopup)
                                     services.ui.OnBack();
                                   services.states.noConnection.Activate();
                                 }});
}

void EpicRaces::OpenRace() {
  system_->MarkScreenOpened();
  services_.Trophies().TrophyType().SetValue(events::kEpicRaceTrophies);
  services_.analytics.LogEvent("epic_race_screen_open", "from", std::string("home"));
  services_.states.epicRace.Activate();
}

void EpicRaces::ShowOwedPopup() {
  auto* current = services_.ui.CurrentState();
  if (!system_->NextPopup() || !screen_->TokensSettled()) return;
  // Laps are shown on the race screen, after the token's run; a race's end also greets the player
  // on home, once home's own popups have had their turn.
  const bool onHome = current == &services_.states.home && home_ && !home_->IsBusy() && MayGreetOnHome();
  if (current != &services_.states.epicRace && !onHome) return;
  services_.states.epicRacePopup.Activate();
}

// A race's end, owed, may open on home once the race has been introduced there, while it is on.
bool EpicRaces::MayGreetOnHome() const {
  const auto owed = system_->NextPopup();
  return owed && owed->state != events::EpicRacePopupState::LapRewards && system_->IsActive() &&
         services_.EpicRace().mainTutorial.Value();
}

// In home's order of popups: the race's end opens over home and the later checks wait for it.
engine::Task<bool> EpicRaces::GreetOnHome(EpicRaces* self, engine::CancellationToken token) {
  auto& services = self->services_;
  if (!self->MayGreetOnHome() || !self->screen_->TokensSettled() ||
      services.ui.CurrentState() != &services.states.home) {
    co_return true;
  }
  services.states.epicRacePopup.Activate();
  const auto open = [&services] {
    const auto& history = services.ui.History();
    return std::ranges::find(history, &services.states.epicRacePopup) != history.end();
  };
  while (open()) co_await engine::Delay(kPopupPoll, token);
  co_return true;
}

void EpicRaces::AddToHub(EventsHubParts& hub) {
  auto& services = services_;
  auto& variables = services.EpicRace();
  auto& tile = hub.Tile(events::kEpicRaceTile);
  events::AddEpicRaceHubTile(kit_, {.tile = tile,
                                    .race = *system_,
                                    .variables = variables,
                                    .localizer = services.Localizer(),
                                    .timeTexts = services.TimeTexts(),
                                    .languageChanged = &services.Localization().languageChanged,
                                    .rules = [this] { return PlayRules(); },
                                    .press = [this] { Play(); }});
  AddTutorials(hub, tile);
  home_ = &hub.Home();
  home_->awaitableTriggers.triggers.push_back([this] { return GreetOnHome(this, popup_->LifetimeToken()); });
  hub.Cabinet().painters.epicRaces = [this](engine::Node& picture, engine::Label& name,
                                            const events::TrophyData& trophy) { PaintCup(picture, name, trophy); };
}

// The main step once the race opens; the last one, online, once the main step has been shown.
void EpicRaces::AddTutorials(EventsHubParts& hub, events::EventTile& tile) {
  auto& services = services_;
  auto& variables = services.EpicRace();
  auto& prompt = hub.Prompt();
  auto target = engine::Handle<engine::Node>(tile.root);
  // The bubble stands above the tile, so the tile stays in sight and in reach under it.
  auto& helperAt = widgets::Add(tile.root, "tutorial_at", widgets::Place::At({0.5f, 1}, {0, 330}, {10, 10}));
  const auto opened = [this, &variables] { return variables.active.Value() && system_->IsUnlocked(); };
  auto& home = hub.Home();
  auto& content = home.Layout().content;
  auto& main = content.Add<events::HomeTutorialStep>(events::HomeTutorialStep::Parts{
      .home = home,
      .ui = services.ui,
      .mainState = services.states.home,
      .shouldShow = [opened, &variables] { return opened() && !variables.mainTutorial.Value(); },
      .show =
          [&prompt, &variables, &helperAt, target] {
            variables.mainTutorial.SetValue(true);
            prompt.Show("tutorial_unlocked_epicraces", helperAt, {target});
          },
      .target = target,
      .prompt = &prompt});
  auto& last = content.Add<events::HomeTutorialStep>(events::HomeTutorialStep::Parts{
      .home = home,
      .ui = services.ui,
      .mainState = services.states.home,
      .shouldShow =
          [opened, &variables, &services] {
            return opened() && variables.mainTutorial.Value() && !variables.lastStepTutorial.Value() &&
                   services.Reachability().hasInternet();
          },
      .show =
          [&prompt, &variables, &helperAt, target] {
            variables.lastStepTutorial.SetValue(true);
            prompt.Show("tutorial_unlocked_epicraces_last_step", helperAt, {target});
          },
      .target = target,
      .prompt = &prompt});
  // A level gained on home, or the network back, is a new moment for either step.
  subscriptions_ += services.Profile().Stored().achievedLevel.Subscribe([&main, &last] {
    main.Recheck();
    last.Recheck();
  });
  subscriptions_ += services.Reachability().onInternetConnectionChanged.Subscribe([&last](bool) { last.Recheck(); });
}

// A race's cup by its number and place; places from the fourth show a medal with their number.
void EpicRaces::PaintCup(engine::Node& picture, engine::Label& name, const events::TrophyData& trophy) {
  const auto& custom = trophy.trophyCustomData;
  const bool upcoming = trophy.trophy == events::EpicRacesSystem::kUpcomingTrophy;
  const auto tint = upcoming || custom.rank > 3 ? engine::Color::Hex(0x8f9aa6) : engine::Color::White();
  if (custom.rank > 2 && !upcoming) {
    widgets::Picture(picture, "medal", events::CupsHandler::Medal(), widgets::Place::Centre({0, 0}, {160, 180}), tint);
    widgets::Literal(kit_, picture, "place", std::to_string(custom.rank + 1),
                     widgets::Place::Centre({0, 22}, {100, 90}),
                     {.type = widgets::Type::Large, .color = widgets::palette::kInk});
  } else if (const auto* cup = events::CupsHandler::GetCupSprite(custom.raceNumber, custom.rank + 1)) {
    widgets::Picture(picture, "cup", *cup, widgets::Place::Centre({0, 0}, {160, 192}), tint);
  }
  const bool current = trophy.trophy == events::EpicRacesSystem::kCurrentTrophy;
  // A race still to run has no place yet: the running one is named, the next one is to come.
  const std::string key = upcoming  ? "epic_race_soon"
                          : current ? "epic_race_title"
                                    : fmt::format("rank_name_{}", custom.rank + 1);
  services_.Localizer().Localize(key, name);
}

}  // namespace app
