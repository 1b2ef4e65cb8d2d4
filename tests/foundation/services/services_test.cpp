/*
 * Covers the services that sit on the bus or beside it, using real files in a temporary folder and
 * a simulated clock. Events and commands go through the bus to a service, which writes them as
 * JSON lines that the tests read back. The initializer test checks the order of main and lazy
 * steps and the events that frame the loading. The asset tests follow a name from its check
 * through one download into the cache, and show that a second injector shares the loaded asset.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/services/analytics_service.hpp"
#include "foundation/services/asset_delivery.hpp"
#include "foundation/services/partner_service.hpp"
#include "foundation/services/system_initializer.hpp"
#include "platform/http_client.hpp"
#include "platform/wall_clock.hpp"

namespace foundation {
namespace {

namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("services_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Cleared before the test as well as after it, so files left by an interrupted run cannot add
    // lines or bytes to what is checked.
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
  platform::SimulatedWallClock clock{1.7e9};
  Facade bus;
  CustomAnalyticsShortcuts analytics{bus};
};

TEST_F(ServicesTest, AnalyticsKeepsEventsForToolsAndCapsItsFile) {
  // The last argument caps the file at 300 bytes, small enough for a few dozen events to go over
  // it.
  auto& service = bus.AddSystem<AnalyticsService>(folder / "analytics.jsonl", clock, nullptr, 300);
  analytics.LogEvent("loading_start");
  analytics.LogEvent("round_start", {Parameter("mode", "draw"), Parameter("round", int64_t{2})});
  analytics.LogEvent("coins", "amount", 5);
  EXPECT_EQ(service.TakeEvents(), nlohmann::json::parse(R"([
    {"name":"loading_start","parameters":{}},
    {"name":"round_start","parameters":{"mode":"draw","round":2}},
    {"name":"coins","parameters":{"amount":5}}])"));
  // Taking the events also removes them, so a second call finds none.
  EXPECT_TRUE(service.TakeEvents().empty());
  // Forty lines need more than the 600 bytes the two files may hold together, so the older ones
  // have to be dropped.
  for (int i = 0; i < 40; ++i) analytics.LogEvent("screen_change", "screen", std::string("home"));
  EXPECT_LE(fs::file_size(folder / "analytics.jsonl"), 300u);
  EXPECT_LE(fs::file_size(folder / "analytics.1.jsonl"), 300u);
  std::ifstream in(folder / "analytics.jsonl");
  // Each line left must parse by itself, which shows that the cap cuts between lines and not
  // through one.
  for (std::string line; std::getline(in, line);) EXPECT_NO_THROW((void)nlohmann::json::parse(line)) << line;
}

// Reads the JSON lines of a file.
std::vector<nlohmann::json> Lines(const fs::path& file) {
  // A file that cannot be opened gives an empty list, while a line that is no JSON throws and
  // fails the calling test.
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST_F(ServicesTest, AttributionAndMilestonesAreWrittenAsLinesBesideTheProgress) {
  bus.AddSystem<AttributionService>(folder / "attribution.jsonl", clock);
  bus.AddSystem<PartnerService>(folder / "partner.jsonl", clock);
  bus.Execute(AttributionCommands::TrackEvent, std::string("RoundStarted5"));
  bus.Execute(ZentroveCommands::FireMilestone, std::string("earn_coins"));
  // A milestone that is not a name is no milestone.
  bus.Execute(ZentroveCommands::FireMilestone, 5);
  bus.Execute(ZentroveCommands::FireMilestone, std::string("use_powerup"));
  // A brace list made up of pairs that begin with a string becomes a JSON object. The time is the
  // simulated clock's 1.7e9 written as a whole number.
  EXPECT_EQ(Lines(folder / "attribution.jsonl"),
            std::vector<nlohmann::json>{nlohmann::json({{"attribution", "RoundStarted5"}, {"time", 1700000000}})});
  EXPECT_EQ(Lines(folder / "partner.jsonl"),
            (std::vector<nlohmann::json>{{{"milestone", "earn_coins"}, {"time", 1700000000}},
                                         {{"milestone", "use_powerup"}, {"time", 1700000000}}}));
}

TEST_F(ServicesTest, TheAnalyticsFileKeepsParametersInTheOrderSent) {
  bus.AddSystem<AnalyticsService>(folder / "analytics.jsonl", clock);
  analytics.LogEvent("round_end", {Parameter("status", "win"), Parameter("seed", "1-1"), Parameter("hints", 2)});
  std::ifstream in(folder / "analytics.jsonl");
  std::string line;
  std::getline(in, line);
  // Has to be ordered_json: the plain type sorts its keys, so hints would come before seed and
  // status whatever order the file has.
  EXPECT_EQ(nlohmann::ordered_json::parse(line)["parameters"].dump(), R"({"status":"win","seed":"1-1","hints":2})");
}

TEST_F(ServicesTest, InitializerOrderEventsAndLazySystems) {
  auto& service = bus.AddSystem<AnalyticsService>(folder / "analytics.jsonl", clock);
  engine::Dispatcher queue;
  MainDispatcher dispatcher(queue);
  SystemInitializer initializer(analytics, dispatcher);
  std::vector<std::string> seen;
  auto storage = initializer.Add("storage", [&] { seen.push_back("storage"); });
  // Add returns a handle, and later steps name the steps they depend on by it. Remote waits for
  // storage here, and photos for remote.
  auto remote = initializer.Add("remote", [&] { seen.push_back("remote"); }, {storage});
  // The final true makes the step lazy: it does not run inside Start.
  initializer.Add("photos", [&] { seen.push_back("photos"); }, {remote}, true);
  // No step 7 has been added, and the unknown dependency is refused right here and not later in
  // Start.
  EXPECT_THROW(initializer.Add("bad", {}, {7}), std::logic_error);
  auto a = initializer.mainSystemsInitialized.Subscribe([&] { seen.push_back("main"); });
  auto b = initializer.lazySystemsInitialized.Subscribe([&] { seen.push_back("lazy"); });
  initializer.Start();
  EXPECT_EQ(seen, (std::vector<std::string>{"storage", "remote", "main"}));
  // The lazy step runs on this update, followed by its own event. The main steps and their event
  // were complete when Start returned.
  dispatcher.Update(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"storage", "remote", "main", "photos", "lazy"}));
  auto events = service.TakeEvents();
  // Exactly two events, the start and the end of loading; the lazy step adds none.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "loading_start");
  EXPECT_EQ(events[1]["name"], "loading_end");
}

// Records the addresses asked for and keeps the latest callback, which the test calls itself to
// play the server.
class ServedHttp : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest request, Callback done) override {
    requested.push_back(request.url);
    pending = std::move(done);
    return 1;
  }
  void Cancel(platform::HttpRequestId) override { pending = nullptr; }
  std::vector<std::string> requested;
  Callback pending;
};

TEST(AssetNameTest, OnlyPlainRelativeNames) {
  for (const char* good : {"tile_2", "themes/theme_3.png", "a-b/c_d.bin"})
    EXPECT_TRUE(AssetDelivery::IsSafeName(good)) << good;
  // Beyond the ways out of the folder, this refuses empty parts such as "a//b" and "a/", a part
  // that is a single dot, a hidden name, a backslash and a colon. A dot inside a name, as in
  // theme_3.png, is fine.
  for (const char* bad : {"", "../x", "a/../../x", "/etc/passwd", "a//b", ".hidden", "a/./b", "a\\b", "c:x", "a/"}) {
    EXPECT_FALSE(AssetDelivery::IsSafeName(bad)) << bad;
  }
}

// Writes the result through the pointer when the load finishes. The coroutine keeps copies of the
// two pointers only, so the injector and the target have to outlive the task.
engine::Task<> Fetch(AssetInjector* injector, AssetInMemory** out) { *out = co_await injector->LoadAsset(out); }

TEST_F(ServicesTest, DownloadsIntoTheCacheOnceAndShares) {
  ServedHttp http;
  AssetDelivery delivery(http, {.baseAddress = "https://cdn.example", .pathPrefix = "themes/", .cacheFolder = folder});
  AssetInjector injector(delivery, "tile_2");
  AssetInMemory* loaded = nullptr;
  auto task = Fetch(&injector, &loaded);
  // The task runs without being awaited up to its request, so the callback is already there.
  ASSERT_TRUE(http.pending);
  EXPECT_EQ(http.requested, std::vector<std::string>{"https://cdn.example/themes/tile_2"});
  // Answering resumes the coroutine within this call, which is why the result can be checked on
  // the next line.
  http.pending({.status = 200, .body = {1, 2, 3}});
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->asset, (std::vector<uint8_t>{1, 2, 3}));
  AssetInjector again(delivery, "tile_2");
  AssetInMemory* second = nullptr;
  auto task2 = Fetch(&again, &second);
  EXPECT_EQ(second, loaded);  // from the cache, no new request
  EXPECT_EQ(http.requested.size(), 1u);
  AssetInjector escape(delivery, "../../outside");
  // Starts out non-null, so that finding null afterwards proves the refused name produced a result
  // and did not just leave the task waiting.
  AssetInMemory* none = loaded;
  auto task3 = Fetch(&escape, &none);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(http.requested.size(), 1u);
}

}  // namespace
}  // namespace foundation
