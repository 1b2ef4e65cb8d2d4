/*
 * Checks an address, adds the counter to its query and hands the result to the platform's opener.
 */
#include "foundation/bus/url_opener.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/url_opener.hpp"

namespace foundation {

std::string UrlOpener::WithCounter(std::string_view url, int counter) {
  // Without a '#', find gives npos; clamping it to the size makes the later substr empty instead
  // of throwing.
  const size_t fragment = std::min(url.find('#'), url.size());
  const std::string_view base = url.substr(0, fragment);
  // With counter 2, "p?a=1#top" becomes "p?a=1&i=2#top", and "p" becomes "p?i=2".
  const char joiner = base.find('?') == std::string_view::npos ? '?' : '&';
  return fmt::format("{}{}i={}{}", base, joiner, counter, url.substr(fragment));
}

bool UrlOpener::Open(std::string_view url) {
  if (url.empty()) {
    engine::log::Warning("Core", "Attempted to open an empty URL.");
    return false;
  }
  if (!platform::IsOpenableUrl(url)) {
    engine::log::Warning("Core", "Refused to open an address that is not http, https or mailto.");
    return false;
  }
  engine::log::Info("Core", "Opening URL: {} (Counter: {})", url, counter_);
  const bool opened = system_.Open(WithCounter(url, counter_));
  // Advances even when the system fails to open the page, but not for a refused address.
  ++counter_;
  return opened;
}

}  // namespace foundation
