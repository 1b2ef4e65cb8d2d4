// The power-up bar as the turn drives it, on the real keys over a profile's stocks: which keys are
// usable or dimmed, the unlock level, the online close, the redraws of a round, what each key shows
// of its price, the padlock of a locked key and the sparks of a newly unlocked one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/ads/ads_system.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "hud/powerups/powerup_bar_layout.hpp"
#include "profile/profile_fixture.hpp"
#include "sounds.hpp"
#include "temp_path.hpp"

namespace hud {
namespace {

using profile::Stock;

// A tenth of a second of tone: short enough to have ended between two quick taps.
void WriteTone(const std::filesystem::path& file) {
  // At 44100 samples a second, 4410 frames last 0.1 seconds. The padlock test relies on this being
  // shorter than the 0.15 seconds it waits.
  const uint32_t frames = 4410;
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the number's bytes as they lie in memory. WAV fields are little-endian, so
  // the host has to be little-endian too.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data header make 36, plus two bytes a frame, 8856 in all.
  out.write("RIFF", 4), u32(36 + frames * 2), out.write("WAVEfmt ", 8);
  // A 16-byte format chunk: PCM, one channel, 44100 frames a second, 88200 bytes a second, 2 bytes
  // a frame, 16 bits a sample.
  u32(16), u16(1), u16(1), u32(44100), u32(44100 * 2), u16(2), u16(16);
  out.write("data", 4), u32(frames * 2);
  // A step of 0.06 radians a sample gives a tone of about 421 Hz. The cast through int16_t keeps
  // the negative half of the wave as two's complement bits.
  for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(int16_t(2000 * std::sin(i * 0.06))));
}

std::filesystem::path SoundFolder() {
  auto folder = testing_support::TempPath("powerup_bar_sounds");
  std::filesystem::create_directories(folder);
  // The file takes its name from the constant that the test later asks the audio system about, so
  // the two cannot drift apart.
  WriteTone(folder / (std::string(sounds::kLocked) + ".wav"));
  return folder;
}

// Every key on, unlocked from the first level, one redraw a round, prices in coins.
std::filesystem::path BarDefaults() {
  // The stream is a local, so it is flushed and closed by the time the caller has the path and
  // reads the file.
  auto file = testing_support::TempPath("powerup_bar_defaults", ".json");
  std::ofstream out(file);
  out << R"({"redraw_round_limit": 1, "powerups_ads_as_default": false, "powerups_show_names": false)";
  for (auto key : {"lucky_draw", "change_domino", "redraw_dominoes", "remove_domino", "hints", "show_dominoes"}) {
    // Each entry starts with its comma because the opening text ends without one. That leaves no
    // trailing comma before the closing brace, which JSON forbids.
    out << ", \"" << key << "_enabled\": true, \"" << key << "_unlock_level\": 1, \"" << key
        << "_rewarded_only\": false";
  }
  out << "}";
  return file;
}

// A presenter that shows nothing. It never calls the callback it is given, so an ad started in
// these tests would never report an end.
class NoAds final : public foundation::AdPresenter {
 public:
  void ShowFullScreen(const foundation::AdShowing&, std::function<void(bool)>) override {}
  void SetBanner(bool) override {}
  float BannerHeightPixels() const override { return 0; }
  bool OnBackKey() override { return false; }
};

// The bar built into a game screen, every key switched on, unlocked and past its unlock bubble,
// offline, with stock in every power-up.
class PowerupBarTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  PowerupBarTest() {
    ads.Start(presenter);
    keyAudio.Initialize();
    // A key whose tutorial counts as shown has no unlock bubble or sparks to come. Tests that want
    // them set this back to false for the key in question.
    for (auto& entry : variables.switches) entry.tutorialShown->SetValue(true);
    for (auto stock : {Stock::LuckyDraw, Stock::ChangeDomino, Stock::RedrawDominoes, Stock::RemoveDomino, Stock::Hints,
                       Stock::ShowDominoes})
      inventory.Get(stock).SetValue(2);

    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    auto& screen = canvas.AddChild("game_screen");
    auto& content = screen.AddChild("Content");
    // The screen is bound to the game state, which is activated only after the bar is built. The
    // steps after that let the screen settle before a test looks at it.
    screen.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&game},
                                        foundation::InstantTransition());
    auto& barSlot = widgets::Add(content, "bar", widgets::Place::At({0.5f, 0}, {0, 200}, {1000, 220}));
    auto& luckySlot = widgets::Add(content, "lucky_draw", widgets::Place::Centre({0, 0}, {420, 140}));
    bar = &BuildPowerupBar({.kit = kit,
                            .barSlot = barSlot,
                            .luckyDrawSlot = luckySlot,
                            .overlay = content,
                            .controller = controller,
                            .ads = rewarded,
                            .audio = keyAudioController,
                            .random = engine.GetRandom(),
                            .coins = inventory.Coins(),
                            .variables = variables,
                            .isTutorialActive = bubbleShowing,
                            .parts = {.globalCurrentLevel = level,
                                      .variables = variables,
                                      .changeDominoStep2Tutorial = variables.changeDominoStep2Tutorial,
                                      .tutorialCompleted = [] { return true; },
                                      .roundTimer = [this] { return roundTimer; },
                                      .isOnline = [this] { return online; }}});
    root = &barSlot;
    screenRoot = &canvas;
    game.Activate();
    Step(2);
  }
  // The keys hold the stocks and switches of this test: they go first.
  ~PowerupBarTest() override {
    // Members are destroyed after this body, so the nodes have to be gone while the variables they
    // use still exist. The extra frame gives the destruction time to run.
    screenRoot->Destroy();
    Frames(1);
  }

  // Searches depth first, the node itself before its children, and returns the first match.
  // Inactive nodes are found as well, which lets a test look at a hidden part. Gives null when no
  // name matches.
  static engine::Node* Find(engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
      if (auto* found = Find(node.Child(i), name)) return found;
    }
    return nullptr;
  }
  // Looks below the bar's slot only, and the name must exist there. Parts outside it, such as the
  // unlock bubble, have to be sought from Root().
  engine::Node& Part(std::string_view name) {
    auto* node = Find(*root, name);
    EXPECT_NE(node, nullptr) << name;
    return *node;
  }
  engine::Node& KeyNode(std::string_view key) { return Part("powerup_" + std::string(key)); }
  UI_PowerupAmountButton& Button(std::string_view key) { return *KeyNode(key).Get<UI_PowerupAmountButton>(); }
  // Usable: whole and taking touches; dimmed: half seen and taking none.
  bool Usable(std::string_view key) {
    // Touch and opacity are set separately on a key, so the helper also fails the test when they
    // disagree, for example when a dimmed key still takes touches.
    auto& node = KeyNode(key);
    const bool touchable = node.Get<engine::ui::Button>()->Interactable();
    EXPECT_EQ(touchable, node.GroupAlpha() == 1) << key << " is half usable";
    return touchable;
  }
  // Reads the part's own flag only: a part switched on under a hidden parent still counts as
  // shown.
  bool Shows(std::string_view key, std::string_view part) { return Find(KeyNode(key), part)->ActiveSelf(); }
  void Turn(int table, int boneyard, int hand, bool hintActive = false) {
    bar->UpdatePowerupsState(table, boneyard, hand, hintActive);
  }
  // The variable is tested first, so the bubble's node is looked up only once a bubble is said to
  // be showing.
  bool BubbleShowing() { return bubbleShowing.Value() && Find(Root(), "powerup_unlock")->ActiveSelf(); }

  // The ads, loaded but never shown: the bar only asks them whether a well-paid form is on offer.
  NoAds presenter;
  foundation::AdsSystem ads{engine.GetRoutines(), engine.GetClock(), reachability,
                            foundation::InterstitialRules{.interstitialStart = [] { return 0; },
                                                          .intervalSeconds = [] { return 0; },
                                                          .levelCounter = [] { return 0; },
                                                          .additionalConditions = {}}};
  foundation::HighCPMRewardedPlacementData_Configurable highCpm{registry, remote, Key("high_cpm")};
  foundation::BoolVariable fakeHighCpm{registry, Key("fake_high_cpm"), false};
  foundation::DictionaryVariableLongInt adDays{registry, Key("ad_days"), {}};
  foundation::MainDispatcher mainDispatcher{engine.GetDispatcher()};
  foundation::RewardedAdsHandler rewarded{{.rewardedAds = ads.rewardedAds,
                                           .highCpmConfig = highCpm,
                                           .globalRoundsPlayed = [] { return 0; },
                                           .fakeHighCpmAdsEnabled = fakeHighCpm,
                                           .adsDaysData = adDays,
                                           .dispatcher = mainDispatcher,
                                           .routines = engine.GetRoutines(),
                                           .today = [] { return int64_t{0}; },
                                           .reportUnavailable = {}}};
  profile::testing::NoNetwork barHttp;
  // Members are built in the order they are declared. The remote configuration comes before the
  // variables that read it, and those before the controller that keeps pointers to them.
  foundation::RemoteConfig barRemote{barHttp, {.defaultsFile = BarDefaults().string()}};
  hud::PowerupVariables variables{registry, barRemote};
  // Both lists go by position and carry no names, so their order matters. Hints stand fifth among
  // the stocks and fourth among the rewarded-only switches.
  PowerupsController controller{
      {.adsHandler = rewarded,
       .stocks = {&inventory.Get(Stock::LuckyDraw), &inventory.Get(Stock::ChangeDomino),
                  &inventory.Get(Stock::RedrawDominoes), &inventory.Get(Stock::RemoveDomino),
                  &inventory.Get(Stock::Hints), &inventory.ExtraTime(), &inventory.Get(Stock::ShowDominoes)},
       .rewardedOnlyPowerups = {&variables.rewardedOnlyLuckyDraw, &variables.rewardedOnlyRedraw,
                                &variables.rewardedOnlyShowDominoes, &variables.rewardedOnlyHints}}};
  // The keys' own sound, with the locked clip on disk, so that a test hears each padlock rattle.
  engine::Audio keySound{{.folder = SoundFolder().string(), .openDevice = false}};
  foundation::BoolVariable keySoundOn{registry, Key("key_sound"), true};
  foundation::AudioSystem keyAudio{{keySound, engine.GetClock(), engine.GetRandom(), engine.GetRoutines()},
                                   {musicOn, keySoundOn, shortcuts}};
  foundation::AudioController keyAudioController{keyAudio, musicOn};
  foundation::UIState game{"game", &ui};
  foundation::IntVariable level{registry, Key("player_level"), 1};
  foundation::BoolVariable bubbleShowing{registry, Key("bubble_showing"), false};
  // The length of the turn clock in seconds. The online test counts on 20: the row closes at 18.
  int roundTimer = 20;
  bool online = false;
  UI_PowerupController* bar = nullptr;
  engine::Node* root = nullptr;
  engine::Node* screenRoot = nullptr;
};

