// The language the device is set to, as a lower-case ISO 639 code ("pt" for Brazilian Portuguese),
// so the game can start in the player's own language. Empty when the device names none.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SystemLocale {
 public:
  virtual ~SystemLocale() = default;
  virtual std::string LanguageCode() const = 0;
};

// The language part of a POSIX locale name: "es" of "es_MX.UTF-8@euro"; empty for "C", "POSIX" or
// text that names no language.
std::string LanguageOfLocaleName(std::string_view name);

// The desktop's answer, from LC_ALL, then LC_MESSAGES, then LANG: the first that is set and not
// empty decides, as for any program's messages. The reader stands in for the environment in tests.
using EnvironmentReader = std::function<const char*(const char* name)>;
std::unique_ptr<SystemLocale> MakeEnvironmentLocale(EnvironmentReader read = {});

}  // namespace platform
