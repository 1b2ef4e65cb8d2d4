/*
 * Checks that granting an offer's reward credits one unit, runs the reward's action and spends the
 * unit again, or does nothing when the reward can no longer be applied. Two sources write to one
 * list: the action adds its line directly, while analytics events arrive over the bus once the
 * dispatcher has run. The tests read the list through the helper that runs the dispatcher first,
 * so its lines stand in order of arrival, not of crediting and spending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/bus/facade.hpp"
#include "foundation/remote/remote_fixture.hpp"
#include "hud/offers/offer_frame.hpp"

namespace hud {
namespace {

// Keeps the names of the analytics events sent over the bus, with their source where they have one.
class RecordingAnalytics : public foundation::Subsystem {
 public:
  std::string ToString() const override { return "RecordingAnalytics"; }
  void AddSupportedCommandGroups() override { commands.push_back(&foundation::CustomAnalyticsCommands::group); }
  std::any ExecuteCommand(const foundation::Command&, const std::any& parameters) override {
    // The pointer form of any_cast gives null for another payload type, so such commands are
    // passed over instead of throwing.
    if (const auto* event = std::any_cast<foundation::EventWithParameters>(&parameters)) {
      std::string line = event->first;
      for (const auto& parameter : event->second) {
        if (parameter.ToString().starts_with("source:")) line += " " + parameter.ToString();
      }
      events->push_back(line);
    }
    return {};
  }
  std::vector<std::string>* events = nullptr;
};

class OfferRewardTest : public foundation::testing::RemoteTest {
 protected:
  OfferRewardTest() {
    analytics.events = &log;
    bus.AddSystem(analytics);
  }
  OfferReward Reward(bool canApply) {
    // The balance is read when the action runs: a 1 in the line shows the unit was credited before
    // it and not yet spent.
    return {resource, "give_dominoes_rewarded_ad", [canApply] { return canApply; },
            [this] { log.push_back("advantage, holding " + std::to_string(resource.Value())); }};
  }
  std::vector<std::string> Log() {
    dispatcher.RunPending();
    return log;
  }

  std::vector<std::string> log;
  foundation::Facade bus;
  RecordingAnalytics analytics;
  foundation::CustomAnalyticsShortcuts shortcuts{bus};
  foundation::MainDispatcher mainDispatcher{dispatcher};
  foundation::ResourceReporting reporting{mainDispatcher, shortcuts, [] { return 1; }};
  foundation::Resource resource{registry, {"give_dominoes", "give_dominoes"}, {.key = "give_dominoes"}, &reporting};
};

// The reward is reported as one unit awarded with the offer's source and spent again at once.
TEST_F(OfferRewardTest, AnAppliedRewardIsAwardedWithItsSourceAndSpentAroundTheAdvantage) {
  GrantOfferReward(Reward(true));
  EXPECT_EQ(resource.Value(), 0);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"advantage, holding 1",
                                      "resource_source source: give_dominoes_rewarded_ad (String)", "resource_sink"}));
}

TEST_F(OfferRewardTest, ARewardThatCanNoLongerBeAppliedIsNeitherCreditedNorReported) {
  GrantOfferReward(Reward(false));
  EXPECT_EQ(resource.Value(), 0);
  EXPECT_TRUE(Log().empty());
}

}  // namespace
}  // namespace hud
