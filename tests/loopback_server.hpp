// A tiny HTTP server on 127.0.0.1 for tests. Each request, on a thread of its own, hands its path
// (the part after the host, from its "/") to the answer, which replies through the client: a reply
// with a status and a body, or any bytes at all.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
 public:
  // Borrows the socket: Serve() closes it once the answer returns, so an answer must not keep a
  // copy of the client for later.
  class Client {
   public:
    explicit Client(int socket) : socket_(socket) {}
    void Send(const std::string& status, const std::string& body) const {
      Raw("HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\nConnection: close\r\n\r\n" + body);
    }
    // send() may take only part of the bytes, so the loop goes on from what was sent. MSG_NOSIGNAL
    // makes a write to a closed peer return an error instead of raising SIGPIPE, which would end
    // the test process.
    void Raw(const std::string& bytes) const {
      size_t sent = 0;
      while (sent < bytes.size()) {
        auto n = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
      }
    }

   private:
    int socket_;
  };
  using Answer = std::function<void(const std::string& path, const Client& client)>;

  explicit LoopbackServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, so the system picks a free one; getsockname() reads it back for
    // Url().
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }

  // The flag ends a Sleep() inside an answer and shutdown() wakes the blocked accept(). The
  // acceptor is joined before the connections because it is the thread that adds to that vector.
  ~LoopbackServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Waits that long, or less when the server stops meanwhile.
  void Sleep(std::chrono::milliseconds duration) const {
    auto until = std::chrono::steady_clock::now() + duration;
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
    // A request may arrive in pieces, so this reads up to the blank line that ends the headers; it
    // does not wait for a body.
    while (request.find("\r\n\r\n") == std::string::npos) {
      auto n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
    }
    // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, giving "/a". With no
    // space at all, npos + 1 wraps to 0, so an empty request gives an empty path.
    const auto start = request.find(' ') + 1;
    answer_(request.substr(start, request.find(' ', start) - start), Client(client));
    close(client);
  }

  // Runs on the connections' threads, perhaps several at once, so state it captures needs its own
  // locking.
  Answer answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

}  // namespace testing_support
