/*
 * Checks which addresses may be opened and how they reach the program that opens them. The desktop
 * opener is pointed at a shell script that records its arguments in a file, so the tests see
 * exactly what was passed without a browser. That script runs as a separate process, so the tests
 * wait for its file, or wait a while to see that none appears.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/url_opener.hpp"

namespace platform {
namespace {

TEST(UrlOpenerTest, OnlyWebAndMailAddressesAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme is matched without regard to case and needs something after it. Text starting with
  // dashes could be read as an option by the program started, and spaces or line breaks do not
  // belong in an address.
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"mailto:help@example.org?subject=Hi", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"ftp://example.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(UrlOpenerTest, TheLoggingOpenerRefusesWhatTheDesktopWouldAndOpensNothing) {
  auto urls = MakeLoggingUrlOpener();
  EXPECT_TRUE(urls->Open("https://example.org/privacy"));
  EXPECT_FALSE(urls->Open("file:///etc/passwd"));
}

// A stand-in for the browser that writes down the arguments it was given, one a line.
class UrlOpenerSpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder);
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.out\"\n";
    // A file made by ofstream is not executable, and without this the script could not be started.
    chmod(opener.c_str(), 0755);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string Recorded() {
    const auto out = opener.string() + ".out";
    // Waits up to 200 * 10 ms = 2 s for the file. The shell creates it before printf writes to it,
    // hence the short extra sleep before reading.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("url_opener_" + std::to_string(getpid()));
  std::filesystem::path opener = folder / "opener";
};

TEST_F(UrlOpenerSpawnTest, HandsTheAddressOverAsOneArgumentAndAddsNothing) {
  auto urls = MakeDesktopUrlOpener(opener.string());
  // Holds characters a shell would act on: &, $( ) and ;. Getting it back whole on one line shows
  // that it went over as a single argument.
  const std::string url = "https://example.org/terms?lang=en&x=$(touch%20pwned);echo";
  EXPECT_TRUE(urls->Open(url));
  EXPECT_EQ(Recorded(), url + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(UrlOpenerSpawnTest, RefusesWithoutStartingAnything) {
  auto urls = MakeDesktopUrlOpener(opener.string());
  EXPECT_FALSE(urls->Open("file:///etc/passwd"));
  EXPECT_FALSE(urls->Open(""));
  // Gives a script started by mistake time to leave its file.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(opener.string() + ".out"));
  EXPECT_FALSE(MakeDesktopUrlOpener((folder / "absent").string())->Open("https://example.org"));
}

}  // namespace
}  // namespace platform
