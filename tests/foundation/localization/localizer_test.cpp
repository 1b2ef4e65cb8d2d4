/*
 * Checks how a Localizer fetches a text, fills in up to two arguments and puts the result into a
 * label along with the reading direction of the language. The text comes through a callback into
 * the subsystem, while the direction comes from the system whose pointer the Localizer holds. The
 * tests run on the engine fixture with real labels and fonts, so one of them can measure where the
 * glyphs land. The last test covers a label component that refreshes itself when the language
 * changes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/dispatcher.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/utf8.hpp"
#include "foundation/localization/localization_service.hpp"
#include "foundation/localization/localizer.hpp"

namespace foundation {
namespace {

class NoLocale final : public platform::SystemLocale {
 public:
  std::string LanguageCode() const override { return {}; }
};

LanguageData Texts() {
  LanguageData data;
  data.Set(Language::English, {{"points", "{0} points"}, {"pair", "{0} vs {1}"}});
  data.Set(Language::Arabic, {{"points", "{0} نقطة"}, {"pair", "{0} ضد {1}"}});
  return data;
}

class LocalizerTest : public engine::testing::EngineTest {
 protected:
  // The members below build on one another in the order they are declared: the system needs the
  // variable, the service the system, and the label the text system. Reordering them would hand
  // out references to objects not yet built.
  VariableRegistry registry{engine.GetDispatcher()};
  LanguageVariable current{registry, {"CurrentLanguage", "current_language"}, Language::English};
  NoLocale locale;
  LocalizationSystem system{current, Texts(), locale};
  LocalizationSubsystem service{system};
  Localizer localizer{[this](std::string_view key) { return service.Localize(std::string(key), TextCase::AsIs); },
                      &system};
  engine::TextureStore textures;
  engine::TextSystem text{textures};
  engine::Node& node = Root().AddChild("label");
  engine::Label& label = node.Add<engine::Label>(text);
};

TEST_F(LocalizerTest, ArabicKeepsLogicalOrderAndTurnsTheLabelRightToLeft) {
  system.SetLanguage(Language::Arabic);
  // The returned text keeps the number first, as in the table, and is not reversed for display;
  // the label's direction does that work.
  EXPECT_EQ(localizer.Localize("points", label, 12), "12 نقطة");
  EXPECT_EQ(label.VisibleText(), "12 نقطة");
  EXPECT_EQ(label.Style().direction, engine::TextDirection::RightToLeft);
  system.SetLanguage(Language::English);
  localizer.Localize("points", label, 12);
  EXPECT_EQ(label.VisibleText(), "12 points");
  EXPECT_EQ(label.Style().direction, engine::TextDirection::LeftToRight);
}

TEST_F(LocalizerTest, ShownArabicRunsRightToLeftWithItsNumberReadingLeftToRight) {
  system.SetLanguage(Language::Arabic);
  localizer.Localize("points", label, 12);
  // Laid out as the label lays it out: from the logical text and the label's direction.
  engine::TextLayout layout;
  // The box is wide enough to keep the text on one line, which the pen comparisons below depend
  // on.
  layout.Build(engine::PlainText(label.VisibleText()), text.Fonts(), label.Style(), {1000, 200});
  ASSERT_EQ(layout.Lines().size(), 1u);
  EXPECT_TRUE(layout.Lines()[0].rightToLeft);
  // A glyph's character index counts code points, not bytes, so the UTF-8 text is decoded before
  // it is indexed.
  std::u32string chars = engine::DecodeUtf8(label.VisibleText());
  auto penOf = [&](char32_t c) {
    for (const auto& glyph : layout.Glyphs()) {
      if (chars[glyph.character] == c) return glyph.pen.x;
    }
    ADD_FAILURE() << "no glyph for " << static_cast<uint32_t>(c);
    return 0.f;
  };
  // Digits keep their left-to-right order inside the right-to-left line, so the 1 stands left of
  // the 2.
  EXPECT_LT(penOf(U'1'), penOf(U'2'));
  EXPECT_GT(penOf(U'ن'), penOf(U'ة'));  // the word reads from the right
  EXPECT_GT(penOf(U'1'), penOf(U'ن'));  // after the number, which comes first
}

TEST_F(LocalizerTest, FillsTheArgumentsGivenAndIgnoresASecondWithoutAFirst) {
  EXPECT_EQ(localizer.Text("pair", 1, 2), "1 vs 2");
  EXPECT_EQ(localizer.Text("pair", "you"), "you vs {1}");
  // Without a first argument the second is dropped, and both placeholders stay.
  EXPECT_EQ(localizer.Text("pair", std::nullopt, 2), "{0} vs {1}");
}

TEST_F(LocalizerTest, WithoutASystemTheDirectionIsLeftAlone) {
  system.SetLanguage(Language::Arabic);
  Localizer unbound([this](std::string_view key) { return service.Localize(std::string(key), TextCase::AsIs); },
                    nullptr);
  // Auto differs from both directions the Localizer sets, so either one would show up as a change.
  label.SetDirection(engine::TextDirection::Auto);
  EXPECT_EQ(unbound.Localize("pair", label, 3, 4), "3 ضد 4");
  EXPECT_EQ(label.Style().direction, engine::TextDirection::Auto);
}

TEST_F(LocalizerTest, AFailedCommandLeavesTheLabelAsItWas) {
  label.SetPlainText("before");
  Localizer failing([](std::string_view) -> std::string { throw std::runtime_error("no handler"); }, &system);
  // The exception passes through to the caller, and it is raised while the text is fetched, before
  // the label is touched.
  EXPECT_THROW(failing.Localize("points", label, 1), std::runtime_error);
  EXPECT_EQ(label.VisibleText(), "before");
}

TEST_F(LocalizerTest, ALocalizedLabelShowsItsKeyAgainWhenTheLanguageChanges) {
  auto& localized = node.Add<LocalizedLabel>(localizer, system.languageChanged);
  localized.SetKey("points", 3);
  EXPECT_EQ(label.VisibleText(), "3 points");
  system.SetLanguage(Language::Arabic);
  // The change is announced through the engine's dispatcher, so the label is checked after a
  // frame. The component keeps its key and the argument 3 and fills the Arabic text with them.
  Frames(1);
  EXPECT_EQ(label.VisibleText(), "3 نقطة");
  EXPECT_EQ(label.Style().direction, engine::TextDirection::RightToLeft);
}

}  // namespace
}  // namespace foundation
