/*
 * Checks how tile and table themes are chosen, loaded, kept and laid on texture pages, at two
 * levels. ThemesTest sets both handlers over an in-memory source, which lets it count loads, delay
 * or withhold a theme and read the log. AssetThemesTest sets AssetThemeSource over theme files
 * that come from a folder, a cache or an HTTP client answering on demand, then inspects pages and
 * texels. Loading is done by coroutine tasks that move on as frames run, so a result can be read
 * only after enough frames.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "board/asset_theme_source.hpp"
#include "board/hud_themes_handler.hpp"
#include "board_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "engine/task/frame_loop.hpp"
#include "platform/http_client.hpp"
#include "temp_path.hpp"

namespace board {
namespace {

using testing::BoardTest;

// Themes by asset name, each answered after a delay; a name it does not know is not to be had.
class FakeSource : public ThemeSource {
 public:
  // Counts the request before the wait, so `loads` includes those not yet answered. The lookup
  // comes after the wait, so a theme added in the meantime is found. The name is taken by value
  // because the coroutine may outlive the caller's string.
  engine::Task<std::optional<TilesTheme>> LoadTilesTheme(std::string name) override {
    ++loads[name];
    co_await engine::Delay(delay);
    const auto found = tiles.find(name);
    co_return found != tiles.end() ? std::optional(found->second) : std::nullopt;
  }
  engine::Task<std::optional<HudTheme>> LoadHudTheme(std::string name) override {
    ++loads[name];
    co_await engine::Delay(delay);
    const auto found = huds.find(name);
    co_return found != huds.end() ? std::optional(found->second) : std::nullopt;
  }

  int delay = 0;
  std::map<std::string, TilesTheme> tiles;
  std::map<std::string, HudTheme> huds;
  std::map<std::string, int> loads;
};

// No pixels stand behind this frame. The page number alone tells the tests whose picture they were
// given, so each picture in the fixture has a page of its own.
engine::SpriteFrame Picture(uint16_t page) { return {.page = page, .size = {512, 1024}}; }

class ThemesTest : public BoardTest {
 protected:
  ThemesTest() {
    source.tiles["tile_4"] = {.texture = Picture(4), .occlusion = Picture(40), .faded = {0.5f, 0.5f, 0.5f, 1}};
    source.huds["theme_3"] = {.Table = Picture(3), .ProgressBar = Picture(33)};
    engine::log::SetSink(
        [this](engine::Severity, std::string_view, std::string_view line) { lines.emplace_back(line); });
  }
  // The sink holds `this` and appends to `lines`, so it has to be taken out before the fixture
  // goes; a later log line would otherwise write into a destroyed vector.
  ~ThemesTest() override { engine::log::SetSink({}); }

  // Ten frames are all the task gets. One that waits longer is still pending when this returns, so
  // tests with a long delay detach the task and count frames themselves.
  void Run(engine::Task<> task) {
    task.Detach();
    Frames(10);
  }
  uint16_t FacePage() const { return handler.Materials().front().mainTexture.page; }
  bool Logged(std::string_view line) const { return std::ranges::find(lines, line) != lines.end(); }
  // What a match asks as it dresses its table.
  static engine::Task<> DressTable(HudThemesHandler* hud) {
    co_await hud->ChangeTable();
    for (auto element :
         {EHudElement::HudTop, EHudElement::RoundBkg, EHudElement::CurrencyButton, EHudElement::HomeButton})
      co_await hud->GetHudElement(element);
    co_await hud->GetHudTextColor(EHudTextElement::RoundText);
    co_await hud->GetHudElement(EHudElement::TableOverlay);
  }

  FakeSource source;
  // Holds the theme's number less one: 0 is the built-in theme and 3 stands for tile_4. The
  // preview and table variables count the same way, so a table value of 4 asks for theme_5.
  foundation::IntVariable themeId{registry, {"tile_theme", "tile_theme"}, 0};
  foundation::IntVariable previewId{registry, {"tile_preview", "tile_preview"}, 0};
  ThemesHandler handler{{themeId,
                         previewId,
                         {{.texture = Picture(1), .occlusion = Picture(10)}},
                         source,
                         TileShadowMaterial(),
                         TileLockedMaterial()}};
  foundation::IntVariable tableId{registry, {"table_theme", "table_theme"}, 0};
  HudThemesHandler hud{tableId, {{.Table = Picture(2), .ProgressBar = Picture(22)}}, source};
  std::vector<std::string> lines;
};

TEST_F(ThemesTest, EachFaceFramesItsCellOfTheAtlas) {
  // A scale of 0.5 by 0.25 cuts the atlas into two columns and four rows, eight cells for seven
  // faces. Offsets count from the bottom while frames count from the top: face 1 in the top row
  // has offset 0.75, and 1 - 0.75 - 0.25 = 0 is its frame's upper edge. Face 6 in the bottom row
  // has offset 0 and so starts at 0.75.
  const auto list = ThemesHandler::CreateMaterialsList(
      {.mainTexture = {.uvMin = {0, 0}, .uvMax = {1, 1}}, .mainTextureScale = {0.5f, 0.25f}});
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[6].mainTextureOffset, glm::vec2(0, 0));
  EXPECT_EQ(list[6].name, "Value_6");
  EXPECT_EQ(list[1].mainTextureOffset, glm::vec2(0.5f, 0.75f));
  // Rows count from the top of the picture: 0 and 1 in the first, 6 alone in the last.
  EXPECT_EQ(list[1].Frame().uvMin, glm::vec2(0.5f, 0));
  EXPECT_EQ(list[6].Frame().uvMin, glm::vec2(0, 0.75f));
  EXPECT_EQ(list[6].Frame().uvMax, glm::vec2(0.5f, 1));
}

TEST_F(ThemesTest, ThemeOneIsBuiltInAndItsFadedTintIsTheDefault) {
  Run(handler.UnlockedItemsSetChanged("tiles_1"));
  Run(handler.CreateThemeMaterials());
  EXPECT_EQ(themeId.Value(), 0);
  EXPECT_TRUE(source.loads.empty());
  EXPECT_EQ(FacePage(), 1);
  EXPECT_EQ(handler.MaterialsFaded()[3].color, (engine::Color{0.7f, 0.7f, 0.7f, 1}));
  EXPECT_EQ(handler.Materials()[3].color, engine::Color::White());
}

TEST_F(ThemesTest, AChosenThemeLoadsOnceAndDressesTheNextTiles) {
  Run(handler.UnlockedItemsSetChanged("tiles_4"));
  Run(handler.UnlockedItemsSetChanged("tiles_4"));
  EXPECT_EQ(themeId.Value(), 3);
  EXPECT_EQ(source.loads["tile_4"], 1);
  EXPECT_TRUE(Logged("Downloading tile: tile_4"));
  Run(handler.CreateThemeMaterials());
  EXPECT_EQ(FacePage(), 4);
  EXPECT_EQ(handler.Materials()[0].occlusionMap.page, 40);
  EXPECT_EQ(handler.MaterialsFaded()[0].color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(ThemesTest, ALateThemeShowsThemeOneUntilItArrives) {
  source.delay = 500;
  themeId.SetValue(3);
  // No frame runs between this call and the check, so theme 1 must be put on at once and not after
  // the load. The 40 frames that follow see the load through, and the second call then finds the
  // theme held and needs no frame either.
  handler.CreateThemeMaterials().Detach();
  EXPECT_EQ(FacePage(), 1);
  Frames(40);
  EXPECT_TRUE(handler.Holds("tile_4"));
  handler.CreateThemeMaterials().Detach();
  EXPECT_EQ(FacePage(), 4);
}

TEST_F(ThemesTest, AThemeThatCannotBeHadShowsThemeOneAndIsTriedAgain) {
  Run(handler.UnlockedItemsSetChanged("tiles_7"));
  EXPECT_EQ(themeId.Value(), 6);
  EXPECT_TRUE(Logged("Downloading tile: tile_7"));
  Run(handler.CreateThemeMaterials());
  EXPECT_EQ(FacePage(), 1);
  EXPECT_FALSE(handler.Holds("tile_7"));
  // One load comes from choosing the item and one from CreateThemeMaterials. A failure is not
  // remembered here, and the chosen id stays at 6, so the theme can still be worn once it is to be
  // had.
  EXPECT_EQ(source.loads["tile_7"], 2);
}

TEST_F(ThemesTest, AnItemWithoutANumberChangesNothing) {
  // Starts from 3 and not 0, so that an item wrongly read as theme 1 would show. The last item,
  // "tiles_2x", checks that digits followed by anything else are refused and not read as 2.
  themeId.SetValue(3);
  for (const char* item : {"tiles", "tiles_", "tiles_x", "tiles_2x"}) Run(handler.UnlockedItemsSetChanged(item));
  EXPECT_EQ(themeId.Value(), 3);
  EXPECT_TRUE(source.loads.empty());
}

TEST_F(ThemesTest, ThePreviewLeavesTheBoardsMaterialsAlone) {
  previewId.SetValue(3);
  const auto faces = Await(handler.CreatePreviewMaterials()).value_or(MaterialList{});
  ASSERT_EQ(faces.size(), 7u);
  EXPECT_EQ(faces[1].mainTexture.page, 4);
  EXPECT_EQ(FacePage(), 1);
  EXPECT_TRUE(Logged("Downloading preview tile: tile_4"));
}

TEST_F(ThemesTest, TableThemeOneAnswersWithoutLoading) {
  const auto picture = Await(hud.GetHudElement(EHudElement::ProgressBar)).value_or(std::nullopt);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->page, 22);
  EXPECT_TRUE(source.loads.empty());
}

TEST_F(ThemesTest, AChosenTableThemeLoadsOnceAndDefaultsItsTableLook) {
  Run(hud.UnlockedItemsSetChanged("tables_3"));
  EXPECT_TRUE(Logged("Downloading theme: theme_3"));
  Run(hud.ChangeTable());
  EXPECT_EQ(source.loads["theme_3"], 1);
  EXPECT_EQ(hud.TableMaterial().mainTexture.page, 3);
  EXPECT_EQ(hud.TableMaterial().occlusionMap.page, 3);  // no map of its own: the table serves
  EXPECT_EQ(hud.TableMaterial().mainTextureScale, glm::vec2(20, 20));
  EXPECT_EQ(hud.TableMaterial().occlusionStrength, 1);
  EXPECT_EQ(Await(hud.GetHudTextColor(EHudTextElement::RoundText)), (engine::Color{0, 0, 0, 0}));
  // The outer optional says that the task gave an answer, the inner one whether there is a
  // picture. theme_3 sets no HudTop, and a loaded theme's gap stays empty instead of being filled
  // from theme 1.
  const auto empty = Await(hud.GetHudElement(EHudElement::HudTop));
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->has_value());
}

TEST_F(ThemesTest, ATableThemeThatCannotBeHadAnswersWithThemeOneAndIsTriedAgain) {
  Run(hud.UnlockedItemsSetChanged("tables_5"));
  // A failed table theme is remembered until AskAgain, and until then theme 1 answers without a
  // load. The two calls here therefore bring the count to three: the choice of the item,
  // GetHudElement and ChangeTable.
  hud.AskAgain();
  const auto picture = Await(hud.GetHudElement(EHudElement::ProgressBar)).value_or(std::nullopt);
  EXPECT_TRUE(Logged("Exception in GetHudElement"));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->page, 22);
  hud.AskAgain();
  Run(hud.ChangeTable());
  EXPECT_TRUE(Logged("Exception in GetHudChangeTableTextColor"));
  EXPECT_EQ(hud.TableMaterial().mainTexture.page, 2);
  EXPECT_FALSE(hud.Holds("theme_5"));
  EXPECT_EQ(source.loads["theme_5"], 3);
}

// A match dresses its table with seven answers in a row. Against a server that times out, only the
// first may wait for it; the next match asks once more.
TEST_F(ThemesTest, ATableThemeThatCannotBeHadIsAskedOncePerMatch) {
  tableId.SetValue(4);
  source.delay = 50;
  // The lambda is no coroutine itself; it only passes on the task of the static DressTable, whose
  // pointer parameter is copied into the coroutine's own frame. Nothing in the task refers back to
  // the lambda.
  auto dress = [this] { return DressTable(&hud); };
  for (int match = 1; match <= 2; ++match) {
    lines.clear();
    hud.AskAgain();
    Run(dress());
    EXPECT_EQ(source.loads["theme_5"], match);
    EXPECT_EQ(hud.TableMaterial().mainTexture.page, 2);
    EXPECT_EQ(lines.size(), 2u) << "one failure, and the answer that met it";
  }
  // A theme that arrives meanwhile is worn by the next match.
  source.huds["theme_5"] = {.Table = Picture(5)};
  // The source could deliver theme_5 by now, but without AskAgain the earlier failure still
  // stands, so the count stays at 2. Only the next AskAgain lets the third load through, and with
  // it page 5.
  Run(dress());
  EXPECT_EQ(source.loads["theme_5"], 2);
  hud.AskAgain();
  Run(dress());
  EXPECT_EQ(source.loads["theme_5"], 3);
  EXPECT_EQ(hud.TableMaterial().mainTexture.page, 5);
}

// Drops the callback, so a request through it never completes. The deliveries built on it have to
// find their files in their folders.
class NoNetwork : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return {}; }
  void Cancel(platform::HttpRequestId) override {}
};

// A server that answers when the test says, from the themes baked into the build, or with failures.
class HeldHttp : public platform::HttpClient {
 public:
  // Keeps the callback for Answer and counts by the path below the themes folder: an address
  // ending in "/themes/tile_2/faces.png" is counted as "tile_2/faces.png", which is also where
  // Answer looks for the file.
  platform::HttpRequestId Get(platform::HttpRequest request, Callback callback) override {
    const std::string name = request.url.substr(request.url.find("/themes/") + 8);
    ++asked[name];
    pending.emplace_back(name, std::move(callback));
    return pending.size();
  }
  void Cancel(platform::HttpRequestId) override {}
  // Answers what was asked so far; false when nothing was.
  bool Answer() {
    if (pending.empty()) return false;
    // The waiting requests are moved out before any is answered, because a callback may ask for
    // another file and so append to `pending`. Looping over `pending` itself would then use
    // invalid iterators; this way the new request waits for the next round.
    auto answering = std::move(pending);
    pending.clear();
    for (auto& [name, callback] : answering) {
      std::ifstream in(engine::AssetFolder() + "themes/" + name, std::ios::binary);
      platform::HttpResponse response{.status = 200};
      if (fail)
        response = {.status = 503, .error = "unavailable"};
      else if (!in)
        response = {.status = 404, .error = "not found"};
      else
        response.body.assign(std::istreambuf_iterator<char>(in), {});
      callback(std::move(response));
    }
    return true;
  }

  bool fail = false;
  std::map<std::string, int> asked;
  std::vector<std::pair<std::string, Callback>> pending;
};

// The themes baked into the build, and a broken one beside them.
class AssetThemesTest : public BoardTest {
 protected:
  // tile_9 is a copy of tile_2 in which only theme.json is spoiled. Its pictures stay good, so a
  // refusal can come only from the description.
  AssetThemesTest() {
    std::filesystem::create_directories(broken / "tile_9");
    std::filesystem::copy(engine::AssetFolder() + "themes/tile_2", broken / "tile_9",
                          std::filesystem::copy_options::overwrite_existing);
    std::ofstream(broken / "tile_9" / "theme.json") << "{ not json";
  }
  ~AssetThemesTest() override { std::filesystem::remove_all(broken); }

  std::filesystem::path broken = testing_support::TempPath("board_themes_test");
  NoNetwork http;
  foundation::AssetDelivery built{http, {.localFolder = engine::AssetFolder() + "themes"}};
  // With a local folder that does not exist, tile_9 can be found only as a cached copy. That lets
  // a test see whether a refused theme is removed from the cache.
  foundation::AssetDelivery cached{http, {.localFolder = "/nonexistent", .cacheFolder = broken}};
  HeldHttp held;
  foundation::AssetDelivery remote{held,
                                   {.baseAddress = "http://content.test/themes", .cacheFolder = broken / "remote"}};

  template <typename T>
  std::shared_ptr<std::optional<T>> Start(engine::Task<T> task) {
    // The task and the test share the result, so it lives as long as either needs it. The outer
    // optional stays empty until the task ends, which lets a test start several loads before any
    // request is answered.
    auto out = std::make_shared<std::optional<T>>();
    Keep(std::move(task), out).Detach();
    return out;
  }
  // A theme's files may be asked for in turn, so a frame runs after each round for the loader to
  // take the answers and send its next requests. The loop ends at the first round with nothing
  // waiting.
  void AnswerAll() {
    while (held.Answer()) Frames(1);
  }
  // The texel at `offset` from a frame's top-left corner.
  glm::ivec4 Texel(const engine::SpriteFrame& frame, glm::ivec2 offset) {
    constexpr int kSize = engine::TextureStore::kPageSize;
    // Turning uv back into texels can land just under a whole number, and the conversion to int
    // cuts off the fraction; adding 0.5 first rounds to the nearest texel. Pixels lie row by row
    // at four bytes each, so the texel at (3, 2) begins at byte (2 * kSize + 3) * 4.
    const glm::ivec2 at = glm::ivec2(frame.uvMin * static_cast<float>(kSize) + 0.5f) + offset;
    const auto& texels = engine.Textures().GetPage(frame.page).Pixels();
    const size_t index = (static_cast<size_t>(at.y) * kSize + static_cast<size_t>(at.x)) * 4;
    return {texels[index], texels[index + 1], texels[index + 2], texels[index + 3]};
  }
};

// Where a frame lies on its page, in texels: x, y, width, height.
glm::ivec4 Rect(const engine::SpriteFrame& frame) {
  constexpr float kSize = engine::TextureStore::kPageSize;
  const glm::ivec2 from = glm::ivec2(frame.uvMin * kSize + 0.5f), to = glm::ivec2(frame.uvMax * kSize + 0.5f);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Rectangles hold x, y, width and height, and the strict comparisons let neighbours touch: one at
// x = 0 of width 10 and one at x = 10 do not overlap, since 10 < 10 is false.
bool Overlap(glm::ivec4 a, glm::ivec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

TEST_F(AssetThemesTest, BuiltThemesDecodeOntoAPageTheyShare) {
  AssetThemeSource source(built, engine.Textures());
  const auto tiles = Await(source.LoadTilesTheme("tile_2")).value_or(std::nullopt);
  const auto table = Await(source.LoadHudTheme("theme_3")).value_or(std::nullopt);
  ASSERT_TRUE(tiles.has_value());
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(tiles->texture.size, glm::vec2(512, 1024));
  // The grey of 0.7 and the tiling of 20 are what a theme gets when it names none. Differing from
  // them shows that the values were read from the theme's own description.
  EXPECT_NE(tiles->faded, (engine::Color{0.7f, 0.7f, 0.7f, 1}));
  EXPECT_TRUE(table->HudTop.Valid());
  EXPECT_GT(table->HudTop.border.x, 0);
  EXPECT_NE(table->TableTiling, glm::vec2(20, 20));
  EXPECT_EQ(engine.Textures().PageCount(), 1);
}

// A page for each theme would take ten; shared, they take what their pictures fill, and none of
// their pictures lies over another's.
TEST_F(AssetThemesTest, AllTenThemesShareAFewPagesWithoutOverlapping) {
  AssetThemeSource source(built, engine.Textures());
  std::vector<engine::SpriteFrame> frames;
  for (int number = 2; number <= 6; ++number) {
    const auto tiles = Await(source.LoadTilesTheme("tile_" + std::to_string(number))).value_or(std::nullopt);
    const auto table = Await(source.LoadHudTheme("theme_" + std::to_string(number))).value_or(std::nullopt);
    ASSERT_TRUE(tiles && table) << number;
    frames.insert(frames.end(), {tiles->texture, tiles->occlusion, tiles->boneyardLockedTile, table->Table,
                                 table->TableOverlay, table->HudTop, table->HudDown, table->CurrencyButton,
                                 table->HomeButton, table->ProgressBar, table->RoundBkg, table->PlayersPanelBkg});
  }
  EXPECT_LE(engine.Textures().PageCount(), 3);
  // Ten themes give 5 * 12 = 60 frames. Each pair is compared once, and pairs on different pages
  // are skipped because equal coordinates there are no clash.
  for (size_t a = 0; a < frames.size(); ++a) {
    for (size_t b = a + 1; b < frames.size(); ++b) {
      if (frames[a].page != frames[b].page) continue;
      EXPECT_FALSE(Overlap(Rect(frames[a]), Rect(frames[b]))) << a << " and " << b;
    }
  }
}

TEST_F(AssetThemesTest, AThemeAskedForAgainOrMeanwhileIsLoadedOnce) {
  AssetThemeSource source(remote, engine.Textures());
  auto first = Start(source.LoadTilesTheme("tile_2"));
  // Asked before the first load has had any answer, so it has to join that load. Both then receive
  // the same place on the page, and the file is requested once.
  auto second = Start(source.LoadTilesTheme("tile_2"));
  AnswerAll();
  ASSERT_TRUE(first->has_value() && second->has_value());
  ASSERT_TRUE(first->value().has_value() && second->value().has_value());
  EXPECT_EQ(held.asked["tile_2/faces.png"], 1);
  const engine::SpriteFrame faces = (*first)->value().texture;
  EXPECT_EQ(Rect((*second)->value().texture), Rect(faces));
  const auto later = Await(source.LoadTilesTheme("tile_2")).value_or(std::nullopt);
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(later->texture.page, faces.page);
  EXPECT_EQ(Rect(later->texture), Rect(faces));
  EXPECT_EQ(engine.Textures().PageCount(), 1);
}

TEST_F(AssetThemesTest, AFailingServerIsAskedOnceByThoseWhoAskTogether) {
  AssetThemeSource source(remote, engine.Textures());
  held.fail = true;
  auto first = Start(source.LoadHudTheme("theme_2"));
  auto second = Start(source.LoadHudTheme("theme_2"));
  AnswerAll();
  ASSERT_TRUE(first->has_value() && second->has_value());
  EXPECT_FALSE(first->value().has_value());
  EXPECT_FALSE(second->value().has_value());
  EXPECT_EQ(held.asked["theme_2/theme.json"], 1);
  // A failure is not kept: who asks later asks the server again.
  auto later = Start(source.LoadHudTheme("theme_2"));
  AnswerAll();
  ASSERT_TRUE(later->has_value());
  EXPECT_FALSE(later->value().has_value());
  EXPECT_EQ(held.asked["theme_2/theme.json"], 2);
  EXPECT_EQ(engine.Textures().PageCount(), 0);
}

// The collections show a picture of every theme: only that picture is laid on a page, and it shows
// what the same cut of the whole theme shows.
TEST_F(AssetThemesTest, ACollectionPictureLaysOnlyItsCut) {
  AssetThemeSource bad(cached, engine.Textures());
  EXPECT_FALSE(Await(bad.LoadTilesPicture("tile_9")).value_or(std::nullopt).has_value());
  AssetThemeSource source(built, engine.Textures());
  std::vector<engine::SpriteFrame> pictures;
  for (int number = 2; number <= 6; ++number) {
    for (auto picture : {Await(source.LoadTilesPicture("tile_" + std::to_string(number))),
                         Await(source.LoadTablePicture("theme_" + std::to_string(number)))}) {
      ASSERT_TRUE(picture && *picture) << number;
      pictures.push_back(**picture);
    }
  }
  EXPECT_EQ(engine.Textures().PageCount(), 1);
  // A second source over the same texture store knows nothing of what the first one laid, so it
  // lays the whole theme 6 anew. The comparison below is therefore between two separate copies of
  // the same texels.
  AssetThemeSource whole(built, engine.Textures());
  const auto tiles = Await(whole.LoadTilesTheme("tile_6")).value_or(std::nullopt);
  const auto table = Await(whole.LoadHudTheme("theme_6")).value_or(std::nullopt);
  ASSERT_TRUE(tiles && table);
  const engine::SpriteFrame expected[] = {TileThemePicture(tiles->texture), TableThemePicture(table->Table)};
  for (int i = 0; i < 2; ++i) {
    // Each theme adds its tiles picture and then its table picture, starting at theme 2, so those
    // of theme 6 are at (6 - 2) * 2 = 8 and at 9, in the same order as `expected`.
    const engine::SpriteFrame& picture = pictures[8 + static_cast<size_t>(i)];
    EXPECT_EQ(picture.size, expected[i].size);
    EXPECT_EQ(Rect(picture).z, Rect(expected[i]).z);
    EXPECT_EQ(Rect(picture).w, Rect(expected[i]).w);
    const glm::ivec2 last = glm::ivec2(picture.size) - 1;
    for (glm::ivec2 at : {glm::ivec2(0), last / 3, last / 2, last})
      EXPECT_EQ(Texel(picture, at), Texel(expected[i], at));
  }
  // A loaded theme's picture is cut from it, and lays nothing more.
  const int pages = engine.Textures().PageCount();
  const auto cut = Await(whole.LoadTilesPicture("tile_6")).value_or(std::nullopt);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->page, expected[0].page);
  EXPECT_EQ(Rect(*cut), Rect(expected[0]));
  EXPECT_EQ(engine.Textures().PageCount(), pages);
}

// A table repeats over the felt and a bar is drawn to its edges: filtering there must read the
// picture's own edge, not the blank between pictures, or each repeat shows a seam.
TEST_F(AssetThemesTest, EachPictureIsRimmedWithItsOwnEdgeTexels) {
  AssetThemeSource source(built, engine.Textures());
  const auto table = Await(source.LoadHudTheme("theme_4")).value_or(std::nullopt);
  ASSERT_TRUE(table.has_value());
  for (const engine::SpriteFrame& frame : {table->Table, table->HudTop, table->RoundBkg}) {
    auto& texels = engine.Textures().GetPage(frame.page).Pixels();
    const glm::ivec2 first = glm::ivec2(frame.uvMin * static_cast<float>(engine::TextureStore::kPageSize) + 0.5f);
    const glm::ivec2 last = first + glm::ivec2(frame.size) - 1;
    auto texel = [&](int x, int y) {
      const size_t at = (static_cast<size_t>(y) * engine::TextureStore::kPageSize + static_cast<size_t>(x)) * 4;
      return glm::ivec4(texels[at], texels[at + 1], texels[at + 2], texels[at + 3]);
    };
    // Reading the start, middle and end of each side also covers the rows and columns that meet
    // the corners. The reach differs by side, up to two texels on the left and below, so a rim
    // only one texel wide would fail.
    for (int y : {first.y, (first.y + last.y) / 2, last.y}) {
      EXPECT_EQ(texel(first.x - 1, y), texel(first.x, y));
      EXPECT_EQ(texel(first.x - 2, y), texel(first.x, y));
      EXPECT_EQ(texel(last.x + 1, y), texel(last.x, y));
    }
    for (int x : {first.x, (first.x + last.x) / 2, last.x}) {
      EXPECT_EQ(texel(x, first.y - 1), texel(x, first.y));
      EXPECT_EQ(texel(x, last.y + 2), texel(x, last.y));
    }
  }
}

TEST_F(AssetThemesTest, AMalformedThemeIsRefusedAndLeavesNoCachedCopy) {
  AssetThemeSource source(cached, engine.Textures());
  const auto theme = Await(source.LoadTilesTheme("tile_9"));
  ASSERT_TRUE(theme.has_value());
  EXPECT_FALSE(theme->has_value());
  // The refusal takes the whole cached theme with it, the good faces.png as well as the spoiled
  // description, so no part of it is left to be used by a later load. No page is made either, as
  // the count at the end shows.
  EXPECT_FALSE(std::filesystem::exists(broken / "tile_9" / "theme.json"));
  EXPECT_FALSE(std::filesystem::exists(broken / "tile_9" / "faces.png"));
  EXPECT_FALSE(Await(source.LoadTilesTheme("tile_missing")).value_or(std::nullopt).has_value());
  EXPECT_EQ(engine.Textures().PageCount(), 0);
}

}  // namespace
}  // namespace board
