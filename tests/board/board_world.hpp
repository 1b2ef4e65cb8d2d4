// The board of a match screen on a screen of a given size, with two seats, a deck and a tiles
// controller, for tests that play tiles onto it and look at where they land.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "board/board_scene.hpp"
#include "board/built_in_themes.hpp"
#include "board/player_hand_controller.hpp"
#include "board/themes_handler.hpp"
#include "board/tiles_controller.hpp"
#include "engine/engine.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/variables/serializers.hpp"

namespace board::testing {

// A seat that keeps its list and asks its hand view to lay it out, as the match's seats do.
class TestSeat : public Seat {
 public:
  TestSeat(int id, bool bot) : id_(id), bot_(bot) {}
  int Id() const override { return id_; }
  bool IsBotPlayer() const override { return bot_; }
  const std::vector<rules::TileRef>& Tiles() const override { return tiles; }
  void RemoveTileFromHand(const rules::TileRef& tile) override {
    std::erase(tiles, tile);
    if (view) view->SortTilesInHand(tiles, 0, false);
  }
  void ClearHand() override {
    if (view) view->ClearHand(tiles);
    tiles.clear();
  }

  std::vector<rules::TileRef> tiles;
  HandView* view = nullptr;

 private:
  int id_;
  bool bot_;
};

class NoThemes : public ThemeSource {
 public:
  engine::Task<std::optional<TilesTheme>> LoadTilesTheme(std::string) override { co_return std::nullopt; }
  engine::Task<std::optional<HudTheme>> LoadHudTheme(std::string) override { co_return std::nullopt; }
};

struct BoardWorld {
  BoardWorld(engine::Engine& e, glm::vec2 screen) : engine(e) {
    auto& root = engine.GetScene().Root();
    engine::ui::ScreenMetrics metrics{.pixels = screen};
    camera = &root.AddChild("camera").Add<engine::Camera>();
    camera->SetOrthographicSize(metrics.OrthographicSize());
    camera->SetScreenSize(screen);
    canvas = &root.AddChild("canvas");
    canvas->Add<engine::ui::Canvas>().SetScreen(metrics);
    canvas->ApplyLayout();
    scene.emplace(BuildBoard(kit, *canvas));
    tiles = &canvas->Add<DominoesTilesController>(
        TilesControllerSetup{*scene, tileKit, *camera, themes, dynamicBoard, nullptr, nullptr});
    playerHand = &scene->playerHand.Add<PlayerHandController>(1, scene->playerHolder, *tiles, *camera);
    botHand = &scene->botHand.Add<PlayerHandController>(2, scene->botHolder, *tiles, *camera);
    human.view = playerHand;
    bot.view = botHand;
    deck.InitDeck();
    tiles->Init(deck, {&human, &bot}, true, {});
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
  }
  // Runs a task to its end, at most `limit` frames.
  void Run(engine::Task<> task, int limit = 600) {
    auto done = std::make_shared<bool>(false);
    Mark(std::move(task), done).Detach();
    for (int i = 0; i < limit && !*done; ++i) Frames(1);
  }
  static engine::Task<> Mark(engine::Task<> task, std::shared_ptr<bool> done) {
    co_await std::move(task);
    *done = true;
  }

  // Takes these values out of the deck into a seat's hand and flies them in at once.
  void Deal(TestSeat& seat, std::vector<rules::TileRef> values) {
    for (auto& value : values) seat.tiles.push_back(value);
    seat.view->FlyAndSortTilesInHand(seat.tiles, values, 0, seat.IsBotPlayer(), {}, 0, true).Detach();
    Frames(2);
  }
  rules::TileRef Take(int left, int right) {
    return deck.GetTile(rules::TileValue(static_cast<rules::ETiles>(left), static_cast<rules::ETiles>(right)));
  }

  // Lays a line of play from the human's hand, the 6-6 first as the spinner, then whatever fits,
  // each with its animation, as the match would.
  void LayTable(int count) {
    auto first = Take(6, 6);
    Deal(human, {first});
    tiles->AddToTable(first, rules::EDirection::NotSet);
    tiles->ApplySpinner(first);
    Run(tiles->AnimateSpinnerTile(first, {}));
    while (tiles->Table().TilesOnTableCount() < count) {
      const auto& left = deck.GetTiles();
      auto it = std::ranges::find_if(left, [&](const rules::TileRef& t) { return tiles->Table().IsMatchPossible(t); });
      if (it == left.end()) break;
      auto next = *it;
      deck.RemoveTileFromDeck(next);
      Deal(human, {next});
      tiles->AddToTable(next, rules::EDirection::NotSet);
      Run(tiles->AnimateTileToTable(next, 1, {}));
    }
  }

  engine::Engine& engine;
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable hint{registry, {"hint", "hint"}, false};
  foundation::BoolVariable dynamicBoard{registry, {"dynamic", "dynamic"}, true};
  foundation::IntVariable themeId{registry, {"tile_theme", "tile_theme"}, 0};
  foundation::IntVariable previewId{registry, {"preview", "preview"}, 0};
  NoThemes source;
  ThemesHandler themes{{themeId, previewId, BuiltInTilesThemes(), source, TileShadowMaterial(), TileLockedMaterial()}};
  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes())};
  TileKit tileKit{kit.domino, engine.GetRandom(), hint};
  engine::Camera* camera = nullptr;
  engine::Node* canvas = nullptr;
  std::optional<BoardScene> scene;
  DominoesTilesController* tiles = nullptr;
  PlayerHandController* playerHand = nullptr;
  PlayerHandController* botHand = nullptr;
  TestSeat human{1, false};
  TestSeat bot{2, true};
  rules::Deck deck{engine.GetRandom()};
};

}  // namespace board::testing
