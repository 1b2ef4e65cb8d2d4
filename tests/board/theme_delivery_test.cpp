// The downloadable themes against a content server that is slow, down or sends rubbish: the tiles go
// on in theme 1, nothing bad is kept in the cache, and the next request asks the server again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "board/asset_theme_source.hpp"
#include "board/hud_themes_handler.hpp"
#include "board_fixture.hpp"
#include "engine/render/atlas.hpp"
#include "foundation/services/asset_delivery.hpp"
#include "platform/desktop/curl_http_client.hpp"
#include "temp_path.hpp"
#include "theme_server.hpp"

namespace board {
namespace {

using namespace std::chrono_literals;

class ThemeDeliveryTest : public testing::BoardTest {
 protected:
  ~ThemeDeliveryTest() override {
    http.reset();
    std::filesystem::remove_all(cache);
  }

  // Frames with real time between them, for the downloads' workers, until the task ends.
  void Run(engine::Task<> task) {
    auto done = std::make_shared<bool>(false);
    Mark(std::move(task), done).Detach();
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!*done && std::chrono::steady_clock::now() < until) {
      engine.Frame(kFrame);
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(*done);
  }
  static engine::Task<> Mark(engine::Task<> task, std::shared_ptr<bool> done) {
    co_await task;
    *done = true;
  }

  // The delivery against one kind of answer; the shipped themes are not read once an address is set.
  foundation::AssetDelivery& Delivery(const std::string& kind) {
    delivery.emplace(*http, foundation::AssetDeliverySettings{.baseAddress = server.Url(kind),
                                                              .localFolder = engine::AssetFolder() + "themes",
                                                              .cacheFolder = cache,
                                                              .timeout = 300ms});
    return *delivery;
  }

  testing::ThemeServer server{engine::AssetFolder() + "themes", 1500ms};
  std::optional<platform::CurlHttpClient> http{std::in_place, engine.GetDispatcher()};
  std::filesystem::path cache = testing_support::TempPath("theme_delivery_cache");
  std::optional<foundation::AssetDelivery> delivery;
  foundation::IntVariable themeId{registry, {"theme", "theme"}, 0};
  foundation::IntVariable previewId{registry, {"preview", "preview"}, 0};
  foundation::IntVariable tableId{registry, {"table", "table"}, 0};
};

TEST_F(ThemeDeliveryTest, AGoodServerDeliversIntoTheCache) {
  AssetThemeSource source(Delivery("good"), engine.Textures());
  ThemesHandler tiles{{themeId, previewId, BuiltInTilesThemes(), source, TileShadowMaterial(), TileLockedMaterial()}};
  Run(tiles.UnlockedItemsSetChanged("domino_03"));
  EXPECT_TRUE(tiles.Holds("tile_3"));
  EXPECT_TRUE(std::filesystem::exists(cache / "tile_3" / "faces.png"));
  EXPECT_GT(server.Requests("good"), 0);
}

TEST_F(ThemeDeliveryTest, ABadServerLeavesThemeOneAndIsAskedAgainNextTime) {
  for (const char* kind : {"slow", "fail", "rubbish", "huge"}) {
    SCOPED_TRACE(kind);
    AssetThemeSource source(Delivery(kind), engine.Textures());
    ThemesHandler tiles{{themeId, previewId, BuiltInTilesThemes(), source, TileShadowMaterial(), TileLockedMaterial()}};
    HudThemesHandler tables{tableId, BuiltInHudThemes(), source};
    const int pages = engine.Textures().PageCount();
    Run(tiles.UnlockedItemsSetChanged("domino_02"));
    Run(tables.UnlockedItemsSetChanged("background_02"));
    EXPECT_FALSE(tiles.Holds("tile_2"));
    EXPECT_FALSE(tables.Holds("theme_2"));
    // The tiles wear theme 1 meanwhile, and nothing was laid on a page.
    Run(tiles.CreateThemeMaterials());
    EXPECT_EQ(tiles.Materials().front().mainTexture.page, BuiltInTilesThemes().front().texture.page);
    EXPECT_EQ(engine.Textures().PageCount(), pages);
    EXPECT_FALSE(std::filesystem::exists(cache / "tile_2" / "faces.png"));
    const int asked = server.Requests(kind);
    EXPECT_GT(asked, 0);
    Run(tiles.UnlockedItemsSetChanged("domino_02"));
    EXPECT_GT(server.Requests(kind), asked);
  }
}

TEST(ThemeNumber, CountsFromOne) {
  EXPECT_EQ(ThemeNumber("domino_01"), 1);
  EXPECT_EQ(ThemeNumber("domino_12"), 12);
  for (const char* id : {"domino_00", "domino_-3", "default", "domino_", "domino_1x"}) {
    EXPECT_FALSE(ThemeNumber(id).has_value()) << id;
  }
}

}  // namespace
}  // namespace board
