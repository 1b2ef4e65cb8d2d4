// The events hub on home: which tiles show, in what order, and how large it draws.
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "events/hub/events_hub.hpp"

namespace events {
namespace {

// Builds a home screen with a logo, a tournaments entry and a hub of four tiles, then checks what
// the hub shows for a given configuration. The two switches and the configuration are set first,
// because the hub reads them when it is activated. The outcome is read back from the nodes: which
// are active, and in what order they stand under the hub's root. The scale rule is a pure function
// and is tested apart.
class EventsHubTest : public engine::testing::EngineTest {
 protected:
  EventsHubTest() {
    for (const char* name : {"leagues", "epic_race", "tournaments", "jigsaw"}) tiles.push_back(&hubRoot.AddChild(name));
  }

  // Adds a new hub to the same screen each time. A second call in a test works on nodes the first
  // one already changed, so the hub has to switch tiles both on and off and not just hide or show
  // them.
  void Activate(foundation::EventsHubData data) {
    config.SetValue(std::move(data));
    auto& hub = screen.Add<EventsHub>(EventsHub::Parts{.eventsConfig = config,
                                                       .tournamentsActive = tournaments,
                                                       .epicRaceActive = races,
                                                       .appLogo = logo,
                                                       .tournamentsRoot = tournamentsEntry,
                                                       .eventsHubRoot = hubRoot,
                                                       .eventsInHub = tiles});
    hub.Activated();
  }

  // The names of the shown tiles in their order.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (size_t i = 0; i < hubRoot.ChildCount(); ++i) {
      if (hubRoot.Child(i).ActiveSelf()) names.push_back(hubRoot.Child(i).Name());
    }
    return names;
  }

  engine::Dispatcher dispatcher;
  foundation::VariableRegistry registry{dispatcher};
  foundation::RecordVariable<foundation::EventsHubData> config{registry, {"events_hub", "events_hub"}, {}};
  foundation::BoolVariable tournaments{registry, {"tournaments_active", "tournaments_active"}, true};
  foundation::BoolVariable races{registry, {"epic_race_active", "epic_race_active"}, true};
  engine::Node& screen = Root().AddChild("home");
  engine::Node& logo = screen.AddChild("title");
  engine::Node& tournamentsEntry = screen.AddChild("tournaments_entry");
  engine::Node& hubRoot = screen.AddChild("events_hub");
  std::vector<engine::Node*> tiles;
};

TEST_F(EventsHubTest, TheOrderNamesTheTilesThatShowAndTheirPlaces) {
  // The name without a tile is passed over. The tiles start as leagues, epic_race, tournaments,
  // jigsaw; the two that go by switches stay ahead, and the listed ones follow in the order given.
  Activate({.enabled = true, .order = {"jigsaw", "missing", "leagues"}});
  // The races and the tournaments follow their own switches whatever the order says.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"epic_race", "tournaments", "jigsaw", "leagues"}));
  EXPECT_TRUE(hubRoot.ActiveSelf());
  EXPECT_FALSE(logo.ActiveSelf());
  EXPECT_FALSE(tournamentsEntry.ActiveSelf());
}

TEST_F(EventsHubTest, AnOrderOfTheRaceAloneLeavesTheTournamentsToTheirSwitch) {
  tournaments.SetValue(false);
  Activate({.enabled = true, .order = {"epic_race"}});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"epic_race"}));
  // The reverse case: the race is listed but switched off and hides, while the tournaments are
  // unlisted but switched on and show.
  races.SetValue(false);
  tournaments.SetValue(true);
  Activate({.enabled = true, .order = {"epic_race"}});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"tournaments"}));
}

// With the hub off, the order has no effect. The entry and the logo share one place: the
// tournaments switch picks one and hides the other.
TEST_F(EventsHubTest, WithTheHubOffHomeShowsTheTournamentsEntryOrTheLogo) {
  Activate({.enabled = false, .order = {"leagues"}});
  EXPECT_FALSE(hubRoot.ActiveSelf());
  EXPECT_TRUE(tournamentsEntry.ActiveSelf());
  EXPECT_FALSE(logo.ActiveSelf());
  tournaments.SetValue(false);
  Activate({.enabled = false, .order = {"leagues"}});
  EXPECT_FALSE(tournamentsEntry.ActiveSelf());
  EXPECT_TRUE(logo.ActiveSelf());
}

TEST(EventsHubScale, GrowsWithTheScreensHeightToWidthRatio) {
  struct Case {
    glm::vec2 pixels;
    float scale;
  };
  // 1080 by 1920 has a ratio of 1.78 and gets the lower limit, 1080 by 2400 with 2.22 the upper,
  // and 1080 by 2340 falls between them. A squarer 1440 by 1920 does not go below 0.8, and an
  // empty size gives 0.8 too instead of dividing by zero.
  for (const auto& [pixels, scale] : {Case{{1080, 1920}, 0.8f}, Case{{1080, 2340}, 1.0431f}, Case{{1080, 2400}, 1.05f},
                                      Case{{1440, 1920}, 0.8f}, Case{{0, 0}, 0.8f}}) {
    EXPECT_NEAR(EventsHubScale(pixels, 0.8f, 1.05f), scale, 1e-3) << pixels.x << "x" << pixels.y;
  }
}

}  // namespace
}  // namespace events
