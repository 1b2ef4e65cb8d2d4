/*
 * Checks the currencies kept as stored variables: crediting, spending, buying one with the other,
 * and the events they report. A balance change goes through the reporting object and the analytics
 * shortcuts onto the bus, where a recording subsystem turns each event into one line of text.
 * Reports and some callbacks travel through the dispatcher, so tests run its queue before they
 * look. Two smaller parts at the end cover looking up items and passing connectivity changes on to
 * the main thread's queue.
 */
#include <gtest/gtest.h>

#include "foundation/bus/facade.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/remote/resource.hpp"
#include "remote_fixture.hpp"

namespace foundation {
namespace {

// Keeps every analytics event sent over the bus as "name: parameter=value ...".
class RecordingAnalytics : public Subsystem {
 public:
  std::string ToString() const override { return "RecordingAnalytics"; }
  void AddSupportedCommandGroups() override { commands.push_back(&CustomAnalyticsCommands::group); }
  std::any ExecuteCommand(const Command&, const std::any& parameters) override {
    // The pointer form of any_cast gives null for parameters of another type, so other commands
    // are passed over without an exception.
    if (const auto* event = std::any_cast<EventWithParameters>(&parameters)) {
      std::string line = event->first + ":";
      for (const auto& parameter : event->second) line += " " + parameter.ToString();
      events.push_back(line);
    }
    return {};
  }
  std::vector<std::string> events;
};

class ResourceTest : public testing::RemoteTest {
 protected:
  ResourceTest() { bus.AddSystem(analytics); }

  StoredVariable::Identity Key(const char* key) { return {.name = key, .key = key}; }
  // Runs the queue first so that waiting reports reach the recorder, then hands over the lines and
  // empties the list. A check therefore sees only what happened since the previous call.
  std::vector<std::string> Events() {
    dispatcher.RunPending();
    return std::exchange(analytics.events, {});
  }

  RemoteConfig remote{http, {.defaultsFile = WriteDefaults(R"({"coins_start": 100, "hints_start": 2,
                                                                "hints_cost": 30})")}};
  Facade bus;
  RecordingAnalytics analytics;
  CustomAnalyticsShortcuts shortcuts{bus};
  MainDispatcher mainDispatcher{dispatcher};
  // The callback supplies the level written into the events, hence "level: 4" in the expected
  // lines.
  ResourceReporting reporting{mainDispatcher, shortcuts, [] { return 4; }};
  IntVariable_Configurable coinsStart{registry, remote, Key("coins_start")};
  IntVariable_Configurable hintsStart{registry, remote, Key("hints_start")};
  IntVariable_Configurable hintsCost{registry, remote, Key("hints_cost")};
  Resource_HardCurrency coins{registry, Key("coins"), {.key = "coins"}, &reporting, coinsStart};
  // Takes references to the coins, the start value and the price, so all three have to be declared
  // above it.
  Resource_SoftCurrency hints{registry, Key("hints"), {.key = "hints"}, &reporting, hintsStart, coins, hintsCost};
};

TEST_F(ResourceTest, AwardAndSpendReportTheirEvents) {
  coins.SetValue(50);
  EXPECT_TRUE(Events().empty());
  coins.Award(20, "free_coins");
  EXPECT_EQ(coins.Value(), 70);
  EXPECT_TRUE(coins.TrySpend(30));
  EXPECT_EQ(coins.Value(), 40);
  // The balance is the one after the change: 50 + 20 = 70, then 70 - 30 = 40 with 70 as the
  // balance before the spend. Setting the 50 reported nothing, and the spend made without a reason
  // carries no parameter for one.
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "resource_source: currency: coins (String) balance: 70 (Long) amount: 20 (Long) source: "
                          "free_coins (String) level: 4 (Long)",
                          "resource_sink: currency: coins (String) balance: 40 (Long) amount: 30 (Long) "
                          "pre_sink_balance: 70 (Long) level: 4 (Long)",
                      }));
}

TEST_F(ResourceTest, ASpendItCannotCoverOrANegativeAmountChangesNothing) {
  coins.SetValue(10);
  EXPECT_FALSE(coins.TrySpend(11, "shop"));
  // A negative spend is refused, as it would otherwise add coins; a negative award is ignored in
  // the same way.
  EXPECT_FALSE(coins.TrySpend(-5, "shop"));
  coins.Award(-5, "cheat");
  EXPECT_EQ(coins.Value(), 10);
  EXPECT_TRUE(Events().empty());
  coins.SetValue(std::numeric_limits<int>::max() - 1);
  // Stops at the largest int. A plain addition would overflow, which is undefined for signed
  // integers.
  coins.Award(10);
  EXPECT_EQ(coins.Value(), std::numeric_limits<int>::max());
}

