/*
 * Tests the opponent's emoji reactions, the controller that shows panel and bubbles, and the
 * lookup of messages and icons. The reactions run against two recording panels and a generator
 * with a fixed seed, so a second generator with that seed can predict them. The controller runs in
 * a real engine fixture, where RunFor moves its timers and animations forward.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "engine/text/text_system.hpp"
#include "foundation/variables/variable.hpp"
#include "opponents/emoji/emoji_ai.hpp"
#include "opponents/emoji/emoji_controller.hpp"

namespace opponents {
namespace {

using Text = EmojiItem::EmojiText;
using Icon = EmojiItem::EmojiIcon;

// A panel that records the bubbles it is asked for.
class Recorded : public EmojiBubbles {
 public:
  bool EmojisEnabled() const override { return enabled; }
  // Text and icon entries go into one list, so the order between the two kinds can be compared
  // too. The number is the enum value.
  void ShowTextBubble(Text text) override { shown.push_back("text " + std::to_string(static_cast<int>(text))); }
  void ShowIconBubble(Icon icon) override { shown.push_back("icon " + std::to_string(static_cast<int>(icon))); }
  bool enabled = true;
  std::vector<std::string> shown;
};

struct AiTest : ::testing::Test {
  Recorded player, opponent;
  // The probe generators in the tests must start from this same seed.
  engine::Random random{5};
  EmojiAI ai{player, opponent, random};
};

TEST_F(AiTest, ReactionsFollowTheirChancesWithTheSameDraws) {
  // The same draws, made here, say what each reaction must do.
  engine::Random probe{5};
  std::vector<std::string> expected;
  // Each call uses up one draw. The probe must draw as often and in the same order as the AI, or
  // every later prediction shifts.
  auto r = [&] { return probe.Range(0.0f, 1.0f); };
  for (int i = 0; i < 200; ++i) {
    ai.BeginRound();
    if (r() <= 0.5f) expected.push_back("text 1");
    ai.PlayerMove();
    // The second draw happens only when the first one grants a reply. Draws of 0.15 and 0.7 give
    // "icon 4", while a first draw of 0.9 gives nothing and leaves the next draw for
    // OpponentBlocked.
    if (r() <= 0.2f) expected.push_back(r() <= 0.5f ? "text 2" : "icon 4");
    ai.OpponentBlocked();
    if (r() <= 0.5f) expected.push_back(r() <= 0.5f ? "icon 2" : "icon 3");
    ai.OpponentPullsThresholdReached();
    // This reaction has no chance of silence: its single draw only picks the icon.
    expected.push_back(r() <= 0.5f ? "icon 2" : "icon 3");
  }
  EXPECT_EQ(opponent.shown, expected);
  EXPECT_TRUE(player.shown.empty());
  auto count = [&](const std::string& what) { return std::count(expected.begin(), expected.end(), what); };
  // Every kind of reply came up, at roughly its chance.
  EXPECT_NEAR(count("text 1"), 100, 25);
  // 200 rounds at a chance of 0.2 give about 40 replies, shared between the two kinds.
  EXPECT_NEAR(count("text 2") + count("icon 4"), 40, 20);
  EXPECT_GT(count("text 2"), 0);
  EXPECT_GT(count("icon 4"), 0);
}

TEST_F(AiTest, OnlyGreetingsAndComplimentsAreThanked) {
  // Covers the values 0 to 6. Two of them are answered, both with "text 4", and the others add
  // nothing.
  for (int text = 0; text <= 6; ++text) ai.PlayerUsedEmoji(static_cast<Text>(text));
  EXPECT_EQ(opponent.shown, (std::vector<std::string>{"text 4", "text 4"}));
}

TEST_F(AiTest, OfflineTheOpponentNeverReactsNorDraws) {
  // The player's panel decides here; the opponent's own stays enabled.
  player.enabled = false;
  ai.BeginRound();
  ai.PlayerMove();
  ai.OpponentBlocked();
  ai.OpponentPullsThresholdReached();
  ai.PlayerUsedEmoji(Text::GoodLuck);
  EXPECT_TRUE(opponent.shown.empty());
  engine::Random fresh{5};
  // If any of the calls above had drawn, this would be the second or a later number of seed 5
  // instead of the first.
  EXPECT_EQ(ai.DrawRandom(), fresh.Range(0.0f, 1.0f));
}

class ControllerTest : public engine::testing::EngineTest {
 protected:
  // The online state is read through the fixture when asked, so a later Make changes the answer
  // for controllers made earlier as well.
  EmojiController& Make(bool online) {
    online_ = online;
    auto& avatar = Root().AddChild("avatar");
    avatar.SetSizeDelta({200, 200});
    auto& controller = Root().AddChild("emoji").Add<EmojiController>(
        kit, EmojiController::Setup{.emojisEnabled = enabled,
                                    .isOnline = [this] { return online_; },
                                    .emojiHelper = helper,
                                    .avatar = avatar,
                                    .send = [](auto, auto, auto) {}});
    controller.Activated();
    return controller;
  }

  // The kit is built from the text system, so this must be declared before it.
  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), {}};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable enabled{registry, {"emojis", "emojis"}, true};
  EmojiHelper helper;
  bool online_ = true;
};

TEST_F(ControllerTest, OpenEmojisPanelAnswers) {
  auto& c = Make(false);
  // Offline the badge is hidden at first, yet the panel opens: only the switch counts.
  EXPECT_FALSE(c.AvatarIcon().ActiveSelf());
  EXPECT_TRUE(c.OpenEmojisPanel());
  EXPECT_TRUE(c.PanelOpen());
  EXPECT_TRUE(c.AvatarCancelIcon().ActiveSelf());
  EXPECT_FALSE(c.OpenEmojisPanel());  // already open
  c.CloseEmojisPanel();
  // Closing takes a moment, so the panel is checked only after time has passed.
  RunFor(0.3);
  EXPECT_FALSE(c.PanelOpen());
  // While a bubble shows: true, and nothing opens.
  c.ShowTextBubble(Text::Wow);
  EXPECT_TRUE(c.OpenEmojisPanel());
  EXPECT_FALSE(c.PanelOpen());
  enabled.SetValue(false);
  // Lets the bubble run out first. While it shows, OpenEmojisPanel may answer true without
  // opening, which would hide the effect of the switch.
  RunFor(3.0);
  EXPECT_FALSE(c.OpenEmojisPanel());
  EXPECT_FALSE(c.PanelOpen());
}

TEST_F(ControllerTest, ABubbleShowsForItsTimeAndGivesTheBadgeBack) {
  auto& c = Make(false);
  c.OpenEmojisPanel();
  c.ShowTextBubble(Text::GoodLuck);
  EXPECT_EQ(c.BubbleText().VisibleText(), "emoji_good_luck");
  EXPECT_FALSE(c.AvatarIcon().ActiveSelf());
  RunFor(0.3);
  EXPECT_FALSE(c.PanelOpen());  // sending closed the panel
  // One bubble at a time: a second is dropped, not queued.
  c.ShowIconBubble(Icon::Sad);
  EXPECT_FALSE(c.IconBubble().ActiveSelf());
  // The bubble is still up 2.6 seconds after it was asked for and gone at 2.8, so its time ends
  // between the two.
  RunFor(2.3);
  EXPECT_TRUE(c.TextBubble().ActiveSelf());
  RunFor(0.2);
  EXPECT_FALSE(c.TextBubble().ActiveSelf());
  EXPECT_TRUE(c.AvatarIcon().ActiveSelf());
  RunFor(0.25);
  // The returning badge has settled at its resting scale of 0.35 a quarter of a second later.
  EXPECT_NEAR(c.AvatarIcon().LocalScale().x, 0.35f, 1e-4);
  // Checked again after the first bubble has ended, when a queued icon would have appeared.
  EXPECT_FALSE(c.IconBubble().ActiveSelf());
}

TEST_F(ControllerTest, EmojiAreOnlyOnlineAndWithTheSwitch) {
  struct Case {
    bool online, enabled, expected;
  };
  // The switch is set before the controller is made, because the badge's first state depends on
  // it. Being online and the switch are both needed.
  for (auto k : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    enabled.SetValue(k.enabled);
    auto& c = Make(k.online);
    EXPECT_EQ(c.EmojisEnabled(), k.expected);
    EXPECT_EQ(c.AvatarIcon().ActiveSelf(), k.expected);
  }
}

TEST(EmojiHelperTest, EveryMessageHasItsKeyAndNoneHasNone) {
  EXPECT_EQ(EmojiHelper::GetEmojiMessage(Text::WellPlayed), "emoji_well_played");
  EXPECT_EQ(EmojiHelper::GetEmojiMessage(Text::Oops), "emoji_oops");
  EXPECT_EQ(EmojiHelper::GetEmojiMessage(Text::None), "");
  // A value outside the enum gets the same answer as None: an empty key here, a null frame for
  // icons.
  EXPECT_EQ(EmojiHelper::GetEmojiMessage(static_cast<Text>(9)), "");
  EXPECT_EQ(EmojiHelper::IconFrame(Icon::None), nullptr);
  EXPECT_EQ(EmojiHelper::IconFrame(static_cast<Icon>(5)), nullptr);
  EXPECT_NE(EmojiHelper::IconFrame(Icon::ThumbsUp), nullptr);
}

}  // namespace
}  // namespace opponents
