// The command-line options of the game and of its driver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {

struct Options {
  std::string dataDir;       // where progress is kept; empty for the platform's default
  std::string remoteConfig;  // a file or URL overlaying the default remote configuration
  std::string language;      // empty to follow the system
  std::string pictures;      // the folder the photo gallery shows; empty for the user's pictures
  std::string contentUrl;    // where downloadable themes come from; empty keeps the stored address
  std::optional<bool> network;
  std::optional<uint64_t> seed;
  std::optional<glm::ivec2> size;
  std::vector<std::string> positional;
  bool help = false;
};

struct OptionSpec {
  bool acceptsScript = false;  // the driver takes one positional script file
};

// Parses argv[1..]; on a bad option returns nothing and puts a one-line reason in `error`.
std::optional<Options> ParseOptions(int argc, const char* const* argv, const OptionSpec& spec, std::string& error);

// The help text for the game, or for the driver when `driver` is set.
std::string HelpText(bool driver);

}  // namespace app