TEST_F(ResourceTest, SettingTheBalanceRunsTheCallbacksAtOnce) {
  int changes = 0;
  auto subscription = coins.Subscribe([&] { ++changes; });
  coins.SetValue(5);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(coins.IsDirty());
  coins.Award(1);
  EXPECT_EQ(changes, 1);  // a credit's callbacks are queued
  dispatcher.RunPending();
  EXPECT_EQ(changes, 2);
}

TEST_F(ResourceTest, BuyingWithCoinsSpendsThePriceAndCreditsTheUnits) {
  coins.SetValue(70);
  hints.SetValue(0);
  EXPECT_TRUE(hints.CanConvertFromHardCurrency());
  // Two hints at 30 coins each cost 60, so 70 coins become 10. The two events are the coins spent
  // and the hints credited.
  EXPECT_TRUE(hints.TryConvertFromHardCurrency(2, "powerup_used_hints"));
  EXPECT_EQ(coins.Value(), 10);
  EXPECT_EQ(hints.Value(), 2);
  EXPECT_EQ(Events().size(), 2u);
  // Ten coins do not cover one hint at 30. The refused purchases, including the one for a negative
  // number of units, leave both balances alone and send nothing.
  EXPECT_FALSE(hints.CanConvertFromHardCurrency());
  EXPECT_FALSE(hints.TryConvertFromHardCurrency(1, "powerup_used_hints"));
  EXPECT_FALSE(hints.TryConvertFromHardCurrency(-3, "powerup_used_hints"));
  EXPECT_EQ(coins.Value(), 10);
  EXPECT_EQ(hints.Value(), 2);
  EXPECT_TRUE(Events().empty());
}

TEST_F(ResourceTest, TheRemoteStartAppliesOnlyWhenNothingWasStored) {
  coins.SerializedLoad("37");
  // Tells the resource that loading is over. The coins loaded 37 before this and keep it instead
  // of the remote 100; the hints loaded nothing and take the remote start of 2.
  coins.StorageLoaded();
  hints.StorageLoaded();
  EXPECT_EQ(coins.Value(), 37);
  EXPECT_EQ(hints.Value(), 2);
  EXPECT_TRUE(hints.IsDirty());  // so the start is stored and never applied again
}

TEST_F(ResourceTest, WithoutAutoReportNothingIsSent) {
  // The last argument switches automatic reporting off, although a reporting object is given; the
  // balance still moves from 3 to 1.
  Resource quiet(registry, Key("tickets"), {.key = "tickets"}, &reporting, false);
  quiet.Award(3, "race");
  EXPECT_TRUE(quiet.TrySpend(2, "race"));
  EXPECT_EQ(quiet.Value(), 1);
  EXPECT_TRUE(Events().empty());
}

TEST(ItemsTest, LooksUpKnownKeysOnly) {
  Items items({{.key = "coins", .localizationKey = "item_coins", .image = "coin"}});
  // Stops the test before the next line would dereference a null result.
  ASSERT_NE(items.GetItem("coins"), nullptr);
  EXPECT_EQ(items.GetItem("coins")->localizationKey, "item_coins");
  EXPECT_EQ(items.GetItem(""), nullptr);
  EXPECT_EQ(items.GetItem("gems"), nullptr);
  // Compares addresses: the entry leads to the very item stored in the table, not to an equal
  // copy.
  EXPECT_EQ((ItemEntry{.item = "coins", .amount = 3}).GetItem(items), items.GetItem("coins"));
}

class FixedConnectivity : public platform::Connectivity {
 protected:
  bool Detect() override { return true; }
};

TEST(InternetReachabilityTest, ChangesArriveOnTheMainThreadsQueue) {
  engine::Dispatcher dispatcher;
  FixedConnectivity connectivity;
  // Done before the InternetReachability is built, so that it starts from the detected state,
  // which is online.
  connectivity.Recheck();
  InternetReachability reachability(connectivity, dispatcher);
  EXPECT_TRUE(reachability.hasInternet());
  std::vector<bool> heard;
  auto subscription = reachability.onInternetConnectionChanged.Subscribe([&](bool online) { heard.push_back(online); });
  connectivity.SetOverride(false);
  // The state can be read at once, while subscribers hear of it only when the dispatcher runs.
  EXPECT_FALSE(reachability.hasInternet());
  EXPECT_TRUE(heard.empty());
  dispatcher.RunPending();
  EXPECT_EQ(heard, std::vector<bool>{false});
}

}  // namespace
}  // namespace foundation
