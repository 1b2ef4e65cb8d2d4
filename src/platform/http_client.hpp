// Fetching a resource by address without holding up a frame: pictures, themes, remote values. The
// answer always arrives on the main thread, and never after the request was cancelled.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string url;  // http, https, file:// or a plain path
  std::chrono::milliseconds timeout{15000};
  size_t maxBytes = 16u << 20;
};

struct HttpResponse {
  int status = 0;  // the server's status, 200 for a local file read, 0 when nothing answered
  std::vector<uint8_t> body;
  std::string error;  // empty on success; a status outside 2xx is a failure too

  bool Ok() const { return error.empty(); }
};

using HttpRequestId = uint64_t;

class HttpClient {
 public:
  using Callback = std::function<void(HttpResponse)>;

  virtual ~HttpClient() = default;
  virtual HttpRequestId Get(HttpRequest request, Callback done) = 0;
  // The callback of a cancelled request never runs; cancelling a finished one does nothing.
  virtual void Cancel(HttpRequestId id) = 0;
};

}  // namespace platform
