/*
 * Checks that UrlOpener adds a running counter to each address it passes to the platform opener,
 * and that refused addresses neither reach that opener nor use up a number.
 */
#include <gtest/gtest.h>

#include "foundation/bus/url_opener.hpp"
#include "platform/url_opener.hpp"

namespace foundation {
namespace {

class RecordingOpener : public platform::UrlOpener {
 public:
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    // Reports success each time, so every address that gets this far is counted.
    return true;
  }
  std::vector<std::string> opened;
};

// The counter starts at 1 and joins with "?" or, after an existing query, with "&". It goes before
// a "#" fragment, so "?lang=es#top" becomes "?lang=es&i=2#top".
TEST(UrlOpenerTest, CounterJoinsTheQueryAndCountsOpenedAddresses) {
  RecordingOpener system;
  UrlOpener opener(system);
  EXPECT_TRUE(opener.Open("https://example.org/privacy"));
  EXPECT_TRUE(opener.Open("https://example.org/terms?lang=es#top"));
  EXPECT_TRUE(opener.Open("mailto:help@example.org"));
  EXPECT_EQ(system.opened,
            (std::vector<std::string>{"https://example.org/privacy?i=1", "https://example.org/terms?lang=es&i=2#top",
                                      "mailto:help@example.org?i=3"}));
}

TEST(UrlOpenerTest, RefusesEmptyAndUnsafeAddressesWithoutCounting) {
  RecordingOpener system;
  UrlOpener opener(system);
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "https://a.org/x y", "http://a.org/;\nrm",
                          "-https://a.org", "intent://x"}) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  EXPECT_TRUE(system.opened.empty());
  // Still at its starting value after seven refusals.
  EXPECT_EQ(opener.Counter(), 1);
}

}  // namespace
}  // namespace foundation
