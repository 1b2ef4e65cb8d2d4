/*
 * Builds the screens around a player's progress on one canvas: the top bar, level-up, free coins,
 * lucky spin, the win sequence, the review popups and the races. The constructor makes the top
 * panel first, since the level-up popup and several later features are handed it. The win screens
 * lead into the game manager, and the review prompt into its popups through a service on the bus.
 */
#include "app/progress_screens.hpp"

#include "app/jigsaw.hpp"
#include "app/leagues.hpp"
#include "app/tournaments.hpp"
#include "hud/win/win_fireworks.hpp"

#include "hud/win/win_animation.hpp"
#include "hud/win/win_layout.hpp"
#include "platform/desktop/event_review_prompt.hpp"
#include "profile/ui/level_up_popup.hpp"
#include "shell/review/review_popups.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"

namespace app {
namespace {
// Over the match's screens; the top bar over every popup, since rewards fly to it from them.
constexpr int kWinOrder = 25;
// Orders rise from win 25 through review 35 and level-up 40 to the top bar 50, so a level-up
// covers a review popup that is open at the same time.
constexpr int kReviewOrder = 35;
constexpr int kLevelUpOrder = 40;
constexpr int kTopBarOrder = 50;
// Where the level-up popup has its collect buttons.
constexpr float kLevelUpCollectBottom = 20;
constexpr float kLevelUpCollectUnder = 200;

// The features that a level opens, for the level-up popup's banner.
profile::LevelUpUnlocks LevelUpUnlocks(Services& services) {
  // The leagues give the starting value; the race and collectibles entries are then set on it.
  auto unlocks = services.GetLeagues().LevelUpUnlocks();
  unlocks.epicRace = EpicRaceLevelUp(services);
  unlocks.collectibles = CollectiblesLevelUp(services);
  return unlocks;
}
}  // namespace

ProgressScreens::ProgressScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                                 Interstitial showInterstitial)
    : services_(services) {
  auto& profile = services.Profile();
  auto& bar = widgets::Add(canvas, "top_bar", widgets::Place::Fill());
  bar.SetSortingOrder(kTopBarOrder);
  topPanel_ = &profile::BuildResourcesTopPanel(
      kit, bar, profile.GetInventory(),
      {&art::ui::coin, &art::ui::xp_star, &art::rewards::lucky_draw, &art::rewards::change_domino,
       &art::rewards::redraw_dominoes, &art::rewards::remove_domino, &art::rewards::hints, &art::rewards::show_dominoes,
       &art::rewards::lucky_spin});
  auto& levelUp = profile::BuildLevelUpPopup(kit, canvas, services.ui, services.states.levelUp,
                                             {.profileHandler = profile.Handler(),
                                              .resourcesPanel = *topPanel_,
                                              .audioController = services.Audio(),
                                              .localizer = &services.Localizer(),
                                              .unlocks = LevelUpUnlocks(services)});
  levelUp.GetNode().SetSortingOrder(kLevelUpOrder);
  AddLevelUpTournaments(services, levelUp);
  const auto& layout = levelUp.Layout();
  // The card has no room under the doubled collect: the collect stands clear below it.
  AddDoubleCollect(services.GetAds(), {.panel = layout.rewardsPanel,
                                       .doubled = layout.collectDouble,
                                       .collect = layout.collect.GetNode(),
                                       .bottom = kLevelUpCollectBottom,
                                       .collectDoubled = [&levelUp] { levelUp.CollectRewards(true); },
                                       .under = kLevelUpCollectUnder});
  freeCoins_ = std::make_unique<FreeCoins>(kit, services, canvas, *topPanel_);
  luckySpin_ = std::make_unique<LuckySpinScreens>(kit, services, canvas, *topPanel_);
  BuildWin(kit, canvas, std::move(showInterstitial));
  BuildReview(kit, canvas);
  // The races get the same epicRaceIncrementScore_ member that BuildWin hands to the game manager,
  // so a change to one argument must be made to the other.
  races_ = std::make_unique<EpicRaces>(kit, services, canvas, *topPanel_, epicRaceIncrementScore_);
}

