/*
 * Builds the daily challenge's screen, dresses its tile in the events hub and starts its matches.
 * The constructor makes the controller first and hands it to the screen, whose play callback comes
 * back to Play. AttachTile is called separately, with the hub's parts, and its callbacks ask the
 * same controller and Unlocked. Play sets the match up, starts it and tells the game manager which
 * state to return to.
 */
#include "app/daily_challenge.hpp"

#include <fmt/format.h>

#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/buttons.hpp"
#include "widgets/type.hpp"

namespace app {
namespace {
// Under the popups and the top bar, as the shop is.
constexpr int kScreenOrder = -1;

// The tile's face: the padlock and level until the challenge opens, then today's cups.
class UI_DailyChallengeTile : public foundation::UIBehaviour_Component {
 public:
  // The values come as callbacks because the level, cups and lock can change between two showings
  // of the tile.
  UI_DailyChallengeTile(events::EventTile& tile, std::function<int()> unlockLevel, std::function<int()> todaysCups,
                        std::function<bool()> unlocked)
      : tile_(tile),
        unlockLevel_(std::move(unlockLevel)),
        todaysCups_(std::move(todaysCups)),
        unlocked_(std::move(unlocked)) {}

  void SetCupsLabel(engine::Label& label) { cups_ = &label; }
  // Reads everything anew each time the tile is activated. With two cups won in an open challenge
  // the label says 2/3 and the indicator shows; at 3/3, or while locked, the indicator is off.
  void Activated() override {
    UIBehaviour_Component::Activated();
    const bool open = unlocked_();
    events::ShowEventTileLock(tile_, open, unlockLevel_());
    const int cups = todaysCups_();
    // The label is set only after the component has been added, so an activation before that finds
    // none.
    if (cups_) cups_->SetText(fmt::format("{}/3", cups));
    tile_.indicator.SetActive(open && cups < 3);
  }

 private:
  events::EventTile& tile_;
  std::function<int()> unlockLevel_;
  std::function<int()> todaysCups_;
  std::function<bool()> unlocked_;
  engine::Label* cups_ = nullptr;
};
}  // namespace

// The screen's callbacks and the controller it is given belong to this object, which therefore has
// to stay at its address while the screen is in use.
DailyChallengeScreens::DailyChallengeScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                                             ProgressScreens& progress, GameScreen& game)
    : services_(services),
      progress_(progress),
      game_(game),
      controller_(services.DailyChallenge(), services.WallClock()) {
  auto& profile = services.Profile();
  screen_ = &events::BuildChallengePopup(
      kit, canvas, services.ui, services.states.dailyChallenge, services.states.dailyChallengeWon,
      {.controller = controller_,
       .profileHandler = profile.Handler(),
       .resourcesPanel = progress.TopPanel(),
       .audio = services.Audio(),
       .rewardedAds = services.GetAds().system.rewardedAds,
       .dispatcher = services.dispatcher,
       .coins = profile.GetInventory().Coins(),
       .shopState = services.states.shop,
       .homeState = services.states.home,
       .play = [this](events::CalendarDay, int step) { Play(step); },
       .localizer = &services.Localizer(),
       .random = &services.GetEngine().GetRandom(),
       .rightToLeft = [&services] { return services.Localization().RightToLeft(); }});
  screen_->GetNode().SetSortingOrder(kScreenOrder);
  // The win is felt as well as seen.
  onWin_ = screen_->OnWin.Subscribe([&services] { services.Haptic().HeavyImpact(); });
}

// The level itself counts as reached: with an unlock level of 5, level 4 is still locked and 5 is
// open. Switching the challenge off locks it at any level.
bool DailyChallengeScreens::Unlocked() const {
  auto& variables = services_.DailyChallenge();
  return variables.enabled.Value() &&
         services_.Profile().Stored().achievedLevel.Value() >= variables.unlockLevel.Value();
}

void DailyChallengeScreens::AttachTile(widgets::Kit& kit, EventsHubParts& hub) {
  auto& services = services_;
  auto& tile = hub.Tile(events::kDailyChallengeTile);
  // The component and the callbacks below keep a reference to the hub's own tile, which stays in
  // place in the hub's map.
  auto& face = tile.root.Add<UI_DailyChallengeTile>(
      tile, [&services] { return services.DailyChallenge().unlockLevel.Value(); },
      [this] { return events::Cups(controller_.GetDailyChallengeProgressForDate(controller_.Today())); },
      [this] { return Unlocked(); });
  auto& cups = widgets::Add(tile.content, "cups", widgets::Place::At({0.5f, 0}, {0, 22}, {200, 48}));
  widgets::Picture(cups, "cup", art::events::cup_gold, widgets::Place::At({0, 0.5f}, {30, 0}, {40, 44})).raycastTarget =
      false;
  face.SetCupsLabel(widgets::Literal(kit, cups, "count", "0/3", widgets::Place::Centre({20, 0}, {120, 48}),
                                     {.type = widgets::Type::Heading, .lip = widgets::palette::kInk}));
  // The lock is checked at the tap, not taken from the tile's face, which is refreshed only on
  // activation. A locked tile answers with a sound alone.
  tile.root.Add<widgets::ClickBinding>(tile.button.clicked.Subscribe([this, &services] {
    if (Unlocked()) {
      services.states.dailyChallenge.Activate();
    } else {
      services.Audio().PlayLocked();
    }
  }));
  auto& prompt = hub.Prompt();
  auto& home = hub.Home();
  // The step shows only while the challenge is unlocked and its stored flag is unset, so a player
  // still below the level gets it later.
  tile.root.Add<events::HomeTutorialStep>(events::HomeTutorialStep::Parts{
      .home = home,
      .ui = services.ui,
      .mainState = services.states.home,
      .shouldShow = [this, &services] { return Unlocked() && !services.DailyChallenge().tutorialShown.Value(); },
      .show =
          [&services, &prompt, &tile] {
            // Stored before the bubble opens, so leaving it early does not bring it back.
            services.DailyChallenge().tutorialShown.SetValue(true);
            prompt.Show("daily_challenge_tutorial", tile.root, {engine::Handle<engine::Node>(tile.root)});
          },
      .target = engine::Handle<engine::Node>(tile.root),
      .prompt = &prompt});
}

// The order matters: the match is prepared, then given its AI level, then started, and last the
// manager learns the ways back.
void DailyChallengeScreens::Play(int step) {
  auto& settings = game_.Settings();
  const auto mode = settings.HasCurrentMode() ? settings.CurrentMode().Mode() : rules::EMode::Draw;
  settings.PrepareMatch(mode, false, false, false, std::nullopt);
  // Set before the match starts, so that the step's opponent is in place from its beginning.
  settings.ForcedAiLevel = controller_.AiLevelOfStep(step);
  game_.PlayEventMatch({&services_.states.dailyChallenge, &services_.states.dailyChallengeWon});
  // A win returns to the won state and a quit to the plain one. The same two states were given to
  // the event match above.
  progress_.Manager().FireJigsawLevel({.stateToReturnAfterWon = &services_.states.dailyChallengeWon,
                                       .stateToReturnAfterQuit = &services_.states.dailyChallenge});
}

}  // namespace app
