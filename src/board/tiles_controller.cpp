/*
 * Creates, finds, moves and destroys the tile views of a round and passes the human's moves on to
 * the table. Awake records the rest positions that Init and Clear return to; Init then replaces
 * the table and creates one view for each value in the deck. Methods that animate or restyle a
 * tile get its view from TileOf and do nothing when there is none. Touches come back through the
 * callbacks given in CreateTile, while CheckMove leads to AddToTable, which changes the table and
 * the human's hand.
 */
#include "board/tiles_controller.hpp"

#include <algorithm>

#include "board/themes_handler.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/sound/haptics.hpp"

namespace board {
namespace {

constexpr float kClearSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kDestroyAfterSeconds = 0.15f;
// Face down, as a tile waits in the boneyard.
const glm::vec3 kFaceDown{-90, 0, 180};

// Compares addresses, so an equal value held in another object does not count.
bool Holds(const std::vector<rules::TileRef>& list, const rules::TileValue& value) {
  return std::ranges::any_of(list, [&](const rules::TileRef& t) { return t.get() == &value; });
}

}  // namespace

// Keeps the tile's meshes in an order of meshes alone, so that all tiles of a place batch together.
Tile& DominoesTilesController::SetDrawOrders(Tile& tile, int offset) {
  tile.GetNode().SetSortingOrder(kTileOrder + offset);
  std::vector<engine::Image*> pictures;
  tile.GetNode().GetInChildren(pictures, true);
  engine::Node& shadow = tile.PrefabHandler().Shadow();
  for (auto* picture : pictures) {
    auto& node = picture->GetNode();
    // A picture on the shadow node or directly below it sets the order on the shadow node itself;
    // the others set it on their own node.
    const bool isShadow = node.Parent() == &shadow || &node == &shadow;
    (isShadow ? shadow : node).SetSortingOrder((isShadow ? kTileShadowOrder : kTileOverlayOrder) + offset);
  }
  return tile;
}

// The table made here has both flags off and stands in until Init, so table_ is not null in
// between. It uses kit_, which therefore has to be declared before table_.
DominoesTilesController::DominoesTilesController(TilesControllerSetup setup)
    : scene_(setup.scene),
      kit_(setup.kit),
      mainCamera_(setup.mainCamera),
      themesHandler_(setup.themesHandler),
      dynamicBoardEnabled_(setup.dynamicBoardEnabled),
      audioController_(setup.audioController),
      hapticController_(setup.hapticController),
      table_(std::make_unique<rules::Table>(false, false, kit_.random, AsBoard())) {}

DominoesTilesController::~DominoesTilesController() = default;

// Must run before Init and Clear, which move the parents back to the points read here.
void DominoesTilesController::Awake() {
  boneyardDefaultPos_ = scene_.boneyardPos.WorldPosition();
  // The rectangle's point, not the move parent's: every reset puts the table's centre there.
  tableMoveParentDefaultPos_ = scene_.tableRect.WorldPosition();
}

// The reference holds only until the next Init, which replaces the table object.
rules::Table& DominoesTilesController::Table() { return *table_; }

void DominoesTilesController::Init(rules::Deck& deck, std::vector<Seat*> players, bool isAllFives,
                                   engine::CancellationToken token) {
  table_ = std::make_unique<rules::Table>(isAllFives, dynamicBoardEnabled_.Value(), kit_.random, AsBoard());
  token_ = token;
  scene_.tableMoveParent.SetWorldPosition(tableMoveParentDefaultPos_);
  themesHandler_.CreateThemeMaterials().Detach();
  // The root goes back before the tiles are created, because PlaceNew measures from wherever it is
  // at that moment.
  scene_.boneyardPos.SetWorldPosition(boneyardDefaultPos_);
  scene_.boneyardPos.SetActive(false);
  players_ = std::move(players);
  scene_.tableZoomParent.SetLocalScale(defaultZoomFactor);
  // Appends without emptying the list; Clear does that between rounds.
  for (const auto& value : deck.GetTiles()) availableTiles_.emplace_back(&CreateTile(value, token));
  extraTiles_.clear();
}

// The start point is an offset from the boneyard root: with the root at x = 1 the tile waits at x
// = 3.75. The rotation set here replaces the North rotation from the template.
Tile& DominoesTilesController::PlaceNew(Tile& tile) {
  auto& node = tile.GetNode();
  node.SetWorldPosition(scene_.boneyardPos.WorldPosition() + kSpawnOffset);
  node.SetLocalScale(Tile::SCALE);
  node.SetLocalEuler(kFaceDown);
  return tile;
}

// The callbacks hold a plain pointer to this controller, so it must outlive the tile's use of
// them.
Tile& DominoesTilesController::CreateTile(rules::TileRef value, engine::CancellationToken token) {
  Tile& tile = MakeTile(scene_.tilesParent, kit_);
  tile.Init(
      mainCamera_, std::move(value), themesHandler_.Materials(), themesHandler_.MaterialsFaded(),
      themesHandler_.ShadowMaterial(), themesHandler_.LockedMaterial(),
      [this](Tile& t, bool dragging) { TileClicked(t, dragging); }, [this](Tile& t) { OnTileDrag(t); },
      [this](Tile& t) { OnTileDrop(t); }, std::move(token));
  PlaceNew(SetDrawOrders(tile, kOffTableOrders));
  tile.ShowShadow(true, 0).Detach();
  return tile;
}

Tile& DominoesTilesController::CreateGoldenTile(engine::CancellationToken token) {
  Tile& tile = MakeGoldenTile(scene_.tilesParent, kit_);
  tile.InitGoldTile(mainCamera_, rules::MakeGoldenTile(), std::move(token),
                    [this](Tile& t, bool dragging) { TileClicked(t, dragging); });
  // Kept in extraTiles_, so TileOf finds it and DestroyTile can remove it, while DebugGetTiles
  // leaves it out.
  extraTiles_.emplace_back(&tile);
  return PlaceNew(SetDrawOrders(tile, kOffTableOrders));
}

// Searches the round's views first and then the extra ones, comparing the address of the value
// object and not its pips. Empty handles are skipped, and the result is null when no view holds
// this very object.
Tile* DominoesTilesController::TileOf(const rules::TileValue& value) const {
  for (const auto* list : {&availableTiles_, &extraTiles_}) {
    for (const auto& handle : *list) {
      if (Tile* tile = handle.Get(); tile && tile->Value().get() == &value) return tile;
    }
  }
  return nullptr;
}

std::vector<Tile*> DominoesTilesController::DebugGetTiles() const {
  std::vector<Tile*> tiles;
  for (const auto& handle : availableTiles_) {
    if (handle) tiles.push_back(handle.Get());
  }
  return tiles;
}

std::vector<rules::TileRef> DominoesTilesController::DrawTilesFromDeck(rules::Deck& deck, int amount) {
  return deck.DrawTilesFromDeck(amount);
}

// Looks each value up in the deck and keeps what the deck returns, in the order asked for. A null
// or unknown value is logged and dropped, so the result can be shorter than the input: four values
// with the second unknown give three, and the later ones move up one index.
std::vector<rules::TileRef> DominoesTilesController::GetTiles(rules::Deck& deck,
                                                              const std::vector<rules::TileRef>& values) {
  std::vector<rules::TileRef> tiles;
  for (const auto& value : values) {
    if (auto found = value ? deck.GetTile(*value) : nullptr) {
      tiles.push_back(std::move(found));
    } else {
      engine::log::Warning("Core", "No tile in the deck for a dealt value");
    }
  }
  return tiles;
}

// Null seats are skipped and the first seat that is not a bot wins; the result is null when there
// is none.
Seat* DominoesTilesController::Human() const {
  auto it = std::ranges::find_if(players_, [](const Seat* seat) { return seat && !seat->IsBotPlayer(); });
  return it == players_.end() ? nullptr : *it;
}

Seat* DominoesTilesController::SeatOf(int playerId) const {
  auto it = std::ranges::find_if(players_, [&](const Seat* seat) { return seat && seat->Id() == playerId; });
  return it == players_.end() ? nullptr : *it;
}

// Returns true only when the tile went onto the table. A null tile or one outside the human's hand
// is refused without a shake; a tile that fits no end is shaken and stays in the hand.
bool DominoesTilesController::CheckMove(const rules::TileRef& tileClicked) {
  Seat* human = Human();
  if (!tileClicked || !human || !Holds(human->Tiles(), *tileClicked)) return false;
  if (table_->IsMatchPossible(tileClicked)) {
    AddToTable(tileClicked, rules::EDirection::NotSet);
    return true;
  }
  engine::log::Info("Core", "No match on table");
  if (Tile* tile = TileOf(*tileClicked)) {
    // A tile dragged onto the table and refused goes back to its slot in the hand first.
    if (glm::distance(tile->GetNode().WorldPosition(), tile->StartPos()) > 1e-3f) tile->DropTile();
    tile->Shake(0);
  }
  return false;
}

void DominoesTilesController::AddToTable(const rules::TileRef& tileClicked, rules::EDirection direction) {
  Seat* human = Human();
  if (Tile* tile = TileOf(*tileClicked)) tile->IsDraggable(false);
  // The table takes the tile before the hand lets it go. The other way round the tile would for a
  // moment be in neither, which is what CheckIfTileIsInBoneyard takes as lying in the boneyard.
  table_->AddTileToTable(tileClicked, direction);
  if (human) human->RemoveTileFromHand(tileClicked);
}

void DominoesTilesController::TileClicked(Tile& tile, bool isDragging) {
  if (OnTileClicked) OnTileClicked(tile.Value(), isDragging);
  if (OnHidePoints) OnHidePoints();
  if (OnHidePicker) OnHidePicker();
  // A refresh left running could bring the picker back through OnPickerShow after it was hidden.
  pickerHandle_.Cancel();
}

void DominoesTilesController::Clear() {
  auto& move = scene_.tableMoveParent;
  // The last move's fit may still be running; it must not pull against the reset.
  engine::TweenSystem::Current().Kill(move);
  engine::TweenSystem::Current().Kill(scene_.tableZoomParent);
  engine::tween::ScaleLocal(scene_.tableZoomParent, defaultZoomFactor, kClearSeconds);
  engine::tween::MoveWorld(move, tableMoveParentDefaultPos_, kClearSeconds).OnComplete([this] {
    scene_.tableMoveParent.SetWorldPosition(tableMoveParentDefaultPos_);
  });
  scene_.boneyardPos.SetWorldPosition(boneyardDefaultPos_);
  for (Seat* seat : players_) {
    if (seat) seat->ClearHand();
  }
  for (const auto& value : table_->TilesOnTable()) {
    if (Tile* tile = TileOf(*value); tile && !tile->GetNode().Destroyed()) {
      auto& node = tile->GetNode();
      engine::tween::ScaleLocal(node, 0.0f, kShrinkSeconds);
      engine::TweenSystem::Current().Call(node, kDestroyAfterSeconds, [&node] { node.Destroy(); });
    }
  }
  table_->Clear();
  for (const auto& handle : availableTiles_) {
    if (Tile* tile = handle.Get(); tile && !tile->GetNode().Destroyed()) tile->GetNode().Destroy();
  }
  availableTiles_.clear();
  // Either routine, left running, would go on asking the emptied table for the closest match.
  pickerHandle_.Cancel();
  closestMatchHandle_.Cancel();
}

void DominoesTilesController::DestroyTile(const rules::TileRef& tile, engine::CancellationToken token) {
  for (auto* list : {&availableTiles_, &extraTiles_}) {
    // The predicate destroys the node and then lets the handle be erased, so TileOf cannot find
    // the view afterwards. Empty handles do not match and stay in the list.
    std::erase_if(*list, [&](const engine::Handle<Tile>& h) {
      if (!h || h->Value() != tile) return false;
      h->GetNode().Destroy();
      return true;
    });
  }
  // Runs even when no view matched.
  CenterAndZoomOutTable(std::move(token), 0.4f).Detach();
}

void DominoesTilesController::StopAll(Tile& tile, bool complete) {
  engine::TweenSystem::Current().Kill(tile.GetNode(), complete);
}

// A value without a view is ignored, but the reference itself must not be null, because it is
// dereferenced for the lookup; the same goes for the methods below that take a tile.
void DominoesTilesController::StopTweens(const rules::TileRef& tile) {
  if (Tile* view = TileOf(*tile)) StopAll(*view, false);
}

void DominoesTilesController::CompleteTweens(const rules::TileRef& tile) {
  if (Tile* view = TileOf(*tile)) StopAll(*view, true);
}

// Only world positions are exchanged; parents, rotations and scales stay. If either view is
// missing, neither tile moves.
void DominoesTilesController::SwapPositions(const rules::TileRef& a, const rules::TileRef& b) {
  Tile* first = TileOf(*a);
  Tile* second = TileOf(*b);
  if (!first || !second) return;
  const glm::vec3 at = first->GetNode().WorldPosition();
  first->GetNode().SetWorldPosition(second->GetNode().WorldPosition());
  second->GetNode().SetWorldPosition(at);
}

void DominoesTilesController::SetFaded(const rules::TileRef& tile, bool faded) {
  if (Tile* view = TileOf(*tile)) faded ? view->FadeOut() : view->FadeIn();
}

void DominoesTilesController::HideShadow(const rules::TileRef& tile) {
  if (Tile* view = TileOf(*tile)) view->HideShadow();
}

void DominoesTilesController::DisableGlows(const rules::TileRef& tile) {
  if (Tile* view = TileOf(*tile)) view->DisableGlows();
}

void DominoesTilesController::ReturnToTilesParent(const rules::TileRef& tile) {
  if (Tile* view = TileOf(*tile)) view->GetNode().SetParent(scene_.tilesParent, true);
}

glm::vec3 DominoesTilesController::BoneyardCurrentPos() const { return scene_.boneyardPos.WorldPosition(); }

void DominoesTilesController::MoveTo(const rules::TileRef& tile, glm::vec3 worldPosition, float seconds, float delay) {
  if (Tile* view = TileOf(*tile)) engine::tween::MoveWorld(view->GetNode(), worldPosition, seconds).Delay(delay);
}

// Zero is returned for a missing view and cannot be told apart from a tile at the world origin.
glm::vec3 DominoesTilesController::WorldPosition(const rules::TileRef& tile) const {
  const Tile* view = TileOf(*tile);
  return view ? view->GetNode().WorldPosition() : glm::vec3(0);
}

glm::vec3 DominoesTilesController::AllFivesPointPosition(const rules::TileRef& tile) const {
  const Tile* view = TileOf(*tile);
  return view ? view->GetAllFivesPointPosition() : glm::vec3(0);
}

void DominoesTilesController::SelectionHaptic() const {
  if (hapticController_) hapticController_->Selection();
}

}  // namespace board
