// The shop screen's root. It shows the starter pack while its time lasts and it is not bought,
// with a live countdown, and shows each pack the purchase service delivers while the shop is open:
// the input dims under a blocker, the pack's resources fly to the shop's coin counter and to the
// top bar, and the blocker lifts. Buying and crediting are the service's; the shop only shows them.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/purchases/iap_system.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/time/date_helper.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "platform/wall_clock.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "services/zentrove_extension.hpp"
#include "shell/shop/shop_layout.hpp"
#include "shell/shop/shop_variables.hpp"
#include "widgets/counting/animated_counter.hpp"

namespace shell {

// A delivered pack as reward configs, one per resource in order, with no icon.
std::vector<foundation::RewardConfig> RewardsOf(const foundation::IAPSystem_Pack& pack);

class UI_ShopBehaviour : public foundation::UIBehaviour {
 public:
  static constexpr float kBlockerAlpha = 0.4f;
  static constexpr float kBlockerInSeconds = 0.5f;
  static constexpr float kBlockerOutSeconds = 0.2f;
  static constexpr auto kBeforeFlights = std::chrono::milliseconds(500);
  // The delivery stays on show this long after its flights start.
  static constexpr auto kDisplay = std::chrono::milliseconds(5000);

  struct Services {
    foundation::IAPSystem& iapSystem;
    ShopVariables& variables;
    profile::ProfileHandler& profileHandler;
    profile::UI_ResourcesTopPanel& resourcesPanel;
    const foundation::BoolVariable& isGameplayActive;
    services::ZentroveExtension& zentroveExtension;
    const foundation::Localizer& localizer;
    const platform::WallClock& wallClock;
    engine::Random& random;
    foundation::AudioController& audio;
    std::function<void()> openSettings;
  };

  UI_ShopBehaviour(foundation::UISystem& ui, foundation::UIStateBase& state, ShopLayout layout, Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  void OnOpened() override;

  bool StarterPackExpired() const;
  bool IsStarterPackNotSet() const { return services_.variables.starterPackDeadline.Value() == 0; }
  bool StarterPackBought() const { return services_.variables.starterPackBought.Value(); }
  void UpdateStarterPackTimer();
  void UpdateTimer();
  void OnTimerFinish();
  void EnableInput();
  void DisableInput();
  bool InputBlocked() const;
  engine::Task<> ShowRewards(std::vector<foundation::RewardConfig> rewards);

  const ShopLayout& Layout() const { return layout_; }
  widgets::UI_AnimatedResourceCounter& CoinsCounter() { return *coinsCounter_; }

 protected:
  void Awake() override;

 private:
  engine::Task<> OnPurchase(std::string packId);
  void OnPurchaseFailed();
  void ShowStarterPack();
  int64_t Now() const { return foundation::DateHelper::UnixTimeStampFromDate(services_.wallClock.Now()); }

  ShopLayout layout_;
  Services services_;
  widgets::UI_AnimatedResourceCounter* coinsCounter_ = nullptr;
  std::string timeLeftLoc_;
  engine::TweenRef blockerFade_;
  engine::Subscriptions subscriptions_;
  engine::Subscriptions clicks_;
};

UI_ShopBehaviour& BuildShop(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                            foundation::UIStateBase& state, UI_ShopBehaviour::Services services);

}  // namespace shell
