// A remote configuration over a hand-answered HTTP client and a small defaults file, with the log
// lines of the test kept for checking.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/dispatcher.hpp"
#include "engine/core/log.hpp"
#include "foundation/remote/remote_config.hpp"
#include "foundation/variables/variable.hpp"

namespace foundation::testing {

// Holds one open request at a time: a second Get before the answer would replace the first
// callback.
class AnsweredHttp : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest request, Callback done) override {
    requests.push_back(request);
    pending = std::move(done);
    return ++lastId;
  }
  void Cancel(platform::HttpRequestId) override {
    pending = nullptr;
    ++cancelled;
  }
  // Needs an open request. The callback is taken out before it runs, so a new Get made from inside
  // it is not wiped afterwards.
  void Answer(platform::HttpResponse response) { std::exchange(pending, nullptr)(std::move(response)); }
  void AnswerBody(const std::string& body) { Answer({.status = 200, .body = {body.begin(), body.end()}}); }

  std::vector<platform::HttpRequest> requests;
  Callback pending;
  platform::HttpRequestId lastId = 0;
  int cancelled = 0;
};

class RemoteTest : public ::testing::Test {
 protected:
  RemoteTest() {
    engine::log::SetSink(
        [this](engine::Severity, std::string_view, std::string_view line) { logs.emplace_back(line); });
  }
  // The sink captured this fixture, so it has to go before the log vector does.
  ~RemoteTest() override { engine::log::SetSink({}); }

  // The file is named after the running test, which keeps differently named tests apart. The
  // temporary stream closes at the end of its statement, so the text is on disk before the path is
  // returned.
  static std::filesystem::path WriteDefaults(const std::string& json) {
    auto file =
        std::filesystem::temp_directory_path() /
        ("remote_defaults_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::ofstream(file) << json;
    return file;
  }

  // Fetches and answers with the document at once.
  void Deliver(RemoteConfig& remote, const std::string& document) {
    // Must really open a request, which takes a source and no fetch already under way; otherwise
    // there is nothing to answer.
    remote.Fetch();
    http.AnswerBody(document);
  }

  bool Logged(std::string_view part) const {
    for (const auto& line : logs) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  AnsweredHttp http;
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  std::vector<std::string> logs;
};

}  // namespace foundation::testing
