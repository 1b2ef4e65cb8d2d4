// The player's profile as the app makes it: the stored values and stocks first, before the saved
// progress loads, then the handlers, once sound exists for the flights.
#pragma once

#include <memory>

#include "foundation/bus/analytics.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/remote/remote_records.hpp"
#include "profile/profile_handler.hpp"

namespace app {

// The profile's analytics events, until the game's analytics handler sends them.
class ProfileEvents : public profile::ProfileAnalytics {
 public:
  explicit ProfileEvents(foundation::CustomAnalyticsShortcuts& analytics) : analytics_(analytics) {}
  void SendLevelUpEvent() override { analytics_.LogEvent("level_up"); }
  void SendProfileNameChangedEvent() override { analytics_.LogEvent("profile_name_changed"); }
  void SendProfilePicChangedEvent(const std::string& state) override {
    analytics_.LogEvent("profile_pic_changed", "state", state);
  }
  void SendResetStatisticsEvent() override { analytics_.LogEvent("profile_reset_statistics"); }

 private:
  foundation::CustomAnalyticsShortcuts& analytics_;
};

// The built-in portrait, until the player picks a photo.
class DefaultPhoto : public profile::PlayerPhoto {
 public:
  const engine::SpriteFrame& Sprite() const override;
};

class ProfileParts {
 public:
  struct Handlers {
    foundation::UISystem& ui;
    foundation::UIStateBase& levelUpState;
    const platform::WallClock& clock;
    foundation::AudioController& audio;
    engine::Random& random;
    foundation::Facade& bus;
    foundation::InternetReachability& reachability;
  };

  ProfileParts(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
               foundation::RemoteRecords& records, foundation::MainDispatcher& dispatcher,
               foundation::CustomAnalyticsShortcuts& analytics);

  void StorageLoaded() { inventory_.StorageLoaded(); }
  void BuildHandlers(Handlers handlers);

  profile::ProfileVariables& Stored() { return stored_; }
  profile::Inventory& GetInventory() { return inventory_; }
  profile::ProfileHandler& Handler() { return *handler_; }
  profile::ExpHandler& Exp() { return *exp_; }

 private:
  foundation::RemoteRecords& records_;
  profile::ProfileVariables stored_;
  foundation::FreeDailyRewardVariable_Configurable freeCoins_;
  ProfileEvents events_;
  foundation::ResourceReporting reporting_;
  profile::Inventory inventory_;
  DefaultPhoto photo_;
  std::unique_ptr<profile::ExpHandler> exp_;
  std::unique_ptr<profile::FlyingRewardController> flights_;
  std::unique_ptr<services::ZentroveExtension> zentrove_;
  std::unique_ptr<profile::ProfileHandler> handler_;
};

}  // namespace app
