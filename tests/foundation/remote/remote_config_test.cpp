/*
 * Checks RemoteConfig itself, below the typed variables: how defaults and fetched values become
 * texts, which documents and single values are refused, and when the fetch event is raised. Most
 * tests answer the request by hand and so run without waiting. One goes through the desktop client
 * with real files and a refused connection, and has to run the dispatcher until the answer
 * arrives. The last test covers SafeAssetPath, which joins a name to a folder or gives nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/desktop/curl_http_client.hpp"
#include "remote_fixture.hpp"
#include "temp_path.hpp"

namespace foundation {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDefaults = R"({"flag": false, "count": 7, "names": ["a", "b,c"], "record": {"x": 1}})";

class RemoteConfigTest : public testing::RemoteTest {
 protected:
  // The limit of 64 bytes lets a short body be too large. It applies to what is fetched and not to
  // the defaults file, whose 70 characters load without trouble.
  RemoteConfigSettings Settings(std::string source = "https://config.test/values") {
    return {.defaultsFile = WriteDefaults(kDefaults), .source = std::move(source), .maxBytes = 64};
  }

  std::vector<bool> fetches;
};

TEST_F(RemoteConfigTest, DefaultsAsTextsAndRemoteTextsOverThem) {
  RemoteConfig remote(http, Settings());
  EXPECT_EQ(remote.DefaultText("count"), "7");
  // Each element of an array is followed by a comma, and a comma inside an element is written as
  // ###. So "a" gives "a," and "b,c" gives "b###c,".
  EXPECT_EQ(remote.DefaultText("names"), "a,b###c,");
  EXPECT_EQ(remote.DefaultText("record"), R"({"x":1})");
  // Text reports only remote values and does not fall back to the default, so callers can tell an
  // empty answer from the default 7.
  EXPECT_EQ(remote.Text("count"), "");
  Deliver(remote, R"({"count": "9", "record": {"x": 2}})");
  EXPECT_EQ(remote.Text("count"), "9");
  EXPECT_EQ(remote.Text("record"), R"({"x":2})");
  EXPECT_TRUE(remote.DefaultText("nothing").empty());
  EXPECT_TRUE(Logged("nothing"));
}

TEST_F(RemoteConfigTest, FetchingNeverWaitsAndRaisesTheEventAfterEachFetch) {
  RemoteConfig remote(http, Settings());
  auto subscription = remote.onFetch.Subscribe([&](bool ok) { fetches.push_back(ok); });
  remote.Fetch();
  remote.Fetch();  // one at a time
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_TRUE(remote.Fetching());
  EXPECT_EQ(http.requests[0].url, "https://config.test/values");
  EXPECT_LE(http.requests[0].timeout, 10s);
  EXPECT_TRUE(fetches.empty());
  http.AnswerBody(R"({"count": 1})");
  EXPECT_FALSE(remote.Fetching());
  remote.Fetch();
  http.Answer({.error = "timed out after 10000 ms"});
  // Two events for three calls: the call made while a request was open was dropped and raised
  // none, and the timed-out fetch still reported false.
  EXPECT_EQ(fetches, (std::vector<bool>{true, false}));
}

TEST_F(RemoteConfigTest, BadDocumentsAreLoggedAndKeepTheValuesBefore) {
  RemoteConfig remote(http, Settings());
  Deliver(remote, R"({"count": 3})");
  // A transport error, a body of 65 bytes against the limit of 64, a body that is not JSON, and
  // valid JSON that is not an object. Each one leaves the earlier count of 3 in place and logs the
  // source.
  for (const platform::HttpResponse& bad : {
           platform::HttpResponse{.error = "could not connect"},
           platform::HttpResponse{.status = 200, .body = std::vector<uint8_t>(65, ' ')},
           platform::HttpResponse{.status = 200, .body = {'<', 'h', 't', 'm', 'l', '>'}},
           platform::HttpResponse{.status = 200, .body = {'[', '1', ']'}},
       }) {
    logs.clear();
    remote.Fetch();
    http.Answer(bad);
    EXPECT_EQ(remote.Text("count"), "3");
    EXPECT_TRUE(Logged("https://config.test/values")) << logs.size();
  }
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeIsLoggedWithItsKeyAndTheOthersApply) {
  RemoteConfig remote(http, Settings());
  Deliver(remote, R"({"flag": "true", "count": 4})");
  // At 63 bytes this document just fits the limit of 64; a longer one would be refused whole. The
  // number 3 is no boolean, "many" is no number, and "stranger" has no default, so these three are
  // logged while the record in their midst is applied.
  Deliver(remote, R"({"flag": 3, "count": "many", "record": {"x": 5}, "stranger": 1})");
  EXPECT_EQ(remote.Text("flag"), "true");  // the last good value stays
  EXPECT_EQ(remote.Text("count"), "4");
  EXPECT_EQ(remote.Text("record"), R"({"x":5})");
  EXPECT_TRUE(Logged("flag"));
  EXPECT_TRUE(Logged("count"));
  EXPECT_TRUE(Logged("stranger"));
}

TEST_F(RemoteConfigTest, AnOverrideIsCheckedAndRaisesTheEvent) {
  RemoteConfig remote(http, Settings(""));
  auto subscription = remote.onFetch.Subscribe([&](bool ok) { fetches.push_back(ok); });
  remote.Fetch();
  EXPECT_TRUE(http.requests.empty());  // no source: the defaults only
  remote.SyncOverride("count", "12");
  remote.SyncOverride("count", "twelve");
  EXPECT_EQ(remote.Text("count"), "12");
  // One event in all: neither the fetch without a source nor the refused "twelve" raised any.
  EXPECT_EQ(fetches, std::vector<bool>{true});
}

TEST_F(RemoteConfigTest, GoingAwayCancelsTheFetch) {
  {
    RemoteConfig remote(http, Settings());
    // Left unanswered, so the request is still open when the scope ends. The destructor has to
    // cancel it, or a late answer would call into an object that is gone.
    remote.Fetch();
  }
  EXPECT_EQ(http.cancelled, 1);
  EXPECT_FALSE(http.pending);
}

// Files and addresses through the desktop client: a good file, a missing one, one too large and a
// refused connection each end in one fetch event.
TEST_F(RemoteConfigTest, FilesAndAddressesThroughTheDesktopClient) {
  const auto folder = testing_support::TempPath("remote_files");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "remote_good.json") << R"({"count": 11})";
  // 102 bytes, over the limit of 64, although the content is valid JSON.
  std::ofstream(folder / "remote_big.json") << std::string(100, ' ') << "{}";
  platform::CurlHttpClient client(dispatcher);
  struct Case {
    std::string source;
    bool ok;
  };
  for (const Case& c :
       {Case{(folder / "remote_good.json").string(), true}, Case{(folder / "remote_missing.json").string(), false},
        Case{(folder / "remote_big.json").string(), false}, Case{"http://127.0.0.1:1/values", false}}) {
    auto settings = Settings(c.source);
    RemoteConfig remote(client, settings);
    std::optional<bool> fetched;
    auto subscription = remote.onFetch.Subscribe([&](bool ok) { fetched = ok; });
    remote.Fetch();
    // The client's answer comes through the dispatcher, so the loop has to keep running it. The
    // five-second limit turns an answer that never comes into a failed assertion instead of a
    // hanging test.
    for (auto until = std::chrono::steady_clock::now() + 5s; !fetched && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(2ms);
      dispatcher.RunPending();
    }
    // Stops here if no event came, because the optional is dereferenced next.
    ASSERT_TRUE(fetched.has_value()) << c.source;
    EXPECT_EQ(*fetched, c.ok) << c.source;
    EXPECT_EQ(remote.Text("count"), c.ok ? "11" : "") << c.source;
  }
  std::filesystem::remove_all(folder);
}

TEST(SafeAssetPathTest, NamesFromOutsideStayInTheFolder) {
  const std::filesystem::path folder = "/assets";
  EXPECT_EQ(SafeAssetPath(folder, "themes/tile_2.png"), folder / "themes/tile_2.png");
  // Refused are the empty name, a step to the parent at the start or further in, an absolute path,
  // a leading dot, and backslashes as separators.
  for (const char* bad : {"", "../secret", "themes/../../x", "/etc/passwd", ".hidden", "a\\..\\b"}) {
    EXPECT_FALSE(SafeAssetPath(folder, bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace foundation
