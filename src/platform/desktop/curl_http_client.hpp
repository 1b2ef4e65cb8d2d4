// The desktop's HTTP client: a few worker threads running libcurl, handing each answer to the
// main thread through the dispatcher. Local files are read on the workers too.
#pragma once

#include <memory>

#include "engine/core/dispatcher.hpp"
#include "platform/http_client.hpp"

namespace platform {

class CurlHttpClient final : public HttpClient {
 public:
  // At most `parallel` requests run at once; the rest wait their turn.
  explicit CurlHttpClient(engine::Dispatcher& dispatcher, int parallel = 4);
  // Abandons what is outstanding and joins the workers; no callback runs afterwards.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId Get(HttpRequest request, Callback done) override;
  void Cancel(HttpRequestId id) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
