#include "app/options.hpp"

#include <charconv>
#include <string_view>

namespace app {
namespace {

bool ParseSize(std::string_view text, glm::ivec2& size) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto parse = [](std::string_view part, int& out) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    return ec == std::errc() && end == part.data() + part.size() && out >= 64 && out <= 16384;
  };
  return parse(text.substr(0, x), size.x) && parse(text.substr(x + 1), size.y);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, const OptionSpec& spec, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    auto missing = [&] {
      error = std::string(arg) + " needs a value";
      return std::nullopt;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v) return missing();
      options.dataDir = *v;
    } else if (arg == "--remote-config") {
      auto v = value();
      if (!v) return missing();
      options.remoteConfig = *v;
    } else if (arg == "--language") {
      auto v = value();
      if (!v) return missing();
      options.language = *v;
    } else if (arg == "--network") {
      auto v = value();
      if (!v) return missing();
      if (*v != "on" && *v != "off") {
        error = "--network takes on or off";
        return std::nullopt;
      }
      options.network = *v == "on";
    } else if (arg == "--seed") {
      auto v = value();
      if (!v) return missing();
      uint64_t seed = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc() || end != v->data() + v->size()) {
        error = "--seed takes a whole number";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--size") {
      auto v = value();
      if (!v) return missing();
      glm::ivec2 size;
      if (!ParseSize(*v, size)) {
        error = "--size takes WIDTHxHEIGHT in pixels, such as 1080x1920";
        return std::nullopt;
      }
      options.size = size;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    } else if (spec.acceptsScript && options.positional.empty()) {
      options.positional.emplace_back(arg);
    } else {
      error = "unexpected argument " + std::string(arg);
      return std::nullopt;
    }
  }
  return options;
}

std::string HelpText(bool driver) {
  std::string usage = driver ? "usage: dominoes_drive --data-dir DIR [options] [SCRIPT]\n"
                               "Runs the game with no window on a simulated clock, one command a line.\n"
                             : "usage: dominoes [options]\n";
  return usage +
         "  --data-dir DIR           where progress is kept\n"
         "  --seed N                 seed of the random source\n"
         "  --size WxH               screen size in pixels\n"
         "  --remote-config FILE|URL remote values over the defaults\n"
         "  --language NAME          english, spanish, portuguese or arabic\n"
         "  --network on|off         whether the device reports a network\n"
         "  --help                   this text\n";
}

}  // namespace app
