#include "app/daily_challenge.hpp"

namespace app {
namespace {
// Under the popups and the top bar, as the shop is.
constexpr int kScreenOrder = -1;
}  // namespace

DailyChallengeScreens::DailyChallengeScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                                             ProgressScreens& progress, GameScreen& game)
    : services_(services),
      progress_(progress),
      game_(game),
      controller_(services.DailyChallenge(), services.WallClock()) {
  auto& profile = services.Profile();
  screen_ = &events::BuildChallengePopup(kit, canvas, services.ui, services.states.dailyChallenge,
                                         services.states.dailyChallengeWon,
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
                                          .localizer = &services.Localizer()});
  screen_->GetNode().SetSortingOrder(kScreenOrder);
}

bool DailyChallengeScreens::Unlocked() const {
  auto& variables = services_.DailyChallenge();
  return variables.enabled.Value() &&
         services_.Profile().Stored().achievedLevel.Value() >= variables.unlockLevel.Value();
}

void DailyChallengeScreens::Play(int step) {
  auto& settings = game_.Settings();
  const auto mode = settings.HasCurrentMode() ? settings.CurrentMode().Mode() : rules::EMode::Draw;
  settings.PrepareMatch(mode, false, false, false, std::nullopt);
  settings.ForcedAiLevel = controller_.AiLevelOfStep(step);
  progress_.Manager().FireJigsawLevel({.stateToReturnAfterWon = &services_.states.dailyChallengeWon,
                                       .stateToReturnAfterQuit = &services_.states.dailyChallenge});
}

}  // namespace app
