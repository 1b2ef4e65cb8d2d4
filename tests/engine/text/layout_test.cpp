/*
 * Lays out labels through MakeLabel and reads the result straight back, with no frame run between
 * a setter and the check. The tests follow the text from line breaks and baselines to the fitted
 * size, the aligned rectangle and its place on screen. Node space has y going up and screen space
 * has y going down, which is why some expected values are subtracted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fixture.hpp"

namespace engine {
namespace {

using LayoutTest = testing::TextTest;

std::vector<std::string> LineTexts(Label& label) {
  std::vector<std::string> out;
  for (const LaidLine& line : label.Lines()) out.push_back(label.LineText(line));
  return out;
}

TEST_F(LayoutTest, WrapsAtSpacesWithinTheWidth) {
  Label& label = MakeLabel({330, 0}, "alpha beta gamma delta epsilon");
  label.SetSize(40);
  auto lines = LineTexts(label);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.empty());
    EXPECT_NE(line.back(), ' ');
    // Joining with a single space restores the source only if each break replaced one space. A cut
    // inside a word would show up as an extra space, as in "al pha".
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, "alpha beta gamma delta epsilon");  // every break fell on a space
  for (const LaidLine& line : label.Lines()) EXPECT_LE(line.size.x, 330.0f);
  // Each line but the last would overflow with the next word.
  EXPECT_GT(label.PreferredSize(0).x, 330.0f);
  // The box height is 0 and the text takes at least two lines, so this also holds that a zero
  // height sets no limit.
  EXPECT_FALSE(label.Overflows());
}

TEST_F(LayoutTest, LineBreaksInText) {
  struct Case {
    std::string text;
    bool plain;
    size_t lines;
  };
  // The doubled backslash puts a backslash and an n in the text as two characters. SetText turns
  // that pair into a break and SetPlainText leaves it alone, while a real newline breaks the line
  // in both. None of the texts has a space, so wrapping can't add lines.
  for (const Case& c : std::vector<Case>{
           {"one\ntwo", false, 2}, {"one\\ntwo\\nthree", false, 3}, {"one\\ntwo", true, 1}, {"one\ntwo", true, 2}}) {
    Label& label = MakeLabel({0, 0});
    c.plain ? label.SetPlainText(c.text) : label.SetText(c.text);
    EXPECT_EQ(label.Lines().size(), c.lines) << c.text;
  }
}

TEST_F(LayoutTest, LinesStackByTheirSpacing) {
  Label& label = MakeLabel({0, 0}, "one\ntwo");
  label.SetSize(50);
  float single = label.Lines()[1].baseline - label.Lines()[0].baseline;
  label.SetLineSpacing(1.5f);
  float spaced = label.Lines()[1].baseline - label.Lines()[0].baseline;
  EXPECT_NEAR(spaced, single * 1.5f, 0.01f);
  EXPECT_NEAR(label.PreferredSize(0).y, single * 1.5f + label.Lines()[1].size.y, 0.01f);
}

TEST_F(LayoutTest, ShrinksToFitDownToTheMinimum) {
  struct Case {
    glm::vec2 box;
    std::string text;
    bool wrap;
    bool shrinks, overflows;
  };
  const std::vector<Case> cases = {
      {{800, 200}, "fits as it is", true, false, false},
      {{300, 120}, "a longer text that wraps onto several lines", true, true, false},
      {{200, 0}, "Unbreakableword", true, true, false},  // shrinks rather than cut the word
      {{300, 100}, "no wrapping here at all", false, true, false},
      {{60, 20}, "far too much text for so small a box", true, true, true},
  };
  for (const Case& c : cases) {
    Label& label = MakeLabel(c.box, c.text);
    label.SetSize(60);
    label.SetMinSize(20);
    label.SetWrap(c.wrap);
    float size = label.FittedSize();
    EXPECT_EQ(size < 60, c.shrinks) << c.text;
    EXPECT_GE(size, 20) << c.text;
    EXPECT_EQ(label.Overflows(), c.overflows) << c.text;
    // When even the minimum does not fit, the size stops exactly there and the text is left to
    // overflow, so the fit checks below do not apply.
    if (c.overflows) {
      EXPECT_EQ(size, 20) << c.text;
      continue;
    }
    Rect rect = label.TextRect();
    EXPECT_LE(rect.size.x, c.box.x + 0.05f) << c.text;
    if (c.box.y > 0) EXPECT_LE(rect.size.y, c.box.y + 0.05f) << c.text;
    // The largest size that fits: a little larger would not.
    if (c.shrinks) {
      // A minimum of 0 has to switch shrinking off here. Otherwise the label would shrink back
      // from size + 1 and report no overflow.
      label.SetMinSize(0);
      label.SetSize(size + 1);
      EXPECT_TRUE(label.Overflows()) << c.text;
    }
  }
}

TEST_F(LayoutTest, AlignsWithinTheRectangle) {
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    glm::vec2 expectedMin;  // as fractions of the free space
  };
  // Top pairs with 1 because y goes up: text 60 high in the 300 high box leaves 240 free, and its
  // lower edge sits all 240 above the bottom.
  for (const Case& c : std::vector<Case>{{HorizontalAlign::Left, VerticalAlign::Top, {0, 1}},
                                         {HorizontalAlign::Center, VerticalAlign::Middle, {0.5f, 0.5f}},
                                         {HorizontalAlign::Right, VerticalAlign::Bottom, {1, 0}}}) {
    Label& label = MakeLabel({600, 300}, "Hi");
    label.SetAlignment(c.horizontal, c.vertical);
    Rect text = label.TextRect();
    Rect box = label.GetNode().LocalRect();
    glm::vec2 expected = box.min + (box.size - text.size) * c.expectedMin;
    EXPECT_NEAR(text.min.x, expected.x, 0.01f);
    EXPECT_NEAR(text.min.y, expected.y, 0.01f);
  }
}

TEST_F(LayoutTest, ScreenRectFollowsTheCamera) {
  Node& eye = Root().AddChild("camera");
  Camera& view = eye.Add<Camera>();
  view.SetOrthographicSize(960);  // one unit a pixel on a 1080 by 1920 screen
  Label& label = MakeLabel({600, 300}, "Centred");
  label.GetNode().SetLocalPosition({100, 0, 0});
  glm::vec4 screen = label.ScreenRect(view);
  Rect local = label.TextRect();
  EXPECT_NEAR(screen.x + screen.z / 2, 640, 0.5f);
  // The screen rectangle is left, top, width, height. Its centre is 540 + 100 = 640 across, and a
  // local centre above the node lowers the screen y from 960.
  EXPECT_NEAR(screen.y + screen.w / 2, 960 - local.Center().y, 0.5f);
  EXPECT_NEAR(screen.z, local.size.x, 0.5f);
}

}  // namespace
}  // namespace engine
