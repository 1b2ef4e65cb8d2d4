// The desktop's URL opener: posix_spawnp of the opener program with the address as one argument, so
// that no shell ever reads the address. Finished children are reaped on later calls.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <vector>

#include "engine/core/log.hpp"
#include "platform/url_opener.hpp"

namespace platform {
namespace {

class SpawnUrlOpener final : public UrlOpener {
 public:
  explicit SpawnUrlOpener(std::string program) : program_(std::move(program)) {}
  ~SpawnUrlOpener() override { Reap(); }
  SpawnUrlOpener(const SpawnUrlOpener&) = delete;
  SpawnUrlOpener& operator=(const SpawnUrlOpener&) = delete;

  bool Open(std::string_view url) override {
    Reap();
    if (url.empty()) {
      engine::log::Warning("Core", "Attempted to open an empty address.");
      return false;
    }
    if (!IsOpenableUrl(url)) {
      engine::log::Warning("Core", "Refused to open an address that is not http, https or mailto.");
      return false;
    }
    engine::log::Info("Core", "Opening {}", url);
    std::string argument(url);
    std::vector<char*> argv = {program_.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (int error = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv.data(), environ); error != 0) {
      engine::log::Warning("Core", "Could not start {}: {}", program_, std::strerror(error));
      return false;
    }
    children_.push_back(child);
    return true;
  }

 private:
  void Reap() {
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  }

  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace

std::unique_ptr<UrlOpener> MakeDesktopUrlOpener(std::string program) {
  return std::make_unique<SpawnUrlOpener>(std::move(program));
}

}  // namespace platform
