// Draws the match HUD over each table theme, with a tile of every tile theme on the felt, into
// table_looks/theme_N.png beside the test program, to be looked at: whether the HUD's texts read on
// the theme's pictures and the tiles on its felt. The checks only make sure that the theme came in
// whole and that something was drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "board/asset_theme_source.hpp"
#include "board/built_in_themes.hpp"
#include "board/hud_themes_handler.hpp"
#include "board/themes_handler.hpp"
#include "board/tile_template.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/variables/serializers.hpp"
#include "hud/level_ui_controller.hpp"
#include "platform/http_client.hpp"
#include "widgets/panels.hpp"

#include "gl_context.hpp"

namespace hud {
namespace {

// Theme 1 of each is built in; the others are the build's downloadable themes.
constexpr int kTableThemes = 6;
// The table of pairs below needs a row for each. Ids in the code start at 0, so the built-in theme
// 1 has id 0.
constexpr int kTileThemes = 6;

// Answers no request and never calls back, so a theme can come only from the delivery's local
// folder.
class NoNetwork : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return {}; }
  void Cancel(platform::HttpRequestId) override {}
};

// The game side of the HUD, reduced to a player's turn that never ends. The HUD's calls into the
// match do nothing, which is enough for a still picture.
class NoMatch : public GameplayHooks {
 public:
  bool IsPlayerTurnState() const override { return true; }
  void OnPickerUsed(const rules::TileRef&, rules::EDirection) override {}
  void DropTileDuringStateChange() override {}
  void ShowPickerGlow(const rules::TileRef&, bool, bool) override {}
};

// The parameter is the id of the table theme. The members form the loading chain from delivery to
// source to theme handlers, and they must stay in that order because each takes the ones above it.
class TableLookTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  // Loads are started detached and nobody awaits them, so these frames are what lets them finish.
  // The layout runs last, over whatever they changed.
  void Settle() {
    Frames(10);
    layouts.Run(Root());
  }

  // The table theme's felt, shade and HUD pictures, as the game screen puts them on.
  void Dress(engine::Image& felt, engine::Image& shade, LevelHudLayout& hud) {
    // The new theme may be read only after Settle; before that the change can still be under way.
    tables.ChangeTable().Detach();
    Settle();
    const board::HudTheme& theme = tables.CurrentTheme();
    felt.sprite = board::TiledTableFrame(tables.TableMaterial(), {1080, 1920});
    felt.mode = engine::Image::Mode::Tiled;
    shade.sprite = theme.TableOverlay;
    auto dress = [&](board::EHudElement element, engine::Image& image) {
      // A theme need not have a picture for each element. Where it has none, the HUD keeps the one
      // it was built with.
      if (const auto picture = board::HudPicture(theme, element); picture.Valid()) image.sprite = picture;
    };
    dress(board::EHudElement::HudTop, hud.topBar);
    dress(board::EHudElement::RoundBkg, hud.roundBox);
    dress(board::EHudElement::CurrencyButton, hud.coinsBody);
    dress(board::EHudElement::HomeButton, hud.homeButton.body);
    hud.roundText.SetColor(theme.RoundTextColor);
  }

  // A domino of every tile theme across the felt, at the size of the table's.
  void TilesOfEveryTheme(engine::Node& root) {
    auto& tiles = root.AddChild("tiles");
    // Positions and sizes below are in units of 1/192 of the root's, so an x of -375 lies about
    // 1.95 units left of the centre.
    tiles.SetLocalScale(1.0f / 192);
    const int pairs[kTileThemes][2] = {{6, 6}, {5, 3}, {4, 2}, {1, 6}, {3, 3}, {2, 5}};
    for (int theme = 0; theme < kTileThemes; ++theme) {
      // The order matters: choose the theme, start its materials, let them arrive, then make the
      // tile, which is given the materials current at its Init.
      tileThemeId.SetValue(theme);
      tileThemes.CreateThemeMaterials().Detach();
      Settle();
      board::Tile& tile = board::MakeTile(tiles, tileKit);
      // Spreads six tiles from x -375 to 375 in steps of 150, alternating between y 120 and -140
      // so that neighbours do not crowd each other.
      tile.GetNode().SetLocalPosition({-375 + theme * 150, 120 - (theme % 2) * 260, 0});
      tile.GetNode().SetLocalScale(36);
      tile.GetNode().SetLocalEuler(board::Tile::DirectionRotation.at(board::Tile::EDirection::North));
      // Dereferences the camera, so the test has to create it before calling this.
      tile.Init(*camera, rules::MakeTile(pairs[theme][0], pairs[theme][1]), tileThemes.Materials(),
                tileThemes.MaterialsFaded(), tileThemes.ShadowMaterial(), tileThemes.LockedMaterial(), {}, {}, {}, {});
    }
  }

  // The first member, so the pictures are loaded before the kit and the themes are made. An
  // initializer cannot end the test, so the outcome is kept here and asserted in the body.
  bool atlas = engine::LoadAtlas(engine.Textures(), engine::AssetFolder() + "art/") >= 0;
  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes())};
  engine::ui::ScreenMetrics metrics;
  engine::ui::LayoutSystem layouts;
  // Null until the test body sets it.
  engine::Camera* camera = nullptr;
  NoNetwork http;
  foundation::AssetDelivery delivery{http, {.localFolder = engine::AssetFolder() + "themes"}};
  board::AssetThemeSource source{delivery, engine.Textures()};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable hint{registry, {"hint", "hint"}, true};
  foundation::IntVariable tableId{registry, {"table_theme", "table_theme"}, 0};
  foundation::IntVariable tileThemeId{registry, {"tile_theme", "tile_theme"}, 0};
  foundation::IntVariable previewId{registry, {"tile_preview", "tile_preview"}, 0};
  board::HudThemesHandler tables{tableId, board::BuiltInHudThemes(), source};
  board::ThemesHandler tileThemes{{tileThemeId, previewId, board::BuiltInTilesThemes(), source,
                                   board::TileShadowMaterial(), board::TileLockedMaterial()}};
  board::TileKit tileKit{widgets::DominoModel::Make(engine.Meshes()), engine.GetRandom(), hint};
  NoMatch match;
  engine::CancellationSource cancel;
};

