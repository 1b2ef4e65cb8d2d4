// A tiny HTTP server on 127.0.0.1 for the client's tests. Each path gives one kind of answer:
// /ok, /missing (404), /slow (answers after a while), /big (a large body), /garbage (not HTTP),
// /pause (a short wait, counting how many requests are in at once).
#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "loopback_server.hpp"

namespace platform::testing {

class TestHttpServer {
 public:
  static constexpr size_t kBigSize = 1 << 20;

  std::string Url(const std::string& path) const { return server_.Url(path); }
  int PeakConcurrent() const { return peak_; }

 private:
  using Client = testing_support::LoopbackServer::Client;

  void Answer(const std::string& path, const Client& client) {
    if (path == "/ok") return client.Send("200 OK", "hello");
    if (path == "/big") return client.Send("200 OK", std::string(kBigSize, 'x'));
    if (path == "/garbage") return client.Raw(std::string("\x01\x02 not a reply at all\r\n\r\n", 25));
    if (path == "/slow") {
      server_.Sleep(std::chrono::seconds(5));
      return client.Send("200 OK", "late");
    }
    if (path == "/pause") {
      int now = ++concurrent_;
      int peak = peak_;
      while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
      }
      server_.Sleep(std::chrono::milliseconds(150));
      --concurrent_;
      return client.Send("200 OK", "paused");
    }
    client.Send("404 Not Found", "nothing here");
  }

  std::atomic<int> concurrent_{0};
  std::atomic<int> peak_{0};
  // Last, so that its threads have stopped before what they use goes.
  testing_support::LoopbackServer server_{
      [this](const std::string& path, const Client& client) { Answer(path, client); }};
};

}  // namespace platform::testing