// A key unlocks one level before the level it names.
TEST_F(PowerupBarTest, AKeyUnlocksAtTheLevelBeforeItsUnlockLevel) {
  // With an unlock level of 5 the key is still locked at level 3 and opens at level 4, so the
  // boundary is tested from both sides.
  variables.Of(EPowerup::Hints).unlockLevel->SetValue(5);
  struct Case {
    int level;
    bool unlocked;
  };
  for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.level);
    level.SetValue(c.level);
    bar->PowerupUsed(EPowerup::Hints);
    Turn(3, 10, 5);
    EXPECT_EQ(Usable("hints"), c.unlocked);
    EXPECT_EQ(Shows("hints", "powerup_hints_locked"), !c.unlocked);
  }
}

TEST_F(PowerupBarTest, EachKeyIsDimmedWhenItsTurnCannotUseIt) {
  struct Case {
    const char* name;
    int table, boneyard, hand;
    bool hintActive;
    bool hints, change, show, remove;
  };
  // Each row after the first changes one input of the usable case, so a key that goes dim can be
  // put down to that input. For example, a hand of 1 instead of 5 dims only the hints.
  const Case cases[] = {
      {"every key usable", 3, 10, 5, false, true, true, true, true},
      {"one tile in hand", 3, 10, 1, false, false, true, true, true},
      {"a hint already showing", 3, 10, 5, true, false, true, true, true},
      {"an empty boneyard", 3, 0, 5, false, true, false, true, true},
      {"two tiles on the table", 2, 10, 5, false, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Turn(c.table, c.boneyard, c.hand, c.hintActive);
    EXPECT_EQ(Usable("hints"), c.hints);
    EXPECT_EQ(Usable("change_domino"), c.change);
    EXPECT_EQ(Usable("show_dominoes"), c.show);
    EXPECT_EQ(Usable("remove_domino"), c.remove);
  }
}

// The removal's bubble waits for a table it could take a tile from.
TEST_F(PowerupBarTest, TheRemovalIntroducesItselfOnlyOnceTheTableHasThreeTiles) {
  variables.Of(EPowerup::RemoveDomino).tutorialShown->SetValue(false);
  Turn(2, 10, 5);
  EXPECT_FALSE(Usable("remove_domino"));
  EXPECT_FALSE(BubbleShowing());
  // The bubble is postponed, not dropped: the flag stays set while the table is too small, and the
  // update with three tiles shows the bubble and clears it.
  EXPECT_TRUE(Button("remove_domino").WaitingForUnlockTutorial);
  Turn(3, 10, 5);
  EXPECT_TRUE(Usable("remove_domino"));
  EXPECT_TRUE(BubbleShowing());
  EXPECT_FALSE(Button("remove_domino").WaitingForUnlockTutorial);
}

TEST_F(PowerupBarTest, OnlineTheRowClosesTwoSecondsBeforeTheTurnClockRunsOut) {
  const auto rowOpen = [this] { return Part("row").GroupAlpha() == 1 && Usable("show_dominoes"); };
  Turn(3, 10, 5);
  // Thirty seconds is well past the 20 of the turn clock, so a row that closed offline would be
  // caught.
  RunFor(30);
  EXPECT_TRUE(rowOpen()) << "offline the row stays open";

  online = true;
  Turn(3, 10, 5);
  RunFor(10);
  // The next turn's update starts the clock again.
  Turn(3, 10, 5);
  // Counted from the second update, 17.9 seconds is just short of the closing time of 20 - 2 = 18,
  // and the 0.2 after it passes that time. Had the second update not restarted the clock, the row
  // would have closed 8 seconds after it.
  RunFor(17.9);
  EXPECT_TRUE(rowOpen());
  RunFor(0.2);
  EXPECT_EQ(Part("row").GroupAlpha(), 0.5f);
  // Read directly, because Usable would also compare the key's own opacity, while the dimming
  // checked here is that of the whole row.
  EXPECT_FALSE(KeyNode("show_dominoes").Get<engine::ui::Button>()->Interactable());
}

// The redraw key stands in for the row while the round's redraws last, and every deal gives them
// back.
TEST_F(PowerupBarTest, TheRedrawKeyLastsForTheRoundsRedrawsAndEachDealRestoresThem) {
  const auto redrawShowing = [this] { return Part("redraw").ActiveSelf(); };
  for (int limit : {1, 2}) {
    SCOPED_TRACE(limit);
    variables.redrawRoundLimit.SetValue(limit);
    // The pass with a limit of 1 ends with its redraw used up, so without this reset the next pass
    // could not bring the key up.
    bar->ResetPowerups();
    bar->EnableRedrawPowerup();
    ASSERT_TRUE(redrawShowing());
    EXPECT_FALSE(Part("row").ActiveSelf());
    // Each fade counts as one redraw. With a limit of 1 it hides the key and brings the row back;
    // with a limit of 2 the first fade only dims the key.
    bar->FadeRedrawPowerup();
    if (limit == 2) {
      EXPECT_TRUE(redrawShowing());
      EXPECT_FALSE(Usable("redraw_dominoes"));
      // Reporting the redraw as used makes the dimmed key usable again for the second one, whose
      // fade then reaches the limit.
      bar->PowerupUsed(EPowerup::RedrawDominoes);
      EXPECT_TRUE(Usable("redraw_dominoes"));
      bar->FadeRedrawPowerup();
    }
    EXPECT_FALSE(redrawShowing());
    EXPECT_TRUE(Part("row").ActiveSelf());
    bar->EnableRedrawPowerup();
    EXPECT_FALSE(redrawShowing()) << "the round's redraws are used up";
  }
  bar->ResetPowerups();
  bar->EnableRedrawPowerup();
  EXPECT_TRUE(redrawShowing()) << "the next deal brings the key back";
}

// What a key shows of its price: the stock, the coin price, the film of an ad, or only the padlock.
TEST_F(PowerupBarTest, AKeyShowsItsStockItsPriceOrTheAdThatPaysForIt) {
  struct Case {
    const char* name;
    int stock;
    bool adsDefault;
    int coins;
    int level;
    bool amount, cost, ad, locked;
  };
  // A hint costs 30 coins.
  const Case cases[] = {
      {"no stock, coins enough: the price", 0, false, 100, 1, false, true, false, false},
      {"no stock, too few coins: the ad", 0, false, 10, 1, false, false, true, false},
      {"stock, too few coins: the stock and the ad", 3, false, 10, 1, true, false, true, false},
      {"stock, coins enough: the stock", 3, false, 100, 1, true, false, false, false},
      {"no stock, ads first: the ad", 0, true, 100, 1, false, false, true, false},
      {"stock, ads first: the stock", 3, true, 10, 1, true, false, false, false},
      {"locked: the padlock alone", 3, false, 10, 0, false, false, false, true},
  };
  // A key opens one level early, so level 1 is unlocked here and level 0 locked.
  variables.Of(EPowerup::Hints).unlockLevel->SetValue(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    level.SetValue(c.level);
    variables.showAdsAsDefaultBehaviour.SetValue(c.adsDefault);
    inventory.Coins().SetValue(c.coins);
    inventory.Get(Stock::Hints).SetValue(c.stock);
    Button("hints").UpdateView();
    EXPECT_EQ(Shows("hints", "amount"), c.amount);
    EXPECT_EQ(Shows("hints", "cost"), c.cost);
    EXPECT_EQ(Shows("hints", "ads"), c.ad);
    EXPECT_EQ(Shows("hints", "powerup_hints_locked"), c.locked);
  }
}

// The views follow the stock and the coins as they change, without a turn.
TEST_F(PowerupBarTest, AKeyFollowsItsStockAndTheCoins) {
  // UpdateView is not called in this test, so each change shown has to come from the key watching
  // the variables itself.
  inventory.Coins().SetValue(100);
  inventory.Get(Stock::Hints).SetValue(0);
  EXPECT_TRUE(Shows("hints", "cost"));
  inventory.Coins().SetValue(10);
  EXPECT_TRUE(Shows("hints", "ads"));
  inventory.Get(Stock::Hints).SetValue(1);
  EXPECT_TRUE(Shows("hints", "amount"));
}

// A tap during the padlock's shake starts it again, with its sound, rather than only stopping it.
TEST_F(PowerupBarTest, EveryTapOnALockedKeyRattlesItsPadlock) {
  variables.Of(EPowerup::Hints).unlockLevel->SetValue(10);
  Button("hints").UpdateView();
  ASSERT_TRUE(Shows("hints", "powerup_hints_locked"));
  // The shake turns the icon inside the padlock, not the padlock's node, so tweens and rotation
  // are read from the icon.
  auto& padlock = *Find(Part("powerup_hints_locked"), "icon");
  auto& tweens = engine::TweenSystem::Current();
  const auto heard = [this] { return keyAudio.IsPlaying(sounds::kLocked); };

  Button("hints").LockedAnimation();
  Frames(1);
  EXPECT_TRUE(heard());
  // After 0.15 seconds the 0.1 second tone has ended but the shake goes on. Sound heard after the
  // next tap must therefore come from that tap.
  RunFor(0.15);
  EXPECT_FALSE(heard());
  EXPECT_GT(tweens.CountOf(padlock), 0) << "still shaking";

  Button("hints").LockedAnimation();
  Frames(1);
  EXPECT_TRUE(heard());
  // By now more than 0.35 seconds have passed since the first tap but only a little over 0.2 since
  // the second. A shake still running here must have been started afresh, as one is over about 0.3
  // seconds after its tap.
  RunFor(0.2);
  EXPECT_GT(tweens.CountOf(padlock), 0) << "the second shake runs its whole time";
  RunFor(0.1);
  EXPECT_EQ(tweens.CountOf(padlock), 0);
  // The second tap interrupts the icon while it is tilted, so this checks that the new shake still
  // ends upright.
  EXPECT_NEAR(padlock.LocalEuler().z, 0, 1e-3f);
}

// The first time a key shows unlocked it bursts into sparks, once; a locked key does not.
TEST_F(PowerupBarTest, ANewlyUnlockedKeyBurstsIntoSparksOnce) {
  const auto sparks = [this](std::string_view key) {
    return Find(KeyNode(key), "unlock_sparks")->Get<engine::ParticleSystem>();
  };
  // Three kinds of key side by side: one unlocked with its tutorial unseen, one unseen but locked
  // by its level, and one whose tutorial was shown long ago.
  variables.Of(EPowerup::ChangeDomino).tutorialShown->SetValue(false);
  variables.Of(EPowerup::Hints).tutorialShown->SetValue(false);
  variables.Of(EPowerup::Hints).unlockLevel->SetValue(10);
  Turn(3, 10, 5);
  EXPECT_TRUE(sparks("change_domino")->Playing());
  EXPECT_FALSE(sparks("hints")->Playing());
  EXPECT_FALSE(sparks("show_dominoes")->Playing()) << "unlocked long ago";
  // The burst is over within 1.5 seconds, so sparks after the next update would be a second burst.
  RunFor(1.5);
  EXPECT_FALSE(sparks("change_domino")->Playing());
  Turn(3, 10, 5);
  EXPECT_FALSE(sparks("change_domino")->Playing());
}

}  // namespace
}  // namespace hud
