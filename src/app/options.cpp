/*
 * Turns the command line into Options by looking arguments up in a table of names and readers. A
 * reader checks the value after its name and stores it, or gives a reason that ends the parsing.
 * An argument that matches no name is the script, where the caller takes one, or an error. A new
 * option needs an entry in the table and a line in the help text, which is written separately.
 */
#include "app/options.hpp"

#include <charconv>
#include <functional>
#include <string_view>

namespace app {
namespace {

// Splits at the first x: 1080x1920 gives 1080 and 1920, while 100x200x300 fails because its second
// part, 200x300, is not a number to the end. The width may already be written when the height
// fails, so size counts only on true.
bool ParseSize(std::string_view text, glm::ivec2& size) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto parse = [](std::string_view part, int& out) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    // Reading must reach the end of the part, so 1080px is refused, and an empty part fails too.
    // Both bounds are allowed: 64 passes and 63 does not.
    return ec == std::errc() && end == part.data() + part.size() && out >= 64 && out <= 16384;
  };
  return parse(text.substr(0, x), size.x) && parse(text.substr(x + 1), size.y);
}

// Reads an option's value into the options; false with the reason when the value is not right.
using Reader = std::function<bool(std::string_view value, Options& options, std::string& error)>;

// Built on the first call and kept, so the iterators that ParseOptions compares come from one
// vector.
const std::vector<std::pair<std::string_view, Reader>>& Readers() {
  static const std::vector<std::pair<std::string_view, Reader>> readers = {
      {"--data-dir",
       [](std::string_view v, Options& o, std::string&) {
         o.dataDir = v;
         return true;
       }},
      {"--remote-config",
       [](std::string_view v, Options& o, std::string&) {
         o.remoteConfig = v;
         return true;
       }},
      {"--content-url",
       [](std::string_view v, Options& o, std::string& error) {
         if (!v.starts_with("http://") && !v.starts_with("https://")) {
           error = "--content-url takes an http or https address";
           return false;
         }
         o.contentUrl = v;
         return true;
       }},
      {"--pictures",
       [](std::string_view v, Options& o, std::string&) {
         o.pictures = v;
         return true;
       }},
      {"--language",
       [](std::string_view v, Options& o, std::string&) {
         o.language = v;
         return true;
       }},
      {"--network",
       [](std::string_view v, Options& o, std::string& error) {
         if (v != "on" && v != "off") {
           error = "--network takes on or off";
           return false;
         }
         o.network = v == "on";
         return true;
       }},
      {"--seed",
       [](std::string_view v, Options& o, std::string& error) {
         uint64_t seed = 0;
         // An unsigned read takes no minus sign, so -1 is refused, as is a number too large for 64
         // bits.
         auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
         if (ec != std::errc() || end != v.data() + v.size()) {
           error = "--seed takes a whole number";
           return false;
         }
         o.seed = seed;
         return true;
       }},
      {"--size",
       [](std::string_view v, Options& o, std::string& error) {
         glm::ivec2 size;
         if (!ParseSize(v, size)) {
           error = "--size takes WIDTHxHEIGHT in pixels, such as 1080x1920";
           return false;
         }
         o.size = size;
         return true;
       }},
  };
  return readers;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, const OptionSpec& spec, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after help, so a bad option later in the line still fails.
      options.help = true;
      continue;
    }
    // Names must match whole, so --seed=5 is not found here and ends as an unknown option.
    auto reader = std::ranges::find(Readers(), arg, &std::pair<std::string_view, Reader>::first);
    if (reader != Readers().end()) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      // The next argument is the value whatever it looks like: --language --help sets the language
      // to --help. A repeated option overwrites its earlier value.
      ++i;
      if (!reader->second(argv[i], options, error)) return std::nullopt;
    } else if (spec.acceptsScript && options.positional.empty() && !arg.starts_with('-')) {
      options.positional.emplace_back(arg);
    } else {
      error = (arg.starts_with('-') ? "unknown option " : "unexpected argument ") + std::string(arg);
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
         "  --pictures DIR           the folder the photo gallery shows\n"
         "  --content-url URL        where downloadable themes come from\n"
         "  --help                   this text\n";
}

}  // namespace app