// The win comes as an overlay, whose first part takes the interstitial callback, and a screen,
// whose second part takes the button. Both parts are given globalInputBlocked, and both roots
// share one sorting order.
void ProgressScreens::BuildWin(widgets::Kit& kit, engine::Node& canvas, Interstitial showInterstitial) {
  auto& services = services_;
  auto overlay = hud::BuildWinOverlay(kit, canvas);
  overlay.root.SetSortingOrder(kWinOrder);
  auto& firstPart = overlay.root.Add<hud::UI_WinAnimationFirstPart>(std::move(showInterstitial), services.states.win,
                                                                    overlay.content, services.globalInputBlocked);
  auto screen = hud::BuildWinScreen(kit, canvas);
  screen.root.SetSortingOrder(kWinOrder);
  screen.root.Add<hud::UI_WinAnimationSecondPart>(screen.content, screen.button, services.globalInputBlocked);
  hud::AddWinFireworks(screen.content, services.Audio(), services.Haptic(), services.GetEngine().GetRandom());
  winScreen_ = &screen.root;
  // Ties the screen to the win state, with a fade; the overlay is given that state through its
  // first part instead.
  screen.root.Add<foundation::UIBehaviour>(
      services.ui, std::vector<const foundation::UIStateBase*>{&services.states.win}, foundation::FadeTransition(0.3f));
  manager_ =
      std::make_unique<shell::GameManager>(shell::GameManager::Parts{.mainState = services.states.home,
                                                                     .gameState = services.states.game,
                                                                     .winAnimation = firstPart,
                                                                     .epicRaceIncrementScore = epicRaceIncrementScore_,
                                                                     .currentLevel = services.Match().levelsPlayed});
  // The handler holds this, so the object must stay at its address for as long as the button can
  // be clicked. manager_ is made above, before a click can reach it.
  screen.button.Add<widgets::ClickBinding>(screen.leave.clicked.Subscribe([this] { manager_->Quit(); }));
}

void ProgressScreens::BuildReview(widgets::Kit& kit, engine::Node& canvas) {
  auto& services = services_;
  auto& match = services.Match();
  auto prompt = std::make_unique<platform::EventReviewPrompt>();
  // Taken before prompt is moved into the service. Moving a unique_ptr leaves the object where it
  // is, so the reference holds while the service keeps the prompt.
  auto& requests = prompt->requested;
  // Copies the pointer reviewMoment_, not the function behind it, so a function set there later is
  // still seen; while it is empty the answer is no. With a minimum of 3 wins, 2 give false and 3
  // can give true.
  auto goodMoment = [moment = reviewMoment_, &services] {
    return *moment && (*moment)() &&
           services.Profile().Handler().GamesWon() >= services.Match().reviewMinGamesWon.Value();
  };
  // Made before the popups, whose rated callback refers to it, so it must live as long as they can
  // be used.
  auto& service = services.bus.AddSystem<shell::AppReviewService>(
      std::move(prompt), services.WallClock(),
      shell::AppReviewService::Stored{match.reviewRated, match.reviewLastAsked},
      shell::AppReviewService::Rules{.intervalDays = match.reviewIntervalDays, .goodMoment = goodMoment});
  auto& popups = widgets::Add(canvas, "review_popups", widgets::Place::Fill());
  popups.SetSortingOrder(kReviewOrder);
  auto& popup = shell::BuildReviewPopups(kit, popups,
                                         {.ui = services.ui,
                                          .reviewState = services.states.review,
                                          .feedbackState = services.states.reviewFeedback,
                                          .rated = [&service](int stars) { service.Rated(stars); },
                                          .starSound = [&services] { services.Audio().PlayRewardEffect(); }});
  // A request from the prompt activates the review state that the popup was built with; the
  // subscription is kept on the popup's node.
  popup.GetNode().Add<widgets::ClickBinding>(requests.Subscribe([&services] { services.states.review.Activate(); }));
}

}  // namespace app
