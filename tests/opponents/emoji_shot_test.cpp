/*
 * Sets two portraits on a felt background, gives each an emoji controller, and takes two pictures:
 * an open panel beside a text bubble, then an icon bubble on both sides. The controllers share one
 * switch and one helper but keep their own panel and bubbles. Step moves time between the calls,
 * so its lengths decide what each picture catches.
 */
#include "art/sprites.hpp"
#include "foundation/variables/variable.hpp"
#include "match/screen_shot.hpp"
#include "opponents/emoji/emoji_controller.hpp"
#include "widgets/portrait.hpp"

namespace opponents {
namespace {

class EmojiShotTest : public testing_shots::ScreenShotTest {
 protected:
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable enabled{registry, {"emojis", "emojis"}, true};
  EmojiHelper helper;
};

// The human's panel open at the bottom, the opponent's bubble up at the top.
TEST_F(EmojiShotTest, PanelAndBubble) {
  widgets::Picture(*canvas, "felt", art::board::felt, widgets::Place::Fill());
  auto player = widgets::MakePortrait(*canvas, "player", art::portraits::portrait_01,
                                      widgets::Place::Centre({-380, -700}, {200, 200}), widgets::RingColor::Green);
  auto opponent = widgets::MakePortrait(*canvas, "opponent", art::portraits::portrait_07,
                                        widgets::Place::Centre({380, 700}, {200, 200}));
  // Both seats use the same setup and differ only in the avatar and the two offsets, which place
  // the bubble and the panel on either side of the portrait.
  auto make = [&](engine::Node& avatar, glm::vec2 bubble, glm::vec2 panel) -> EmojiController& {
    return canvas->AddChild("emoji").Add<EmojiController>(*kit, EmojiController::Setup{.emojisEnabled = enabled,
                                                                                       .isOnline = [] { return true; },
                                                                                       .emojiHelper = helper,
                                                                                       .avatar = avatar,
                                                                                       .bubbleOffset = bubble,
                                                                                       .panelOffset = panel});
  };
  auto& mine = make(player.node, {260, 130}, {340, 440});
  auto& theirs = make(opponent.node, {-270, -40}, {0, -440});
  Step(0.1);
  mine.Activated();
  theirs.Activated();
  // The bubble belongs to the opponent's controller, so it doesn't keep the player's panel from
  // opening.
  theirs.ShowTextBubble(EmojiItem::EmojiText::WellPlayed);
  EXPECT_TRUE(mine.OpenEmojisPanel());
  Step(0.8);
  Shot("emoji_panel_and_text_bubble");
  // Long enough for the text bubble to end. A controller shows one bubble at a time and would drop
  // the icon sent next.
  Step(3.0);
  mine.ShowIconBubble(EmojiItem::EmojiIcon::Celebration);
  theirs.ShowIconBubble(EmojiItem::EmojiIcon::Angry);
  Step(0.5);
  Shot("emoji_icon_bubbles");
  // Half a second after the call the icon bubble must still be up, or the second picture would
  // miss it.
  EXPECT_TRUE(mine.IconBubble().ActiveSelf());
}

}  // namespace
}  // namespace opponents
