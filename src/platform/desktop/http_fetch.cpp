/*
 * Fetches one address synchronously, from a local file or over HTTP, and reports every outcome in
 * the response instead of throwing for a failed transfer. Fetch chooses the route by scheme;
 * FetchRemote configures a libcurl handle, drives it in short polls and turns the result into a
 * status, error and body. Transfer collects the body through the Write callback and remembers
 * whether the size cap stopped it. The abandon flag is watched only on the remote route.
 */
#include "platform/desktop/http_fetch.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace platform {
namespace {

// How often a transfer looks at whether it was abandoned.
constexpr int kPollMs = 50;
constexpr long kMaxRedirects = 5;

struct Transfer {
  size_t maxBytes = 0;
  std::vector<uint8_t> body;
  bool overCap = false;
};

// Called by libcurl for each piece of the body. Reaching the cap exactly is allowed: with a cap of
// 1000 and 900 bytes held, 100 more are kept, while 101 are refused whole.
size_t Write(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.overCap = true;
    return 0;  // makes libcurl stop with a write error
  }
  transfer.body.insert(transfer.body.end(), data, data + bytes);
  return bytes;
}

std::string TooLarge(size_t maxBytes) { return fmt::format("larger than {} bytes", maxBytes); }

HttpResponse ReadFile(const std::filesystem::path& path, size_t maxBytes) {
  HttpResponse response;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    response.error = "no such file";
    return response;
  }
  const auto size = std::filesystem::file_size(path, error);
  // The size is tested before the body is allocated, so an oversized file costs no memory.
  if (error || size > maxBytes) {
    response.error = error ? error.message() : TooLarge(maxBytes);
    return response;
  }
  std::ifstream in(path, std::ios::binary);
  response.body.resize(size);
  if (!in.read(reinterpret_cast<char*>(response.body.data()), static_cast<std::streamsize>(size))) {
    response.body.clear();
    response.error = "cannot read the file";
    return response;
  }
  // A local file reports the status of a successful HTTP answer, so callers can treat both routes
  // alike.
  response.status = 200;
  return response;
}

// Only http and https, redirects included: an address from outside must not reach other protocols.
void Configure(CURL* easy, const HttpRequest& request, Transfer& transfer, char* errorText) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Keeps libcurl from using signals for timeouts, which is needed when transfers run on several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // Stops early when the server announces a length over the cap. Write still counts what arrives,
  // since a length may not be announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Dominoes");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // libcurl keeps the pointers to errorText and transfer, so both must outlive the transfer.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
}

std::string Describe(CURLcode code, const Transfer& transfer, const HttpRequest& request, const char* errorText) {
  // The cap comes first because a refusal by Write reaches libcurl as a plain write error, which
  // would hide the real reason.
  if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) return TooLarge(request.maxBytes);
  if (code == CURLE_OPERATION_TIMEDOUT) return fmt::format("timed out after {} ms", request.timeout.count());
  return errorText[0] ? errorText : curl_easy_strerror(code);
}

// Runs the transfer on a multi handle of its own so that it can be abandoned between polls.
HttpResponse FetchRemote(const HttpRequest& request, const std::atomic<bool>& abandon) {
  HttpResponse response;
  Transfer transfer{.maxBytes = request.maxBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!easy || !multi) {
    response.error = "cannot start a transfer";
    return response;
  }
  Configure(easy.get(), request, transfer, errorText);
  curl_multi_add_handle(multi.get(), easy.get());
  int running = 1;
  while (running && !abandon) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
    // Sleeps until there is network activity or kPollMs has passed, so an idle transfer notices
    // abandon within about 50 ms.
    if (running) curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
  }
  // Stays in place when the loop ends without a finished transfer, as after an abandon, so that
  // case is reported as an error.
  CURLcode code = CURLE_ABORTED_BY_CALLBACK;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  }
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // The easy handle has to leave the multi handle before either is cleaned up.
  curl_multi_remove_handle(multi.get(), easy.get());
  response.status = static_cast<int>(status);
  if (code != CURLE_OK) {
    response.error = Describe(code, transfer, request, errorText);
  } else if (status < 200 || status > 299) {
    response.error = fmt::format("HTTP {}", status);
  }
  if (response.Ok() || code == CURLE_OK) response.body = std::move(transfer.body);
  return response;
}

}  // namespace

HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>& abandon) {
  const std::string_view url = request.url;
  const auto scheme = url.find("://");
  if (scheme == std::string_view::npos) return ReadFile(std::filesystem::path(url), request.maxBytes);
  if (url.starts_with("file://")) return ReadFile(std::filesystem::path(url.substr(7)), request.maxBytes);
  if (url.starts_with("http://") || url.starts_with("https://")) return FetchRemote(request, abandon);
  HttpResponse response;
  response.error = "unsupported address";
  return response;
}

}  // namespace platform
