// Opens support, privacy and terms pages in the system browser, each address marked with a per-run
// counter so the pages can tell visits apart. Only http, https and mailto addresses are opened, and
// the platform hands them over without a shell.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class UrlOpener;
}

namespace foundation {

class UrlOpener {
 public:
  explicit UrlOpener(platform::UrlOpener& system) : system_(system) {}

  // False when nothing was opened: an empty or refused address, or the system failed.
  bool Open(std::string_view url);

  // The address with "i=counter" joined to its query, before any fragment.
  static std::string WithCounter(std::string_view url, int counter);
  int Counter() const { return counter_; }

 private:
  platform::UrlOpener& system_;
  int counter_ = 1;
};

}  // namespace foundation
