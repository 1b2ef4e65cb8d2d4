/*
 * Checks the button order of the modes menu and its online toggle on a real scene tree. The order
 * comes from a stored list of names and is applied when the component is activated. Connection
 * changes start at a settable source, pass through a recheck to the reachability object and end at
 * the toggle, which reports what it draws to a callback that the fixture collects.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "engine/ui/button.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "shell/modes/game_mode_order.hpp"
#include "shell/modes/online_toggle.hpp"

namespace shell {
namespace {

class SettableConnectivity : public platform::Connectivity {
 public:
  bool online = true;

 protected:
  bool Detect() override { return online; }
};

class ModesMenuTest : public engine::testing::EngineTest {
 protected:
  using Identity = foundation::StoredVariable::Identity;
  static Identity Key(const char* key) { return {key, key}; }

  ModesMenuTest() { connectivity.Recheck(); }

  void SetOnline(bool online) {
    connectivity.online = online;
    // Setting the field alone announces nothing; the recheck makes the new value count, and the
    // frame after it gives listeners their turn.
    connectivity.Recheck();
    Frames(1);
  }
  OnlineOfflineToggleButton& Toggle() {
    auto& node = Root().AddChild("online_toggle");
    // The button shares the toggle's node, and Click reaches it through GetButton.
    node.Add<engine::ui::Button>();
    auto& toggle = node.Add<OnlineOfflineToggleButton>(reachability, noConnection,
                                                       [this](bool online, bool) { drawn.push_back(online); });
    Frames(1);
    return toggle;
  }
  static void Click(OnlineOfflineToggleButton& toggle) { toggle.GetButton()->clicked.Invoke(); }

  foundation::VariableRegistry registry{engine.GetDispatcher()};
  SettableConnectivity connectivity;
  foundation::InternetReachability reachability{connectivity, engine.GetDispatcher()};
  foundation::testing::RecordedAnalytics recorded;
  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, recorded.shortcuts};
  foundation::UIState home{"home", &ui};
  foundation::UIStatePopup noConnection{"no_connection", &ui};
  std::vector<bool> drawn;
};

TEST_F(ModesMenuTest, TheOrderMovesTheNamedButtonsAndUnknownNamesKeepTheirPlace) {
  foundation::StringArrayVariable order{registry, Key("order"), {"block", "unknown", "draw"}};
  auto& menu = Root().AddChild("modes");
  auto& allFives = menu.AddChild("mode_all_fives");
  auto& draw = menu.AddChild("mode_draw");
  auto& block = menu.AddChild("mode_block");
  auto& modeOrder = menu.Add<GameModeOrder>(order, allFives, draw, block);
  int laidOut = 0;
  modeOrder.onOrdered = [&] { ++laidOut; };
  modeOrder.Activated();
  // A name's position in the list is its target index: block goes to 0 and draw to 2. The unknown
  // name at 1 still uses up its position, which leaves that index to all fives.
  EXPECT_EQ(block.SiblingIndex(), 0u);
  EXPECT_EQ(draw.SiblingIndex(), 2u);
  EXPECT_EQ(allFives.SiblingIndex(), 1u) << "not named, it is only pushed along";
  EXPECT_EQ(laidOut, 1);
}

TEST_F(ModesMenuTest, GoingOnlineNeedsAConnectionAndTheChoiceOutlivesConnectionChanges) {
  SetOnline(false);
  auto& toggle = Toggle();
  toggle.SetButton(true);
  EXPECT_FALSE(toggle.IsOnline()) << "it follows the connection, not its argument";
  Click(toggle);
  EXPECT_EQ(ui.CurrentState(), &noConnection);
  EXPECT_FALSE(toggle.IsOnline());
  SetOnline(true);
  EXPECT_TRUE(toggle.IsOnline()) << "unforced, it follows the connection";
  Click(toggle);
  EXPECT_FALSE(toggle.IsOnline()) << "offline always works";
  // The last click chose offline, so losing and regaining the connection must not switch the
  // toggle back, unlike the unforced case above.
  SetOnline(false);
  SetOnline(true);
  EXPECT_FALSE(toggle.IsOnline()) << "the choice holds through connection changes";
  EXPECT_FALSE(drawn.back());
}

}  // namespace
}  // namespace shell
