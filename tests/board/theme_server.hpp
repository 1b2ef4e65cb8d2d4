// A small HTTP server on 127.0.0.1 that hands out the built themes the way a content server might on
// a bad day. The first segment of a path says how: /good/ sends the file, /slow/ sends it after a
// while, /fail/ answers 500, /rubbish/ sends bytes that are no picture and no JSON, and /huge/ sends
// pictures whose header claims a size no page holds. It counts the requests of each kind.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "loopback_server.hpp"

namespace board::testing {

class ThemeServer {
 public:
  explicit ThemeServer(std::filesystem::path folder, std::chrono::milliseconds slowness)
      : folder_(std::move(folder)), slowness_(slowness) {}

  std::string Url(const std::string& kind) const { return server_.Url("/" + kind); }
  int Requests(const std::string& kind) {
    std::lock_guard lock(mutex_);
    return requests_[kind];
  }

 private:
  using Client = testing_support::LoopbackServer::Client;

  // The path's first segment is the kind of answer, the rest the file.
  void Answer(const std::string& path, const Client& client) {
    const std::string rest = path.empty() ? path : path.substr(1);
    const auto slash = rest.find('/');
    const std::string kind = rest.substr(0, slash);
    const std::string file = slash == std::string::npos ? "" : rest.substr(slash + 1);
    {
      std::lock_guard lock(mutex_);
      ++requests_[kind];
    }
    if (kind == "fail") return client.Send("500 Internal Server Error", "down");
    if (kind == "rubbish") return client.Send("200 OK", std::string(3000, '\x7f') + "\x89PNG");
    if (kind == "huge") {
      // A PNG signature and a header chunk for 100000 × 100000 pixels, then nothing of use.
      std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
      return client.Send("200 OK", png + std::string(64, '\0'));
    }
    if (kind == "slow") server_.Sleep(slowness_);
    std::ifstream in(folder_ / file, std::ios::binary);
    if (!in) return client.Send("404 Not Found", "");
    client.Send("200 OK", std::string(std::istreambuf_iterator<char>(in), {}));
  }

  std::filesystem::path folder_;
  std::chrono::milliseconds slowness_;
  std::mutex mutex_;
  std::map<std::string, int> requests_;
  // Last, so that its threads have stopped before what they use goes.
  testing_support::LoopbackServer server_{
      [this](const std::string& path, const Client& client) { Answer(path, client); }};
};

}  // namespace board::testing
