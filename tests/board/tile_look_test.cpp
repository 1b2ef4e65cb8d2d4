// Draws tiles of every theme at hand and table size, in every facing and look, into tile_looks.png
// beside the test program, to be looked at; the checks only make sure that something was drawn.
#include <filesystem>

#include "board/asset_theme_source.hpp"
#include "board/built_in_themes.hpp"
#include "board/hud_themes_handler.hpp"
#include "board/themes_handler.hpp"
#include "board/tile_template.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/frame_renderer.hpp"
#include "engine/render/gl_fixture.hpp"
#include "foundation/variables/serializers.hpp"
#include "platform/http_client.hpp"

namespace board {
namespace {

// Theme 1 is built in; the others are the build's downloadable tile themes.
constexpr int kTileThemes = 6;

class NoNetwork : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return {}; }
  void Cancel(platform::HttpRequestId) override {}
};

class TileLookTest : public engine::testing::GlTest {
 protected:
  TileLookTest() { size = {1080, 1920}; }

  Tile& Place(const ThemesHandler& themes, glm::vec2 at, float scale, glm::vec3 euler, int left, int right) {
    Tile& tile = MakeTile(*canvas, kit);
    tile.GetNode().SetLocalPosition({at, 0});
    tile.GetNode().SetLocalScale(scale);
    tile.GetNode().SetLocalEuler(euler);
    tile.Init(*camera, rules::MakeTile(left, right), themes.Materials(), themes.MaterialsFaded(),
              themes.ShadowMaterial(), themes.LockedMaterial(), {}, {}, {}, {});
    return tile;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
  }

  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable hint{registry, {"hint", "hint"}, true};
  foundation::IntVariable themeId{registry, {"tile_theme", "tile_theme"}, 0};
  foundation::IntVariable previewId{registry, {"preview", "preview"}, 0};
  foundation::IntVariable tableId{registry, {"table", "table"}, 0};
  TileKit kit{widgets::DominoModel::Make(engine.Meshes()), engine.GetRandom(), hint};
  engine::Camera* camera = nullptr;
  engine::Node* canvas = nullptr;
};

TEST_F(TileLookTest, EveryThemeFacingAndLook) {
  ASSERT_GT(engine::LoadAtlas(textures, engine::AssetFolder() + "art/"), 0);
  NoNetwork http;
  foundation::AssetDelivery delivery(http, {.localFolder = engine::AssetFolder() + "themes"});
  AssetThemeSource source(delivery, textures);
  ThemesHandler themes({themeId, previewId, BuiltInTilesThemes(), source, TileShadowMaterial(), TileLockedMaterial()});
  HudThemesHandler tables(tableId, BuiltInHudThemes(), source);

  auto& root = engine.GetScene().Root();
  camera = &root.AddChild("camera").Add<engine::Camera>();
  camera->SetOrthographicSize(1920.0f / 2 / 192);
  camera->SetScreenSize(glm::vec2(size));
  canvas = &root.AddChild("canvas");
  canvas->SetLocalScale(1.0f / 192);

  tables.ChangeTable().Detach();
  auto& felt = canvas->AddChild("felt").Add<engine::Image>();
  felt.size = {1080, 1920};
  felt.sprite = TiledTableFrame(tables.TableMaterial(), felt.size);
  felt.mode = engine::Image::Mode::Tiled;

  const glm::vec3 north = Tile::DirectionRotation.at(Tile::EDirection::North);
  const int pairs[7][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 6}, {1, 6}, {2, 5}, {3, 4}};
  // A row of each tile theme, a little under hand size so that all six fit.
  for (int theme = 0; theme < kTileThemes; ++theme) {
    themeId.SetValue(theme);
    themes.CreateThemeMaterials().Detach();
    for (int i = 0; i < 7; ++i) Place(themes, {-420 + i * 140, 800 - theme * 190}, 42, north, pairs[i][0], pairs[i][1]);
  }
  themeId.SetValue(0);
  themes.CreateThemeMaterials().Detach();
  // Table size, in each direction, then face down.
  float x = -440;
  for (auto dir : {Tile::EDirection::North, Tile::EDirection::East, Tile::EDirection::South, Tile::EDirection::West}) {
    const bool across = dir == Tile::EDirection::East || dir == Tile::EDirection::West;
    Place(themes, {x + (across ? 40 : 0), -320}, 30, Tile::DirectionRotation.at(dir), 2, 5);
    x += across ? 160 : 90;
  }
  Place(themes, {x + 40, -320}, 30, {-90, 0, 180}, 2, 5);
  Tile& golden = MakeGoldenTile(*canvas, kit);
  golden.GetNode().SetLocalPosition({x + 180, -320, 0});
  golden.GetNode().SetLocalScale(50);
  golden.GetNode().SetLocalEuler(north);
  golden.InitGoldTile(*camera, rules::MakeGoldenTile(), {}, {});

  // Looks at hand size: green, yellow, hint, locked face down, faded, the picker's marks.
  std::vector<Tile*> looks;
  for (int i = 0; i < 6; ++i)
    looks.push_back(&Place(themes, {-420 + i * 168, -560}, 50, i == 3 ? glm::vec3{-90, 0, 180} : north, 1, 4));
  looks[0]->EnableGreenGlow();
  looks[1]->EnableYellowGlow();
  looks[2]->ShowHint();
  looks[3]->ShowLockedIcon(false);
  looks[3]->ShowShadow(false, 0).Detach();
  looks[4]->IsDraggable(true);
  looks[4]->FadeOut();
  looks[5]->ShowPickerGlow(true, true);
  // Sparks as a tile lands on the table.
  Place(themes, {0, -820}, 50, north, 5, 5).PlayParticlesBoom();
  Frames(12);

  engine::FrameRenderer frame(*renderer);
  frame.Render(root, *camera, textures, meshes, engine::Color::Black());
  pixels = renderer->ReadPixels();
  EXPECT_GT(LitPixels(), 100000);
  EXPECT_TRUE(renderer->SavePng(engine::AssetFolder() + "../tile_looks.png"));
}

}  // namespace
}  // namespace board