TEST_P(TableLookTest, TheHudAndEveryTileThemeOverTheTable) {
  // Without a context there is nothing to draw with, so the test is skipped, not failed, before
  // the renderer is created.
  if (!testing_support::EnsureHiddenGlContext()) GTEST_SKIP() << "no GL context";
  ASSERT_TRUE(atlas);
  const int theme = GetParam();
  tableId.SetValue(theme);
  camera = &Root().AddChild("camera").Add<engine::Camera>();
  // Camera, canvas and offscreen target all take their size from the same metrics, so HUD and
  // tiles line up in the picture.
  camera->SetScreenSize(metrics.pixels);
  camera->SetOrthographicSize(metrics.OrthographicSize());
  auto& canvas = Root().AddChild("canvas");
  canvas.Add<engine::ui::Canvas>(0).SetScreen(metrics);
  auto& felt = widgets::Picture(canvas, "felt", {}, widgets::Place::Fill());
  auto& shade = widgets::Picture(canvas, "felt_overlay", {}, widgets::Place::Fill());
  TilesOfEveryTheme(Root());
  auto layout = BuildLevelHud(kit, canvas, {.clock = engine.GetClock(), .random = engine.GetRandom()});
  auto& hud = layout.root.Add<LevelUIController>(
      layout, LevelUIController::Services{.random = engine.GetRandom(), .coins = [] { return 1250; }});
  hud.Init(match, {.mode = rules::EMode::AllFives}, 150, 14, cancel.Token());
  // Comes after the HUD is built, since it replaces pictures and a text colour on the finished
  // layout.
  Dress(felt, shade, layout);
  // Asks for this very theme by name, because a picture could be drawn without it and the later
  // checks would not notice.
  EXPECT_TRUE(tables.Holds(board::HudThemesHandler::AssetName(theme)));
  EXPECT_TRUE(shade.sprite.Valid());
  // The new pictures are in place only now, so the layout runs once more before drawing.
  Settle();

  engine::Renderer renderer;
  renderer.SetTarget(engine::Renderer::Target::Offscreen, glm::ivec2(metrics.pixels));
  engine::FrameRenderer frame(renderer);
  frame.Render(Root(), *camera, engine.Textures(), engine.Meshes(), engine::Color::Black());
  EXPECT_FALSE(renderer.ReadPixels().empty());
  std::filesystem::create_directories("table_looks");
  // File names count from 1 while ids count from 0: id 0 is saved as theme_1.png and id 5 as
  // theme_6.png.
  EXPECT_TRUE(renderer.SavePng("table_looks/theme_" + std::to_string(theme + 1) + ".png"));
}

// Range leaves out its end, so the ids run from 0 to 5.
INSTANTIATE_TEST_SUITE_P(EveryTableTheme, TableLookTest, ::testing::Range(0, kTableThemes));

}  // namespace
}  // namespace hud
