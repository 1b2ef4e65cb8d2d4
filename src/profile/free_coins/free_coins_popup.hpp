// The free-coins popup: it offers the remote free-coins list for a rewarded ad. Its collect plays
// the ad and, once the ad has paid, credits the list and flies it to the top bar before the popup
// closes itself. The collect shows only while an ad is ready, the offer is on and the device is
// online; losing the network closes the popup unless a collection is under way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/task/task.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_widgets.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/free_coins_layout.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "widgets/shared/double_button.hpp"

namespace profile {

class UI_FreeCoinsPopup : public foundation::UIBehaviour {
 public:
  static constexpr auto kBeforeFlights = std::chrono::milliseconds(500);
  static constexpr auto kBeforeClose = std::chrono::milliseconds(3000);

  struct Services {
    ProfileHandler& profileHandler;
    UI_ResourcesTopPanel& resourcesPanel;
    foundation::AudioController& audioController;
    foundation::InternetReachability& internetReachability;
  };

  UI_FreeCoinsPopup(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit, FreeCoinsLayout layout,
                    Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  void CreateRewards(bool doubledReward);
  // Starts a collection, the amounts doubled when asked.
  void CollectRewards(bool doubleReward);
  bool IsBusy() const { return isBusy_; }
  const FreeCoinsLayout& Layout() const { return layout_; }

 protected:
  void Awake() override;

 private:
  engine::Task<> Collect(bool doubleReward);
  Flights FlightsTo(const std::vector<foundation::RewardConfig>& rewards);
  void ConnectionChanged(bool online);
  void Close();

  foundation::UIStateBase& state_;
  widgets::Kit& kit_;
  FreeCoinsLayout layout_;
  Services services_;
  bool isBusy_ = false;
  engine::Subscription connection_;
  engine::Subscription closeClicks_;
};

// The popup's collect: it plays a rewarded ad for its placement and, once the ad has paid, raises
// its event. The reward is applied at once, so the paused timers run again right after it.
class UI_FreeCoinsCollectButton : public foundation::ButtonElement {
 public:
  static constexpr const char* kDefaultSource = "free_coins_results_popup";

  UI_FreeCoinsCollectButton(foundation::RewardedAdsHandler& rewardedAds, std::function<void()> onRewardedEvent,
                            std::string adSource = kDefaultSource)
      : rewardedAds_(rewardedAds), onRewardedEvent_(std::move(onRewardedEvent)), adSource_(std::move(adSource)) {}

 protected:
  void OnButtonClick() override;

 private:
  foundation::RewardedAdsHandler& rewardedAds_;
  std::function<void()> onRewardedEvent_;
  std::string adSource_;
};

// Shows the popup's collect exactly while a rewarded ad is ready, the offer is switched on and the
// device is online. It has no grey countdown.
class UI_FreeCoinsController : public widgets::UI_DoubleButtonController {
 public:
  UI_FreeCoinsController(Parts parts, const foundation::BoolVariable& freeCoinsEnabled,
                         foundation::InternetReachability& internetReachability)
      : UI_DoubleButtonController(std::move(parts)),
        freeCoinsEnabled_(freeCoinsEnabled),
        internetReachability_(internetReachability) {}

  void Activated() override;
  void Deactivated() override;
  void OnLoaded() override;

 private:
  const foundation::BoolVariable& freeCoinsEnabled_;
  foundation::InternetReachability& internetReachability_;
  engine::Subscription connection_;
};

UI_FreeCoinsPopup& BuildFreeCoinsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state, UI_FreeCoinsPopup::Services services);

}  // namespace profile
