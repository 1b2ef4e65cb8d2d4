/*
 * Lays out labels and checks the quads they add to a draw list, their visible text and how often
 * the layout is made anew. MakeLabel and DrawOnly come from the fixture; Quads turns the flat
 * vertices into one record per glyph, layer or sprite, in drawing order, so that tests can pick
 * them by index. Nothing is drawn to a screen: glyph ink is looked up in the texture page that a
 * quad names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "text_fixture.hpp"

namespace engine {
namespace {

using LabelTest = testing::TextTest;

struct Quad {
  glm::vec2 min, max;  // in world space
  glm::vec2 uvMin, uvMax;
  float page;
  uint32_t color;
};

std::vector<Quad> Quads(const DrawList& list) {
  std::vector<Quad> out;
  const auto& v = list.Vertices();
  // Steps over whole groups of four; the bound also copes with an empty list and passes over an
  // incomplete group at the end.
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    // Corner 0 is top-left and corner 2 bottom-right. World y grows upwards, so the lower y comes
    // from corner 2 and the upper one from corner 0; the uvs are taken as they stand.
    out.push_back({{v[i].position.x, v[i + 2].position.y},
                   {v[i + 2].position.x, v[i].position.y},
                   v[i].uv,
                   v[i + 2].uv,
                   v[i].page,
                   v[i].color});
  }
  return out;
}

TEST_F(LabelTest, GlyphQuadsSampleWhiteCoverageInTheirPage) {
  Label& label = MakeLabel({600, 200}, "Hello");
  auto quads = Quads(DrawOnly(label));
  ASSERT_EQ(quads.size(), 5u);
  for (const Quad& q : quads) {
    ASSERT_LT(static_cast<int>(q.page), engine.Textures().PageCount());
    EXPECT_LT(q.min.x, q.max.x);
    EXPECT_LT(q.uvMin.x, q.uvMax.x);
    EXPECT_LT(q.uvMin.y, q.uvMax.y);  // v grows downwards, so the top row has the smaller v
    EXPECT_EQ(q.color, PackColor(Color::White()));
    auto& page = engine.Textures().GetPage(static_cast<int>(q.page));
    // Scales the uv fractions back to texels, so the loops visit just this glyph's patch of the
    // page.
    glm::ivec2 lo(q.uvMin * float(TextureStore::kPageSize)), hi(q.uvMax * float(TextureStore::kPageSize));
    int ink = 0;
    for (int y = lo.y; y < hi.y; ++y) {
      for (int x = lo.x; x < hi.x; ++x) {
        const uint8_t* t = &page.Pixels()[(static_cast<size_t>(y) * TextureStore::kPageSize + x) * 4];
        // Coverage is stored as premultiplied white, the same value in all four channels, so the
        // vertex colour alone decides the tint.
        EXPECT_TRUE(t[0] == t[3] && t[1] == t[3] && t[2] == t[3]);
        ink += t[3] > 128;
      }
    }
    // At least one texel must be more than half covered, so a glyph that points to a blank patch
    // fails.
    EXPECT_GT(ink, 0);
  }
  for (size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].min.x, quads[i - 1].min.x);
}

TEST_F(LabelTest, TagsColourASpanAndPlainTextShowsThem) {
  Label& rich = MakeLabel({600, 200}, "a<color=#ff0000>b</color>c");
  EXPECT_EQ(rich.VisibleText(), "abc");
  auto quads = Quads(DrawOnly(rich));
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, PackColor(Color::White()));
  EXPECT_EQ(quads[1].color, PackColor(Color::Hex(0xff0000)));
  EXPECT_EQ(quads[2].color, PackColor(Color::White()));

  const std::string literal = "<color=#ff0000>x</color>";
  Label& plain = MakeLabel({900, 200});
  // Plain text is not parsed, so the characters of the tag are laid out like any others and take
  // the label's own colour.
  plain.SetPlainText(literal);
  EXPECT_EQ(plain.VisibleText(), literal);
  ASSERT_EQ(plain.Lines().size(), 1u);
  EXPECT_EQ(plain.LineText(plain.Lines()[0]), literal);
  auto shown = Quads(DrawOnly(plain));
  EXPECT_GE(shown.size(), literal.size() - 2);  // the font may join a pair such as "ff"
  for (const Quad& q : shown) EXPECT_EQ(q.color, PackColor(Color::White()));

  // A typed character that stands for a picture inside the layout shows as a plain replacement.
  Label& typed = MakeLabel({900, 200});
  typed.SetPlainText("a\uFFFCb");
  EXPECT_EQ(typed.VisibleText(), "a\uFFFDb");
}

TEST_F(LabelTest, MalformedTagsStayText) {
  struct Case {
    std::string markup, visible;
  };
  // An opening tag with a bad value stays as text, and so does an unknown one such as the italic
  // tag. A closing tag of a known kind vanishes even with nothing to close: the bold one before x
  // leaves just x.
  for (const Case& c : std::vector<Case>{{"<color=red>x</color>", "<color=red>x"},
                                         {"<size=0>x", "<size=0>x"},
                                         {"<b>bold</b> <i>", "bold <i>"},
                                         {"a < b > c", "a < b > c"},
                                         {"</b>x", "x"}}) {
    EXPECT_EQ(MakeLabel({0, 0}, c.markup).VisibleText(), c.visible) << c.markup;
  }
}

TEST_F(LabelTest, BoldAndSizeTagsChangeFaceAndSize) {
  Label& label = MakeLabel({0, 0}, "a<b>b</b><size=80>c</size>");
  label.SetSize(40);
  label.Lines();
  Label& plain = MakeLabel({0, 0}, "abc");
  plain.SetSize(40);
  // The tag's 80 replaces the label's 40, so the line is about twice as high; 1.9 leaves room for
  // rounding.
  EXPECT_GT(label.PreferredSize(0).y, plain.PreferredSize(0).y * 1.9f);  // the line grows with its largest glyph
  auto quads = Quads(DrawOnly(label));
  ASSERT_EQ(quads.size(), 3u);
  // Compares c with a, letters of much the same height at equal size, and passes over the taller
  // b.
  EXPECT_GT(quads[2].max.y - quads[2].min.y, (quads[0].max.y - quads[0].min.y) * 1.5f);
}

TEST_F(LabelTest, SpritesStandAsHighAsTheLineAndUnknownOnesAreNothing) {
  // Page and uvs are only handed through to the quad, so their values are free; the size of 64 ×
  // 32 gives the 2:1 shape tested below.
  SpriteFrame coin{3, {0.25f, 0.5f}, {0.375f, 0.625f}, {64, 32}, {}};
  text.SetSpriteResolver([coin](std::string_view name) -> std::optional<SpriteFrame> {
    if (name == "coin") return coin;
    return std::nullopt;
  });
  int warnings = 0;
  log::SetSink([&](Severity severity, std::string_view, std::string_view message) {
    warnings += severity == Severity::Warning && message.find("missing") != std::string_view::npos;
  });
  Label& label = MakeLabel({0, 0}, "x<sprite=coin>y<sprite=missing>");
  label.SetSize(50);
  auto quads = Quads(DrawOnly(label));
  // One quad each for x, the coin and y; the unknown sprite adds none.
  ASSERT_EQ(quads.size(), 3u);
  const Quad& sprite = quads[1];
  EXPECT_EQ(sprite.page, 3);
  EXPECT_EQ(sprite.uvMin, coin.uvMin);
  EXPECT_EQ(sprite.uvMax, coin.uvMax);
  float height = sprite.max.y - sprite.min.y;
  EXPECT_NEAR(height, label.Lines()[0].size.y, 0.01f);
  EXPECT_NEAR(sprite.max.x - sprite.min.x, height * 2, 0.01f);
  EXPECT_EQ(label.VisibleText(), "xy");
  MakeLabel({0, 0}, "<sprite=missing> again");
  // Two labels name the missing sprite but only one warning comes, so a repeated tag does not
  // flood the log.
  EXPECT_EQ(warnings, 1);
  // The sink refers to the local `warnings`, so it has to go before the test returns.
  log::SetSink(nullptr);
}

TEST_F(LabelTest, SpriteTagsMayNameTheirPictureInQuotes) {
  SpriteFrame coin{3, {0.25f, 0.5f}, {0.375f, 0.625f}, {64, 32}, {}};
  text.SetSpriteResolver([coin](std::string_view name) -> std::optional<SpriteFrame> {
    if (name == "coins") return coin;
    return std::nullopt;
  });
  // The resolver gets the name without its quotes, or it would not match and the second quad would
  // be absent.
  Label& label = MakeLabel({0, 0}, "3<sprite name=\"coins\">");
  label.SetSize(50);
  auto quads = Quads(DrawOnly(label));
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[1].page, 3);
  EXPECT_EQ(label.VisibleText(), "3");
  // Without its closing quote the tag is text as typed.
  EXPECT_EQ(MakeLabel({0, 0}, "3<sprite name=\"coins>").VisibleText(), "3<sprite name=\"coins>");
}

TEST_F(LabelTest, OutlineAndShadowDrawBeneathInOrder) {
  Label& label = MakeLabel({600, 200}, "Ho");
  label.SetSize(60);
  label.SetOutline(4, Color::Hex(0x202020));
  label.SetShadow({3, -5}, Color::Black().WithAlpha(0.5f));
  auto quads = Quads(DrawOnly(label));
  // Two glyphs in three layers: both shadows, then both outlines, then both fills. Going layer by
  // layer keeps one letter's outline or shadow from covering its neighbour's fill.
  ASSERT_EQ(quads.size(), 6u);
  for (size_t i = 0; i < 2; ++i) {
    const Quad &shadow = quads[i], &outline = quads[2 + i], &fill = quads[4 + i];
    EXPECT_EQ(shadow.color, PackColor(Color::Black().WithAlpha(0.5f)));
    EXPECT_EQ(outline.color, PackColor(Color::Hex(0x202020)));
    EXPECT_NEAR(outline.min.x, fill.min.x - 4, 1.0f);  // grown by the width on each side
    EXPECT_NEAR(outline.max.y, fill.max.y + 4, 1.0f);
    // The shadow has the outline's grown shape, not the bare fill's, so it is measured against the
    // outline: 3 to the right and 5 down.
    EXPECT_NEAR(shadow.min.x - outline.min.x, 3, 1e-3f);
    EXPECT_NEAR(shadow.min.y - outline.min.y, -5, 1e-3f);
  }
}

TEST_F(LabelTest, GroupAlphaFadesPremultipliedColour) {
  Label& label = MakeLabel({600, 200}, "<color=#ff8000>A</color>");
  label.GetNode().SetGroupAlpha(0.5f);
  auto quads = Quads(DrawOnly(label));
  ASSERT_EQ(quads.size(), 1u);
  // The same as packing the colour with alpha 0.5: the fade has to reach red, green and blue as
  // well as alpha, or the blend would come out too bright.
  EXPECT_EQ(quads[0].color, PackColor(Color::Hex(0xff8000, 0.5f)));
}

TEST_F(LabelTest, LayoutIsKeptUntilSomethingChanges) {
  Label& label = MakeLabel({400, 100}, "Kept");
  DrawOnly(label);
  // Read after a first draw, which has made the layout and rasterised the glyphs; from here on,
  // redrawing should change neither number.
  uint32_t revision = label.LayoutRevision();
  uint64_t pages = engine.Textures().Version();
  // Meeting the same address again below shows that the vertex buffer is reused and not allocated
  // anew.
  const Vertex* vertices = DrawOnly(label).Vertices().data();
  DrawOnly(label);
  EXPECT_EQ(label.LayoutRevision(), revision);
  EXPECT_EQ(engine.Textures().Version(), pages);  // nothing rasterised again
  EXPECT_EQ(DrawOnly(label).Vertices().data(), vertices);
  label.SetColor(Color::White());  // unchanged
  // Setting the value a label already has does not count as a change, so callers may set it every
  // frame without a new layout.
  label.SetSize(label.Style().size);
  DrawOnly(label);
  EXPECT_EQ(label.LayoutRevision(), revision);

  label.GetNode().SetSizeDelta({300, 100});
  DrawOnly(label);
  // Raising the expected number by one asks for exactly one new layout per change; a second,
  // needless one would fail too. A shadow counts as a change of layout as well.
  EXPECT_EQ(label.LayoutRevision(), ++revision);
  label.SetText("Changed");
  DrawOnly(label);
  EXPECT_EQ(label.LayoutRevision(), ++revision);
  label.SetShadow({2, -2}, Color::Black());
  DrawOnly(label);
  EXPECT_EQ(label.LayoutRevision(), ++revision);
}

TEST_F(LabelTest, NodeTransformMovesTheQuads) {
  Label& label = MakeLabel({400, 100}, "T");
  auto before = Quads(DrawOnly(label));
  label.GetNode().SetLocalPosition({50, -20, 0});
  label.GetNode().SetLocalScale(2);
  auto after = Quads(DrawOnly(label));
  ASSERT_EQ(before.size(), 1u);
  // The node's scale applies before its offset: an edge at x = 10 would move to 10 × 2 + 50 = 70.
  EXPECT_NEAR(after[0].min.x, before[0].min.x * 2 + 50, 1e-3f);
  EXPECT_NEAR(after[0].max.y, before[0].max.y * 2 - 20, 1e-3f);
}

}  // namespace
}  // namespace engine
