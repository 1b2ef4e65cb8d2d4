// A small HTTP server on 127.0.0.1 that hands out the built themes the way a content server might on
// a bad day. The first segment of a path says how: /good/ sends the file, /slow/ sends it after a
// while, /fail/ answers 500, /rubbish/ sends bytes that are no picture and no JSON, and /huge/ sends
// pictures whose header claims a size no page holds. It counts the requests of each kind.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace board::testing {

class ThemeServer {
 public:
  explicit ThemeServer(std::filesystem::path folder, std::chrono::milliseconds slowness)
      : folder_(std::move(folder)), slowness_(slowness) {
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

  ~ThemeServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
  }

  std::string Url(const std::string& kind) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + kind; }
  int Requests(const std::string& kind) {
    std::lock_guard lock(mutex_);
    return requests_[kind];
  }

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
    const auto start = request.find(' ') + 2;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto slash = path.find('/');
    Answer(client, path.substr(0, slash), slash == std::string::npos ? "" : path.substr(slash + 1));
    close(client);
  }

  void Answer(int client, const std::string& kind, const std::string& file) {
    {
      std::lock_guard lock(mutex_);
      ++requests_[kind];
    }
    if (kind == "fail") return Send(client, "500 Internal Server Error", "down");
    if (kind == "rubbish") return Send(client, "200 OK", std::string(3000, '\x7f') + "\x89PNG");
    if (kind == "huge") {
      // A PNG signature and a header chunk for 100000 × 100000 pixels, then nothing of use.
      std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
      return Send(client, "200 OK", png + std::string(64, '\0'));
    }
    if (kind == "slow") Sleep(slowness_);
    std::ifstream in(folder_ / file, std::ios::binary);
    if (!in) return Send(client, "404 Not Found", "");
    Send(client, "200 OK", std::string(std::istreambuf_iterator<char>(in), {}));
  }

  void Sleep(std::chrono::milliseconds duration) {
    auto until = std::chrono::steady_clock::now() + duration;
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  static void Send(int client, const std::string& status, const std::string& body) {
    std::string bytes = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
    size_t sent = 0;
    while (sent < bytes.size()) {
      auto n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  std::filesystem::path folder_;
  std::chrono::milliseconds slowness_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::map<std::string, int> requests_;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

}  // namespace board::testing
