/*
 * Follows text from UTF-8 bytes to placed glyphs at three levels. Shape is called directly with
 * one face to check clusters and joined forms, TextLayout::Build is checked for the face and
 * visual order it gives mixed scripts, and the decoder is fed malformed bytes. Clusters and glyph
 * characters are indices into the decoded text, and that is how the tests trace a glyph back to
 * its letter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/shaper.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/text/utf8.hpp"
#include "text_fixture.hpp"

namespace engine {
namespace {

using ShapingTest = testing::TextTest;

// A failed Shape is recorded without stopping, since gtest's ASSERT macros can't be used in a
// function that returns a value. Callers therefore assert the glyph count before they index the
// result.
std::vector<ShapedGlyph> ShapeWith(const FontLibrary& fonts, std::u32string_view text, FaceId face, bool rtl) {
  std::vector<FaceId> faces(text.size(), face);
  std::vector<ShapedGlyph> out;
  EXPECT_TRUE(Shape(text, faces, rtl, fonts, out));
  return out;
}

// Glyphs of the layout in visual order with the characters they draw.
std::vector<char32_t> VisualCharacters(const TextLayout& layout, const StyledText& text) {
  // Sorting pointers leaves the layout's own order untouched. They point into the layout, so it
  // must outlive this list. The sort looks at x alone, so the result is only meaningful for a
  // single line.
  std::vector<const LaidGlyph*> glyphs;
  for (const LaidGlyph& g : layout.Glyphs()) glyphs.push_back(&g);
  std::ranges::sort(glyphs, [](const LaidGlyph* a, const LaidGlyph* b) { return a->pen.x < b->pen.x; });
  std::vector<char32_t> out;
  for (const LaidGlyph* g : glyphs) out.push_back(text.text[g->character]);
  return out;
}

TEST_F(ShapingTest, LatinGivesOneGlyphPerLetterInOrder) {
  ASSERT_TRUE(text.Fonts().Loaded());
  auto glyphs = ShapeWith(text.Fonts(), U"Dominoes", FaceId::Bold, false);
  ASSERT_EQ(glyphs.size(), 8u);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(glyphs[i].cluster, i);
    EXPECT_GT(glyphs[i].advance, 0);
  }
}

TEST_F(ShapingTest, ArabicIsJoinedAndReversed) {
  const std::u32string word = U"\u0628\u064a\u062a";  // initial, medial and final forms
  auto joined = ShapeWith(text.Fonts(), word, FaceId::Arabic, true);
  ASSERT_EQ(joined.size(), 3u);
  int differing = 0;
  for (size_t i = 0; i < joined.size(); ++i) {
    // Visual order runs from the word's last letter to its first.
    EXPECT_EQ(joined[i].cluster, word.size() - 1 - i);
    // Shaping the letter alone gives its isolated form. A different glyph index in the word means
    // that the joined form was chosen, and all three letters must differ.
    auto isolated = ShapeWith(text.Fonts(), word.substr(joined[i].cluster, 1), FaceId::Arabic, true);
    ASSERT_EQ(isolated.size(), 1u);
    differing += isolated[0].index != joined[i].index;
  }
  EXPECT_EQ(differing, 3);
}

TEST_F(ShapingTest, MixedTextTakesEachScriptsFontAndOrder) {
  struct Case {
    std::string text;
    TextDirection direction;
    std::u32string visual;  // the characters that matter, left to right
    bool rightToLeft;
  };
  // Auto takes the direction from the first letter, so "Score" makes its line left to right
  // although Arabic follows. The 42 after the Arabic word belongs to the right-to-left run and so
  // lands left of that word. The last case forces the direction, which moves the leading "ab" to
  // the right end.
  const std::vector<Case> cases = {
      // Digits read left to right inside right-to-left text.
      {"\u0627\u0644\u0639\u062f\u062f 123", TextDirection::Auto, U"123\u062f\u062f\u0639\u0644\u0627", true},
      {"Score \u0646\u0642\u0627\u0637 42", TextDirection::Auto, U"Score42\u0637\u0627\u0642\u0646", false},
      {"\u0646\u0642\u0627\u0637 ab", TextDirection::Auto, U"ab\u0637\u0627\u0642\u0646", true},
      {"ab \u0646\u0642\u0627\u0637", TextDirection::RightToLeft, U"\u0637\u0627\u0642\u0646ab", true},
  };
  for (const Case& c : cases) {
    StyledText styled = PlainText(c.text);
    TextLayout layout;
    TextStyle style;
    style.direction = c.direction;
    layout.Build(styled, text.Fonts(), style, {0, 0});
    ASSERT_EQ(layout.Lines().size(), 1u) << c.text;
    EXPECT_EQ(layout.Lines()[0].rightToLeft, c.rightToLeft) << c.text;
    std::u32string visual;
    for (char32_t ch : VisualCharacters(layout, styled)) {
      // Spaces are dropped, so the comparison covers the order of the visible characters and not
      // where the gaps fall.
      if (ch != ' ') visual.push_back(ch);
    }
    EXPECT_EQ(EncodeUtf8(visual), EncodeUtf8(c.visual)) << c.text;
    for (const LaidGlyph& g : layout.Glyphs()) {
      if (styled.text[g.character] == ' ') continue;
      // The digits lie outside this range, so they must not take the Arabic face even inside an
      // Arabic line.
      bool arabic = styled.text[g.character] >= 0x600 && styled.text[g.character] <= 0x6ff;
      EXPECT_EQ(g.face == FaceId::Arabic, arabic) << c.text << " at " << g.character;
    }
  }
}

TEST(Utf8, MalformedBytesBecomeReplacementsAndKeepWhatFollows) {
  // The literal is split because a hex escape takes in all hex digits that follow, and b is one of
  // them.
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b"),
            U"a\ufffdb");
  // Each bad byte gives its own replacement, so two bytes of an unfinished three-byte sequence
  // give two.
  EXPECT_EQ(DecodeUtf8("\xe2\x82"), U"\ufffd\ufffd");  // cut short
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"
                       "x"),
            U"\ufffd\ufffdx");                                   // overlong
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\ufffd\ufffd\ufffd");  // a surrogate
  // The characters take 1, 2, 2, 3 and 4 bytes, so the round trip covers each UTF-8 length.
  const std::string mixed = "G\u00e9\u0633\u20ac\U0001F600";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(mixed)), mixed);
}

}  // namespace
}  // namespace engine
