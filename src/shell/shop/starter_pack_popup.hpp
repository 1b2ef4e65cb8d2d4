// The starter pack's popup: the offer on its own, opened from home's button while it lasts. A
// delivery of the pack while it is open flies the pack's resources from the balance before it to
// their pills in the top bar, and the popup closes itself a little later; only itself, so that a
// popup opened over it in the meantime is left alone.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/task/task.hpp"
#include "foundation/purchases/iap_system.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "shell/shop/shop_layout.hpp"

namespace shell {

class UI_StarterPackBehaviour : public foundation::UIBehaviour {
 public:
  static constexpr auto kBeforeFlights = std::chrono::milliseconds(500);
  static constexpr auto kDisplay = std::chrono::milliseconds(4000);
  static constexpr auto kBeforeClose = std::chrono::milliseconds(300);
  // The flights land just in front of their pills.
  static constexpr float kTargetDepth = 5.5f;

  struct Services {
    foundation::IAPSystem& iapSystem;
    const foundation::IAPSystem_Pack& starterPackIAP;
    foundation::BoolVariable& starterPackBought;
    profile::UI_ResourcesTopPanel& resourcesPanel;
    profile::ProfileHandler& profileHandler;
    foundation::AudioController& audio;
    engine::Random& random;
  };

  UI_StarterPackBehaviour(foundation::UISystem& ui, foundation::UIStateBase& state, StarterPackLayout layout,
                          Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  engine::Task<> ShowRewards(std::vector<foundation::RewardConfig> rewards);

 protected:
  void Awake() override;

 private:
  void OnPurchase(const std::string& packId);
  // Only this popup, and only while it is the one on top.
  void Close();
  engine::Task<> CloseOnTop();

  foundation::UIStateBase& state_;
  StarterPackLayout layout_;
  // Its display ended while another popup stood over it: it closes once it is on top again.
  bool closeWhenOnTop_ = false;
  Services services_;
  engine::Subscription purchases_;
  engine::Subscriptions clicks_;
};

UI_StarterPackBehaviour& BuildStarterPackPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                               foundation::UIStateBase& state,
                                               UI_StarterPackBehaviour::Services services);

}  // namespace shell
