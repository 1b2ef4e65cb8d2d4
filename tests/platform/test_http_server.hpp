// A tiny HTTP server on 127.0.0.1 for the client's tests. Each path gives one kind of answer:
// /ok, /missing (404), /slow (answers after a while), /big (a large body), /garbage (not HTTP),
// /pause (a short wait, counting how many requests are in at once).
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

class TestHttpServer {
 public:
  static constexpr size_t kBigSize = 1 << 20;

  TestHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }

  ~TestHttpServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int PeakConcurrent() const { return peak_; }

 private:
  void Accept() {
    while (!stopping_) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      connections_.emplace_back([this, client] { Serve(client); });
    }
  }

  void Serve(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      auto n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
    }
    const auto start = request.find(' ') + 1;
    Answer(client, request.substr(start, request.find(' ', start) - start));
    close(client);
  }

  void Answer(int client, const std::string& path) {
    if (path == "/ok") return Send(client, "200 OK", "hello");
    if (path == "/big") return Send(client, "200 OK", std::string(kBigSize, 'x'));
    if (path == "/garbage") return Raw(client, std::string("\x01\x02 not a reply at all\r\n\r\n", 25));
    if (path == "/slow") {
      Sleep(std::chrono::seconds(5));
      return Send(client, "200 OK", "late");
    }
    if (path == "/pause") {
      int now = ++concurrent_;
      int peak = peak_;
      while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
      }
      Sleep(std::chrono::milliseconds(150));
      --concurrent_;
      return Send(client, "200 OK", "paused");
    }
    Send(client, "404 Not Found", "nothing here");
  }

  void Sleep(std::chrono::milliseconds duration) {
    auto until = std::chrono::steady_clock::now() + duration;
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  static void Send(int client, const std::string& status, const std::string& body) {
    Raw(client, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body);
  }

  static void Raw(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      auto n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> concurrent_{0};
  std::atomic<int> peak_{0};
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

}  // namespace platform::testing
