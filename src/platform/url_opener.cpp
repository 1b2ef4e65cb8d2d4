/*
 * Checks an address's bytes and scheme before it is used. The logging opener runs that check
 * first, so a refused address is reported without its text and an accepted one is only logged.
 */
#include "platform/url_opener.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.hpp"

namespace platform {

bool IsOpenableUrl(std::string_view url) {
  const bool clean = std::ranges::none_of(url, [](char c) {
    // Where char is signed, UTF-8 bytes would be negative and fail the test; as unsigned, 0xC3 is
    // 195 and passes.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f;
  });
  if (!clean) return false;
  // Eight characters cover the longest scheme.
  std::string lower(url.substr(0, std::min<size_t>(url.size(), 8)));
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
  // Something must follow the scheme: a bare "mailto:" is refused.
  return std::ranges::any_of(
      kSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme) && url.size() > scheme.size(); });
}

namespace {

class LoggingUrlOpener final : public UrlOpener {
 public:
  bool Open(std::string_view url) override {
    if (!IsOpenableUrl(url)) {
      engine::log::Warning("Core", "Refused to open an address that is not http, https or mailto.");
      return false;
    }
    engine::log::Info("Core", "Opening {}", url);
    return true;
  }
};

}  // namespace

std::unique_ptr<UrlOpener> MakeLoggingUrlOpener() { return std::make_unique<LoggingUrlOpener>(); }

}  // namespace platform
