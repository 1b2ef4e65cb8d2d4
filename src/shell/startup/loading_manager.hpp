// The loading screen's keeper: once the main systems are up it reports the first loading screen of
// the install, counts the app's sessions and the days on which it came back, and takes the loading
// screen away.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "foundation/bus/analytics.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/variables/serializers.hpp"
#include "platform/wall_clock.hpp"

namespace shell {

class LoadingManager : public engine::Component {
 public:
  struct Stored {
    foundation::DateTimeVariable& retentionTime;
    foundation::IntVariable& retentionDays;
    foundation::BoolVariable& firstLoadingScreen;
    foundation::IntVariable& sessionCounter;
  };
  struct Services {
    foundation::SimpleEvent& onMainInitialized;
    // Whether the main systems were up before this screen existed.
    std::function<bool()> alreadyInitialized;
    foundation::CustomAnalyticsShortcuts& analytics;
    std::function<void(const std::string& step)> sendFtueEvent;
    const platform::WallClock& clock;
  };

  LoadingManager(Stored stored, Services services, engine::Node& loadingScreen)
      : stored_(stored), services_(std::move(services)), loadingScreen_(loadingScreen) {}

  void HandleOnInitializeCompleted();
  void SendAnalytics();
  void CheckRetention();

 protected:
  void Awake() override;

 private:
  Stored stored_;
  Services services_;
  engine::Handle<engine::Node> loadingScreen_;
  engine::Subscription initialized_;
  bool handled_ = false;
};

}  // namespace shell
