#include <gtest/gtest.h>

#include "foundation/ads/ads_fixture.hpp"
#include "foundation/ads/screen_ads_handlers.hpp"
#include "foundation/ui/analytics_recorder.hpp"

namespace foundation::testing {
namespace {

// Keeps the banner commands the handler sends.
class BannerCommands : public Subsystem {
 public:
  std::string ToString() const override { return "banner commands"; }
  void AddSupportedCommandGroups() override { commands.push_back(&AdsCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
    if (&command == &AdsCommands::ShowBanner) sent.push_back(std::any_cast<bool>(parameters));
    return {};
  }
  std::vector<bool> sent;
};

class BannerHandlerTest : public AdsTest {
 protected:
  BannerHandlerTest() { bus.AddSystem(commands); }

  Facade bus;
  BannerCommands commands;
  RecordedAnalytics analytics;
  UIStatePopup empty{"empty"};
  UIState home{"home"}, game{"game"}, shop{"shop"}, both{"both"}, other{"other"};
  UISystem ui{empty, analytics.shortcuts};
  BannerAdsHandler handler{ui,
                           ads,
                           bus,
                           {.deactivateBannerStates = {&both},
                            .activateBannerStates = {&home},
                            .bannerActiveStates = {&home, &shop, &both},
                            .bannerInactiveStates = {&game}}};
};

TEST_F(BannerHandlerTest, TheListsSwitchShowAndHideTheBannerInTheirOrder) {
  handler.OnStateChanged(shop, false);  // off, and not a state that switches it on
  EXPECT_FALSE(handler.IsBannerActive());
  EXPECT_TRUE(commands.sent.empty());
  handler.OnStateChanged(home, false);  // switched on
  EXPECT_TRUE(handler.IsBannerActive());
  handler.OnStateChanged(shop, false);  // made visible once,
  handler.OnStateChanged(home, false);  // not twice
  handler.OnStateChanged(game, false);  // hidden each time
  handler.OnStateChanged(game, false);
  handler.OnStateChanged(both, false);  // switching off comes before showing
  EXPECT_FALSE(handler.IsBannerActive());
  EXPECT_EQ(commands.sent, (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(BannerHandlerTest, StateChangesOfTheScreenSystemDriveIt) {
  home.SetSystem(&ui);
  game.SetSystem(&ui);
  home.Activate();
  game.Activate();
  EXPECT_EQ(commands.sent, (std::vector<bool>{true, false}));
}

// Switched on while a match shows (the first session's banner), it stays hidden until a state that
// shows it; over a state no list names it shows, and over one that switches it off it stays off.
TEST_F(BannerHandlerTest, SwitchedOnLaterItShowsOnlyWhereTheCurrentStateLetsIt) {
  for (auto* state : {&home, &game, &shop, &both, &other}) state->SetSystem(&ui);
  home.Activate();
  game.Activate();
  handler.SwitchBannerOn();
  EXPECT_TRUE(handler.IsBannerActive());
  EXPECT_EQ(commands.sent, (std::vector<bool>{true, false, false}));
  home.Activate();
  other.Activate();
  handler.SwitchBannerOn();
  both.Activate();
  handler.SwitchBannerOn();
  EXPECT_FALSE(handler.IsBannerActive());
  EXPECT_EQ(commands.sent, (std::vector<bool>{true, false, false, true, true, false, false}));
}

}  // namespace
}  // namespace foundation::testing
