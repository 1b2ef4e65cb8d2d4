// The player's profile as the app makes it: the stored values and stocks first, before the saved
// progress loads, then the handlers, once sound exists for the flights.
#pragma once

#include <filesystem>
#include <memory>

#include "foundation/remote/remote_records.hpp"
#include "profile/daily_rewards/daily_rewards_variables.hpp"
#include "profile/free_coins/free_coins_variables.hpp"
#include "profile/lucky_spin/lucky_spin.hpp"
#include "profile/photo/stored_photo.hpp"
#include "profile/profile_handler.hpp"
#include "services/analytics_handler.hpp"

namespace app {

// The profile's analytics events, sent by the game's analytics handler once the matches have made it.
class ProfileEvents : public profile::ProfileAnalytics {
 public:
  void SetHandler(services::AnalyticsHandler* handler) { handler_ = handler; }
  void SendLevelUpEvent() override;
  void SendProfileNameChangedEvent() override;
  void SendProfilePicChangedEvent(const std::string& state) override;
  void SendResetStatisticsEvent() override;

 private:
  services::AnalyticsHandler* handler_ = nullptr;
};

class ProfileParts {
 public:
  struct Handlers {
    foundation::UISystem& ui;
    foundation::UIStateBase& levelUpState;
    const platform::WallClock& clock;
    foundation::AudioController& audio;
    engine::Random& random;
    services::ZentroveExtension& zentrove;
    foundation::InternetReachability& reachability;
    engine::TextureStore& textures;
    // Where the progress is kept, and the photo beside it.
    std::filesystem::path dataFolder;
  };

  ProfileParts(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
               foundation::RemoteRecords& records, foundation::ResourceReporting& reporting);

  void StorageLoaded() { inventory_.StorageLoaded(); }
  void BuildHandlers(Handlers handlers);

  profile::ProfileVariables& Stored() { return stored_; }
  profile::Inventory& GetInventory() { return inventory_; }
  profile::ProfileHandler& Handler() { return *handler_; }
  profile::ExpHandler& Exp() { return *exp_; }
  profile::StoredPhoto& Photo() { return *photo_; }
  ProfileEvents& Events() { return events_; }
  profile::FreeCoinsVariables& FreeCoins() { return freeCoinsVariables_; }
  profile::LuckySpinVariables& LuckySpin() { return luckySpinVariables_; }
  profile::DailyRewardsVariables& DailyRewards() { return dailyRewards_; }

 private:
  foundation::RemoteRecords& records_;
  profile::ProfileVariables stored_;
  foundation::FreeDailyRewardVariable_Configurable freeCoins_;
  profile::FreeCoinsVariables freeCoinsVariables_;
  profile::LuckySpinVariables luckySpinVariables_;
  profile::DailyRewardsVariables dailyRewards_;
  ProfileEvents events_;
  profile::Inventory inventory_;
  std::unique_ptr<profile::StoredPhoto> photo_;
  std::unique_ptr<profile::ExpHandler> exp_;
  std::unique_ptr<profile::FlyingRewardController> flights_;
  std::unique_ptr<profile::ProfileHandler> handler_;
};

}  // namespace app
