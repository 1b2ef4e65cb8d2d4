// The daily gifts as the app builds them: their popup over every screen, and the check on arriving
// at home that opens it when today's gift is due. The gifts wait for the player's fourth start (as
// the remote tuning says) and for the first-time flows to be over. Coming back to home from the
// background checks again, since a new day may have begun meanwhile.
#pragma once

#include "app/services.hpp"
#include "engine/task/task.hpp"
#include "foundation/ui/home_screen.hpp"
#include "profile/daily_rewards/daily_rewards_popup.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "widgets/kit.hpp"

namespace app {

class DailyRewards {
 public:
  DailyRewards(widgets::Kit& kit, Services& services, engine::Node& canvas, profile::UI_ResourcesTopPanel& topPanel,
               foundation::UI_HomeScreen& home);

  void CameBack();

 private:
  bool MayShow() const;
  bool PopupOpen() const;
  static engine::Task<bool> OfferGift(DailyRewards* self, engine::CancellationToken token);

  Services& services_;
  profile::UI_DailyRewardsPopup* popup_ = nullptr;
};

}  // namespace app
