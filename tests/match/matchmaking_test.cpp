/*
 * Drives the matchmaking screen through its timed sequence a millisecond at a time and checks when
 * it calls back into the match, what it shows and what it asks of its services. The fixture hands
 * the screen callbacks that write into its own fields, so a test starts a sequence with
 * InitMatchMakingScreen, advances the clock and then reads the recorded calls and times. One
 * screen serves a whole test, so a test with several sequences runs each past its end before
 * starting the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/text/text_system.hpp"
#include "foundation/variables/variable.hpp"
#include "match/matchmaking/matchmaking_screen.hpp"

namespace match {
namespace {

using Mode = DominoesMatchMakingScreen::Mode;

class MatchMakingTest : public engine::testing::EngineTest {
 protected:
  // The screen lives on the layout's root node and the fixture keeps a plain pointer to it. The
  // callbacks capture this and read internet and initFails at the moment they are called, so a
  // test can change those fields after construction.
  MatchMakingTest() {
    auto layout = BuildMatchMakingLayout(kit, Root(), random);
    screen = &layout.root.Add<DominoesMatchMakingScreen>(
        layout,
        DominoesMatchMakingScreen::Services{.random = random,
                                            .firstMatchmakingScreen = firstScreen,
                                            .sendFtueEvent = [this](const std::string& step) { steps.push_back(step); },
                                            .hasInternet = [this] { return internet; }},
        DominoesMatchMakingScreen::Gameplay{.enableController = [this] { Mark("enable"); },
                                            .disableController = [this] { Mark("disable"); },
                                            .init =
                                                [this] {
                                                  Mark("init");
                                                  if (initFails) throw std::runtime_error("no deal");
                                                },
                                            .backToMenu = [this] { Mark("menu"); }});
  }

  DominoesMatchMakingScreen::Faces Faces() {
    return {.playerName = "Player",
            .opponent = [this] { return DominoesMatchMakingScreen::Opponent{opponentName, {}, 4}; },
            .downloadPhoto = [this] { ++downloads; }};
  }

  void Mark(const std::string& what) {
    calls.push_back(what);
    // Rounds engine time to whole milliseconds. The clock runs on between sequences and a repeated
    // name overwrites its earlier time, so a later sequence is measured as the difference of two
    // marks.
    times[what] = static_cast<int>(engine.GetClock().Time() * 1000 + 0.5);
  }

  // Steps in milliseconds, so that the times of the sequence can be read to the millisecond.
  void RunMs(int ms) {
    for (int i = 0; i < ms; ++i) engine.Frame(0.001);
  }

  bool Shown() const { return screen->Layout().content.ActiveSelf(); }

  engine::Random random{11};
  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), {}};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable firstScreen{registry, {"first_matchmaking", "first_matchmaking"}, false};
  DominoesMatchMakingScreen* screen = nullptr;
  std::vector<std::string> steps, calls;
  std::map<std::string, int> times;
  std::string opponentName = "Marisol";
  bool internet = true;
  bool initFails = false;
  int downloads = 0;
};

TEST_F(MatchMakingTest, OfflineBuildsTheMatchAt3150MsOnAFreshControllerAndLeaves750MsLater) {
  screen->InitMatchMakingScreen(Mode::Draw, false, Faces());
  EXPECT_TRUE(Shown());
  // Offline the opponent is there from the start.
  EXPECT_EQ(screen->Layout().opponentName.VisibleText(), "Marisol");
  // At 3140 ms the controller has been enabled, at 3050, but the build at 3150 is still 10 ms
  // away; the next 20 ms cross it.
  RunMs(3140);
  EXPECT_EQ(calls, (std::vector<std::string>{"disable", "enable"}));
  RunMs(20);
  ASSERT_EQ(calls, (std::vector<std::string>{"disable", "enable", "init"}));
  EXPECT_EQ(times["enable"], 3050);
  EXPECT_NEAR(times["init"], 3150, 1);
  // 3160 + 735 = 3895 ms, 5 ms short of the exit at 3150 + 750 = 3900; ten more pass it.
  RunMs(735);
  EXPECT_TRUE(Shown());
  RunMs(10);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(downloads, 0);
}

// The search time of one online sequence from a seed, and the time from its start to the match's
// build, both in milliseconds.
TEST_F(MatchMakingTest, OnlineSearchesForASeededRandomTimeThenRevealsTheOpponent) {
  auto run = [&](uint64_t seed) {
    random.Seed(seed);
    calls.clear();
    screen->InitMatchMakingScreen(Mode::AllFives, true, Faces());
    int revealed = 0;
    for (int ms = 1; ms <= 3000 && !revealed; ++ms) {
      RunMs(1);
      // The reveal is the first frame on which the name is no longer "searching". The search
      // starts 850 ms into the sequence, so a reveal at 2600 means a search of 1750.
      if (screen->Layout().opponentName.VisibleText() != "searching") revealed = ms;
    }
    RunMs(2400);
    EXPECT_EQ(calls.back(), "init");
    EXPECT_NEAR(times["init"] - times["disable"], revealed + 2300, 1);
    RunMs(800);
    EXPECT_FALSE(Shown());
    return std::pair{revealed - 850, times["init"] - times["disable"]};
  };
  std::set<int> searches;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 99u}) {
    auto [search, init] = run(seed);
    EXPECT_GE(search, 1500) << seed;
    EXPECT_LE(search, 1999 + 1) << seed;
    // 850 + 1500 + 2300 = 4650 and 850 + 1999 + 2300 = 5149; the extra one allows for a single
    // frame.
    EXPECT_GE(init, 4650) << seed;
    EXPECT_LE(init, 5149 + 1) << seed;
    // A seed replays its search.
    EXPECT_EQ(run(seed).first, search) << seed;
    searches.insert(search);
  }
  EXPECT_GT(searches.size(), 3u);
}

TEST_F(MatchMakingTest, ThePhotoIsAskedForOnlyOnlineWithInternet) {
  struct Case {
    bool online, internet;
    int downloads;
  };
  for (auto c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    downloads = 0;
    internet = c.internet;
    screen->InitMatchMakingScreen(Mode::Block, c.online, Faces());
    // Checked before any frame runs, so the request has to be made inside InitMatchMakingScreen
    // itself.
    EXPECT_EQ(downloads, c.downloads) << c.online << c.internet;
    // The longest online sequence takes 5149 + 750 = 5899 ms, so 6000 finish either kind.
    RunMs(6000);
  }
}

TEST_F(MatchMakingTest, TheFirstTimeStepIsSentOnceAnInstallation) {
  screen->InitMatchMakingScreen(Mode::Draw, false, Faces());
  RunMs(4000);
  screen->InitMatchMakingScreen(Mode::Draw, true, Faces());
  RunMs(6000);
  EXPECT_EQ(steps, std::vector<std::string>{"step2_matchmaking_screen"});
  EXPECT_TRUE(firstScreen.Value());
}

TEST_F(MatchMakingTest, TheSecondModeIconIsMirroredForDrawAndBlockOnly) {
  for (auto [mode, x] : {std::pair{Mode::Draw, -1.0f}, {Mode::Block, -1.0f}, {Mode::AllFives, 1.0f}}) {
    screen->InitMatchMakingScreen(mode, false, Faces());
    EXPECT_EQ(screen->Layout().icons[1]->GetNode().LocalScale().x, x);
    EXPECT_EQ(screen->Layout().icons[0]->GetNode().LocalScale().x, 1.0f);
    RunMs(4000);
  }
}

TEST_F(MatchMakingTest, AMatchThatCannotBeBuiltIsLoggedAndLeavesForTheMenu) {
  initFails = true;
  std::vector<std::string> errors;
  // The sink writes to the local errors by reference, so it has to be taken out again before the
  // test returns.
  engine::log::SetSink([&](engine::Severity severity, std::string_view, std::string_view line) {
    if (severity >= engine::Severity::Error) errors.emplace_back(line);
  });
  screen->InitMatchMakingScreen(Mode::Draw, false, Faces());
  RunMs(3200);
  engine::log::SetSink(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"disable", "enable", "init", "menu"}));
  // At 3200 ms a successful sequence would stay on screen until 3900, so a hidden screen here
  // shows that the failure cuts it short.
  EXPECT_FALSE(Shown());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no deal"), std::string::npos);
}

}  // namespace
}  // namespace match
