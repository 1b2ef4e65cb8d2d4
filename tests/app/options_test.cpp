/*
 * Checks the command-line parser from both sides: one line that uses every option together, and a
 * table of lines that must each be refused with a message. Parse supplies the program name, so the
 * cases list only real arguments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/options.hpp"

namespace app {
namespace {

std::optional<Options> Parse(std::vector<const char*> args, bool script, std::string& error) {
  // Takes the place of argv[0]; the parser must not count it as a positional argument.
  args.insert(args.begin(), "dominoes");
  return ParseOptions(static_cast<int>(args.size()), args.data(), {.acceptsScript = script}, error);
}

TEST(Options, ReadsEveryOption) {
  std::string error;
  auto options =
      Parse({"--data-dir", "d", "--seed", "42", "--size", "1080x2520", "--network", "off", "--language", "arabic",
             "--remote-config", "rc.json", "--content-url", "https://cdn.example/themes", "script.txt"},
            true, error);
  // Stops the test here on failure, since the checks below dereference the result.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->seed, 42u);
  EXPECT_EQ(options->size, glm::ivec2(1080, 2520));
  EXPECT_EQ(options->network, false);
  EXPECT_EQ(options->language, "arabic");
  EXPECT_EQ(options->remoteConfig, "rc.json");
  EXPECT_EQ(options->contentUrl, "https://cdn.example/themes");
  EXPECT_EQ(options->positional, std::vector<std::string>{"script.txt"});
}

TEST(Options, RefusesWhatItCannotRead) {
  struct Case {
    std::vector<const char*> args;
    bool script;
  };
  // A size of 10x10 is well formed and still refused. A lone script name fails where scripts are
  // not accepted, and two names fail even where they are.
  for (const auto& c : std::vector<Case>{{{"--bogus"}, false},
                                         {{"--seed", "x1"}, false},
                                         {{"--seed"}, false},
                                         {{"--size", "1080"}, false},
                                         {{"--size", "10x10"}, false},
                                         {{"--network", "maybe"}, false},
                                         {{"--content-url", "ftp://themes"}, false},
                                         {{"--content-url", "/tmp/themes"}, false},
                                         {{"script.txt"}, false},
                                         {{"a.txt", "b.txt"}, true}}) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, c.script, error)) << c.args[0];
    EXPECT_FALSE(error.empty());
    // The message must fit on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace app
