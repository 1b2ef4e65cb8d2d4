// The screens of the player's progress around a match: the top bar that rewards fly to, the
// level-up popup, the free coins, the lucky spin, the win animation and win screen with the game
// manager that leads there, and the review prompt with the service behind the bus that decides when
// to ask.
#pragma once

#include <functional>
#include <memory>

#include "app/free_coins.hpp"
#include "app/lucky_spin.hpp"
#include "app/races.hpp"
#include "app/services.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "shell/review/review_service.hpp"
#include "shell/startup/game_manager.hpp"
#include "widgets/kit.hpp"

namespace app {

class ProgressScreens {
 public:
  using Interstitial = std::function<void(const std::string& placement)>;

  ProgressScreens(widgets::Kit& kit, Services& services, engine::Node& canvas, Interstitial showInterstitial);

  profile::UI_ResourcesTopPanel& TopPanel() { return *topPanel_; }
  shell::GameManager& Manager() { return *manager_; }
  FreeCoins& GetFreeCoins() { return *freeCoins_; }
  LuckySpinScreens& GetLuckySpin() { return *luckySpin_; }
  EpicRaces& GetRaces() { return *races_; }
  // The win screen's root, where the events put their hooks.
  engine::Node& WinScreen() { return *winScreen_; }
  // Whether the game stands where a review is worth asking for; the match screen tells it.
  void SetReviewMoment(std::function<bool()> moment) { *reviewMoment_ = std::move(moment); }

 private:
  void BuildWin(widgets::Kit& kit, engine::Node& canvas, Interstitial showInterstitial);
  void BuildReview(widgets::Kit& kit, engine::Node& canvas);

  Services& services_;
  profile::UI_ResourcesTopPanel* topPanel_ = nullptr;
  engine::Node* winScreen_ = nullptr;
  std::unique_ptr<shell::GameManager> manager_;
  std::unique_ptr<FreeCoins> freeCoins_;
  std::unique_ptr<LuckySpinScreens> luckySpin_;
  std::unique_ptr<EpicRaces> races_;
  foundation::SimpleEvent epicRaceIncrementScore_;
  // The service lives on the bus, which outlives the screens; it shares only this with them.
  std::shared_ptr<std::function<bool()>> reviewMoment_ = std::make_shared<std::function<bool()>>();
};

}  // namespace app
