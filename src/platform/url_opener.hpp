// Opens an address in the system browser or mail program: support, privacy and terms pages. Only
// http, https and mailto addresses are opened; the caller adds any query of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Whether an address may be handed to the system: an http, https or mailto address with no spaces or
// control characters.
bool IsOpenableUrl(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False, with a log line, when the address is refused or could not be handed over.
  virtual bool Open(std::string_view url) = 0;
};

// The desktop's opener runs `program` (found on the PATH) with the address as its one argument,
// never through a shell.
std::unique_ptr<UrlOpener> MakeDesktopUrlOpener(std::string program = "xdg-open");

// Automated play starts no program on the machine it runs on: this opener checks and logs each
// address as the desktop's would, and hands it to nothing.
std::unique_ptr<UrlOpener> MakeLoggingUrlOpener();

}  // namespace platform
