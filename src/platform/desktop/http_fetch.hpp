// One blocking fetch, run on an HTTP worker thread: libcurl for http and https, the file system for
// file:// and plain paths. It gives up soon after `abandon` is set.
#pragma once

#include <atomic>

#include "platform/http_client.hpp"

namespace platform {

HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>& abandon);

}  // namespace platform
