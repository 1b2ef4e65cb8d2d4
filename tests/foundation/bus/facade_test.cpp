/*
 * Checks how Facade routes commands to its subsystems, keeps lazy and awaitable sends until a
 * supporting service is added, and delivers bus events with their history. Answering services
 * reply with their own name and write to one shared log, so a test can tell both who answered and
 * in what order. SetUp clears that log, since it outlives each test's bus. The last tests cover
 * the text form of analytics parameters and logging with no analytics service present.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/bus/analytics.hpp"
#include "foundation/bus/facade.hpp"

namespace foundation {
namespace {

// Answers the device-query group with its own name, and records what it was told.
class Answering : public Subsystem {
 public:
  // The group is kept by reference, so it must outlive the service; the tests pass the static
  // groups of the command classes.
  explicit Answering(std::string name, const CommandGroup& group = GamesManagerCommands::group)
      : name_(std::move(name)), group_(group) {}
  std::string ToString() const override { return name_; }
  void AddSupportedCommandGroups() override { commands.push_back(&group_); }
  // The name goes back as a std::string inside std::any, so a typed send has to ask for
  // std::string to unpack it.
  std::any ExecuteCommand(const Command& command, const std::any&) override {
    log.push_back(name_ + ":" + std::string(command.Name()));
    // Thrown after logging, so a failing call still leaves its trace in the log.
    if (fail) throw std::runtime_error("down");
    return name_;
  }
  // Static so that calls to different services fall into one sequence, which is what makes the
  // newest-first order visible.
  static inline std::vector<std::string> log;
  bool fail = false;

 private:
  std::string name_;
  const CommandGroup& group_;
};

class FacadeTest : public ::testing::Test {
 protected:
  void SetUp() override { Answering::log.clear(); }
  Facade bus;
};

// The typed send needs a single answer and takes it from the service added last. It also writes to
// the log, hence the clear before the untyped send is measured.
TEST_F(FacadeTest, TypedSendsAskTheNewestUntypedTellsAllNewestFirst) {
  bus.AddSystem<Answering>("old");
  bus.AddSystem<Answering>("new");
  EXPECT_EQ(bus.Execute<std::string>(GamesManagerCommands::IsQADevice), "new");
  Answering::log.clear();
  bus.Execute(GamesManagerCommands::IsQADevice);
  EXPECT_EQ(Answering::log, (std::vector<std::string>{"new:IsQADevice", "old:IsQADevice"}));
}

// A typed send without a handler throws, because there is no value to return. An untyped one
// throws only when its last argument demands a handler. Both throwing sends are first reported
// through the analytics service, which gives the two LogException entries; the plain untyped send
// adds none.
TEST_F(FacadeTest, NoHandlerIsReportedAndThrownOnlyWhenAnAnswerIsNeeded) {
  auto& analytics = bus.AddSystem<Answering>("analytics", CustomAnalyticsCommands::group);
  bus.Execute(AdsCommands::ShowBanner, true);  // silent
  EXPECT_TRUE(Answering::log.empty());
  EXPECT_THROW(
      {
        try {
          bus.Execute<std::string>(LocalizationCommands::Localize, std::string("k"));
        } catch (const CommandHasNoHandler& e) {
          EXPECT_STREQ(e.what(), "LocalizationCommands.Localize has no handler");
          // Rethrown so that the enclosing EXPECT_THROW still sees the exception after its text
          // has been checked.
          throw;
        }
      },
      CommandHasNoHandler);
  EXPECT_THROW(bus.Execute(AdsCommands::ShowBanner, true, true), CommandHasNoHandler);
  EXPECT_EQ(Answering::log, (std::vector<std::string>{"analytics:LogException", "analytics:LogException"}));
  std::string value = "x";
  // A failed try also resets the output, so the earlier "x" does not survive.
  EXPECT_FALSE(bus.ExecuteTry(AdsCommands::ShowBanner, value));
  EXPECT_EQ(value, "");
  EXPECT_EQ(bus.ExecuteWithDefault<std::string>(AdsCommands::ShowBanner, "d"), "d");
  // This group does have a handler, so its answer wins over the default.
  EXPECT_EQ(bus.ExecuteWithDefault<std::string>(CustomAnalyticsCommands::LogEvent, "d"), "analytics");
  (void)analytics;
}

// The send waits past "other", which supports a different group, and is used up by "first"; adding
// "second" does not run it again. The later send finds supporters already present, so it runs at
// once and the newest one answers.
TEST_F(FacadeTest, LazySendRunsOnceOnTheFirstSupportingService) {
  std::vector<std::string> results;
  bus.ExecuteLazy<std::string>(GamesManagerCommands::IsQADevice, {}, [&](std::string r) { results.push_back(r); });
  bus.AddSystem<Answering>("other", AdsCommands::group);
  EXPECT_TRUE(results.empty());
  bus.AddSystem<Answering>("first");
  bus.AddSystem<Answering>("second");
  EXPECT_EQ(results, std::vector<std::string>{"first"});
  bus.ExecuteLazy<std::string>(GamesManagerCommands::IsQADevice, {}, [&](std::string r) { results.push_back(r); });
  EXPECT_EQ(results, (std::vector<std::string>{"first", "second"}));
}

// The service exists already, so the send runs inside ExecuteLazy and its exception reaches this
// caller as well as the callback.
TEST_F(FacadeTest, LazyErrorGoesToTheErrorCallbackAndIsRaisedAgain) {
  auto& service = bus.AddSystem<Answering>("s");
  service.fail = true;
  bool reported = false;
  EXPECT_THROW(bus.ExecuteLazy(GamesManagerCommands::IsQADevice, {}, std::function<void()>([] {}),
                               [&](std::exception_ptr) { reported = true; }),
               std::runtime_error);
  EXPECT_TRUE(reported);
}

// Takes pointers that the suspended coroutine still uses after this call has returned, so both
// targets must outlive the task.
engine::Task<> AwaitAnswer(Facade* bus, std::string* out) {
  *out = co_await bus->AwaitableExecute<std::string>(GamesManagerCommands::IsQADevice, {});
}

TEST_F(FacadeTest, AwaitableSendCompletesWhenTheServiceArrives) {
  std::string answer;
  auto task = AwaitAnswer(&bus, &answer);
  EXPECT_EQ(answer, "");
  // Adding the service resumes the waiting coroutine within the call; no dispatcher step is needed
  // before the answer is read.
  bus.AddSystem<Answering>("late");
  EXPECT_EQ(answer, "late");
}

// Subscriber "a" hears 1 and is removed by its holder before 2. "h" gets 1 by replay, then 2 and
// 3. "o" is a one-time subscriber satisfied by the replay, whereas "s" is one-time without
// history, so it waits for 2 and then drops out.
TEST_F(FacadeTest, BusEventsQueueSubscribersAndReplayHistory) {
  static constexpr BusEvent kReady{"ready"};
  std::vector<std::string> seen;
  // Only the address serves, as the key for removal; the value is never read.
  int holder = 0;
  auto record = [&](std::string tag) {
    return [&seen, tag](const std::any& v) { seen.push_back(tag + std::to_string(std::any_cast<int>(v))); };
  };
  bus.AddSubscriber(kReady, record("a"), &holder);
  bus.Notify(kReady, 1);
  bus.AddSubscriber(kReady, record("h"), nullptr, false, true);  // replays 1 at once
  bus.AddSubscriber(kReady, record("o"), nullptr, true, true);   // called once, never subscribed
  bus.AddSubscriber(kReady, record("s"), nullptr, true, false);
  bus.RemoveSubscribers(kReady, &holder);
  bus.Notify(kReady, 2);
  bus.Notify(kReady, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "h1", "o1", "h2", "s2", "h3"}));
}

// The expected values are 1 live, 1 again by replay after rejoining, and 2 live. The second 1
// would be missing if the removal and the new subscription were mixed up before the next
// notification.
TEST_F(FacadeTest, AHolderThatLeavesAndComesBackBeforeTheNextNotificationGetsTheHistory) {
  static constexpr BusEvent kReady{"ready"};
  std::vector<int> seen;
  int holder = 0;
  auto record = [&seen](const std::any& v) { seen.push_back(std::any_cast<int>(v)); };
  bus.AddSubscriber(kReady, record, &holder);
  bus.Notify(kReady, 1);
  bus.RemoveSubscribers(kReady, &holder);
  bus.AddSubscriber(kReady, record, &holder, false, true);
  bus.Notify(kReady, 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

// Two notifications are in the history, but the callback removes its holder while handling the
// first. Neither the replayed 2 nor the later live 3 may reach it.
TEST_F(FacadeTest, LeavingDuringTheReplayEndsIt) {
  static constexpr BusEvent kReady{"ready"};
  int holder = 0;
  bus.Notify(kReady, 1);
  bus.Notify(kReady, 2);
  std::vector<int> seen;
  bus.AddSubscriber(
      kReady,
      [&](const std::any& v) {
        seen.push_back(std::any_cast<int>(v));
        bus.RemoveSubscribers(kReady, &holder);
      },
      &holder, false, true);
  bus.Notify(kReady, 3);
  EXPECT_EQ(seen, std::vector<int>{1});
}

// A bool is kept as the text "true" with type String, while an int64_t gives Long and a double
// gives Double.
TEST(ParameterTest, ConstructorsKeepTypeAndText) {
  EXPECT_EQ(Parameter("won", true).ToString(), "won: true (String)");
  EXPECT_EQ(Parameter("coins", int64_t{12}).ToString(), "coins: 12 (Long)");
  EXPECT_EQ(Parameter("ratio", 0.5).ToString(), "ratio: 0.5 (Double)");
  EXPECT_EQ(Parameter("mode", "draw").parameterType, ParameterType::String);
}

TEST(ShortcutsTest, WithoutAnalyticsServiceEventsAreDroppedQuietly) {
  Facade bus;
  CustomAnalyticsShortcuts analytics(bus);
  EXPECT_NO_THROW(analytics.LogEvent("x"));
  EXPECT_NO_THROW(analytics.LogEvent("x", "level", 3));
}

}  // namespace
}  // namespace foundation
