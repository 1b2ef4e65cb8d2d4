/*
 * Builds debug controls on a screen and checks their size, text, styling and clicks on the real
 * scene nodes. Make only describes a control; Build puts the controls on a screen that carries the
 * text system and textures, instantiates it and steps once so that layout and events are up to
 * date. Native objects and scene nodes can be asked for only after that.
 */
#include <gtest/gtest.h>

#include "debug/ui/controls.hpp"
#include "debug/ui/layout.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace debug::ui {
namespace {

class ControlsTest : public engine::testing::UiTest {
 protected:
  // Builds `children` on a screen of their own, with the toolkit the controls need.
  void Build(Children children, Styles styles = {}) {
    screen = Make<debug::ui::Screen>(ScreenParts{.name = "screen",
                                                 .text = &text,
                                                 .textures = &engine.Textures(),
                                                 .children = std::move(children),
                                                 .styles = std::move(styles)});
    screen->Instantiate(Root());
    Step();
  }

  // Declared before the screen, which keeps a pointer to it, so that the screen is destroyed
  // first.
  engine::TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  std::shared_ptr<debug::ui::Screen> screen;
};

TEST_F(ControlsTest, AButtonIsCentredAtItsDefaultSizeAndATextFillsTheMiddleOfItsParent) {
  int clicks = 0;
  auto button = Make<Button>(ButtonParts{.onClick = [&clicks] { ++clicks; }, .name = "button"});
  auto text = Make<Text>(TextParts{.text = "Test"});
  EXPECT_THROW(button->Native(), std::logic_error);
  Build({button, text});
  auto& node = button->SceneObject();
  EXPECT_EQ(node.Size(), Button::kDefaultSize);
  EXPECT_EQ(node.Layout().anchorMin, glm::vec2(0.5f));
  ASSERT_TRUE(events->FindControl("button"));
  Tap(events->FindControl("button")->Center());
  EXPECT_EQ(clicks, 1);
  const glm::vec2 room = screen->SceneObject().Size();
  EXPECT_NEAR(text->SceneObject().Size().x, room.x * 0.8f, 0.01f);
  EXPECT_EQ(text->Native().Effects().color, Text::kDefaultTextColor);
  EXPECT_EQ(text->Native().VisibleText(), "Test");
  text->UpdateText("Other");
  EXPECT_EQ(text->Native().VisibleText(), "Other");
  // UpdateText changes the text on show; BuiltText keeps answering what the control was made with.
  EXPECT_EQ(text->BuiltText(), "Test");
}

TEST_F(ControlsTest, AButtonStyleRestylesTheButtonsPictureAndText) {
  auto style = std::make_shared<ButtonStyle>();
  style->imageStyle = ImageStyle{.color = engine::Color(1, 0, 0, 1)};
  style->textStyle = TextStyle{.color = engine::Color(0, 0, 1, 1)};
  auto plain = Make<ButtonWithText>(ButtonWithTextParts{.text = "Close", .name = "close"});
  // The style is given to the screen, not to the button. It has to travel down, where the button's
  // own picture takes the image part and its label the text part.
  Build({plain}, Styles{style});
  EXPECT_EQ(plain->Native().color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(plain->Label().Native().Effects().color, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(plain->Label().SceneObject().Name(), "text");
}

TEST_F(ControlsTest, AControlUnderNoScreenWithAToolkitSaysSo) {
  auto image = Make<Image>(ImageParts{.name = "image"});
  // The canvas is a plain node with no debug screen above it, so the image finds no text system or
  // textures.
  EXPECT_THROW(image->Instantiate(*canvas), std::logic_error);
}

}  // namespace
}  // namespace debug::ui
