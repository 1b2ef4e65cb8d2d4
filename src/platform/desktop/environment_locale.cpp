/*
 * Takes the language from the first locale variable that is set and not empty, in POSIX order of
 * precedence. With LC_ALL empty, LC_MESSAGES unset and LANG=de_DE.UTF-8, LANG decides.
 */
#include <cstdlib>

#include "platform/system_locale.hpp"

namespace platform {
namespace {

class EnvironmentLocale final : public SystemLocale {
 public:
  explicit EnvironmentLocale(EnvironmentReader read) : read_(std::move(read)) {}

  std::string LanguageCode() const override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = read_(name);
      if (value && *value) return LanguageOfLocaleName(value);
    }
    return {};
  }

 private:
  EnvironmentReader read_;
};

}  // namespace

std::unique_ptr<SystemLocale> MakeEnvironmentLocale(EnvironmentReader read) {
  // Without a reader, the process environment is used.
  if (!read) read = [](const char* name) -> const char* { return std::getenv(name); };
  return std::make_unique<EnvironmentLocale>(std::move(read));
}

}  // namespace platform
