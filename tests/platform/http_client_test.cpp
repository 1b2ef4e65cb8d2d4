/*
 * Drives a CurlHttpClient against a local test server and local files. Requests run in the
 * background, and their callbacks arrive only when the test thread calls RunPending on the
 * dispatcher, so the tests alternate between sleeping and pumping. Fixed sleeps without pumping
 * are deliberate: they show what happens while answers are still waiting. The limits on time, size
 * and number of requests are each set low enough for the server's replies to cross them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/desktop/curl_http_client.hpp"
#include "test_http_server.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public ::testing::Test {
 protected:
  // Runs the main thread's share until `done` holds or time runs out.
  template <typename Predicate>
  bool PumpUntil(Predicate done, std::chrono::milliseconds limit = 5s) {
    auto until = std::chrono::steady_clock::now() + limit;
    // RunPending is what delivers the callbacks, so sleeping alone would never make the condition
    // true. The condition is tested before the deadline, so one that already holds succeeds
    // without pumping.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(2ms);
      dispatcher.RunPending();
    }
    return true;
  }

  // Turns the asynchronous Get into a blocking call. An empty result means that no callback came
  // within five seconds, which is different from a response that carries an error.
  std::optional<HttpResponse> GetNow(HttpRequest request) {
    std::optional<HttpResponse> result;
    client->Get(std::move(request), [&](HttpResponse response) { result = std::move(response); });
    PumpUntil([&] { return result.has_value(); });
    return result;
  }

  // Members are destroyed in reverse order, so the client goes first, while the dispatcher it was
  // given and the server still exist. It is optional so that a test can rebuild it or end it
  // early.
  testing::TestHttpServer server;
  engine::Dispatcher dispatcher;
  std::optional<CurlHttpClient> client{std::in_place, dispatcher};
};

struct Case {
  const char* path;
  int status;
  bool ok;
  const char* body;
  const char* errorHas;
};

TEST_F(HttpClientTest, AnswersEachKindOfReply) {
  // The server holds /slow for 5 s against a timeout of 300 ms, and /big sends 1048576 bytes
  // against a cap of 65536. The latter still reports status 200, since the headers arrived before
  // the body was refused. A status of 0 in the table means that the status is not compared.
  const Case cases[] = {
      {"/ok", 200, true, "hello", ""},      {"/missing", 404, false, "", "404"},
      {"/slow", 0, false, "", "timed out"}, {"/big", 200, false, "", "larger than"},
      {"/garbage", 0, false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto response = GetNow({.url = server.Url(c.path), .timeout = 300ms, .maxBytes = 64 * 1024});
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->Ok(), c.ok) << response->error;
    EXPECT_NE(response->error.find(c.errorHas), std::string::npos) << response->error;
    if (c.ok) EXPECT_EQ(std::string(response->body.begin(), response->body.end()), c.body);
    if (c.status) EXPECT_EQ(response->status, c.status);
    // A 404 may keep the body the server sent with it; the other failures must not hand over a
    // partial one.
    if (!c.ok) EXPECT_TRUE(response->body.empty() || c.status == 404);
  }
}

TEST_F(HttpClientTest, AnswersOnlyOnTheMainThreadAndNeverAfterCancel) {
  bool cancelledCalled = false;
  bool okCalled = false;
  auto slow =
      client->Get({.url = server.Url("/slow"), .timeout = 300ms}, [&](HttpResponse) { cancelledCalled = true; });
  client->Get({.url = server.Url("/ok")}, [&](HttpResponse) { okCalled = true; });
  client->Cancel(slow);
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(okCalled);  // the answer waits in the dispatcher until the frame runs it
  EXPECT_TRUE(PumpUntil([&] { return okCalled; }));
  // Together with the 100 ms above this passes the slow request's 300 ms timeout, so anything it
  // would still report has had time to reach the dispatcher.
  std::this_thread::sleep_for(400ms);
  dispatcher.RunPending();
  EXPECT_FALSE(cancelledCalled);
}

TEST_F(HttpClientTest, RunsOnlyAFewAtOnce) {
  // Replaces the fixture's client with one limited to two requests at a time. Six pauses of 150 ms
  // then need at least three rounds, well within the five seconds.
  client.emplace(dispatcher, 2);
  int answered = 0;
  for (int i = 0; i < 6; ++i) client->Get({.url = server.Url("/pause")}, [&](HttpResponse r) { answered += r.Ok(); });
  EXPECT_TRUE(PumpUntil([&] { return answered == 6; }));
  EXPECT_LE(server.PeakConcurrent(), 2);
  EXPECT_GE(server.PeakConcurrent(), 1);
}

TEST_F(HttpClientTest, ShutdownAbandonsWhatIsOutstanding) {
  bool called = false;
  client->Get({.url = server.Url("/slow"), .timeout = 10s}, [&](HttpResponse) { called = true; });
  client->Get({.url = server.Url("/ok")}, [&](HttpResponse) { called = true; });
  std::this_thread::sleep_for(100ms);
  auto start = std::chrono::steady_clock::now();
  // The server would hold /slow for 5 s and the request allows 10 s, so finishing within 1 s shows
  // that destruction does not wait for it.
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  // The /ok answer may already have been queued before the reset; running the queue now must not
  // call back either.
  dispatcher.RunPending();
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ReadsLocalFilesWithinTheCap) {
  auto folder = std::filesystem::temp_directory_path() / ("http_client_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "small.txt") << "local";
  std::ofstream(folder / "large.txt") << std::string(2000, 'y');
  const std::string small = (folder / "small.txt").string();

  for (const auto& url : {small, "file://" + small}) {
    auto response = GetNow({.url = url});
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->Ok()) << response->error;
    EXPECT_EQ(std::string(response->body.begin(), response->body.end()), "local");
  }
  // In turn: 2000 bytes against a cap of 1000, a file that does not exist, a folder, and addresses
  // that are neither http nor a readable file.
  for (const auto& url : {(folder / "large.txt").string(), (folder / "absent.txt").string(), folder.string(),
                          std::string("ftp://127.0.0.1/x"), std::string("")}) {
    auto response = GetNow({.url = url, .maxBytes = 1000});
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->Ok()) << url;
    EXPECT_TRUE(response->body.empty()) << url;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
