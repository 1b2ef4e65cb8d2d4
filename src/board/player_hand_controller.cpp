/*
 * Lays out a seat's row of tiles and animates tiles into it, within it and back to the boneyard.
 * Slots are worked out in screen pixels from the row's length, then turned into world x and scaled
 * by the hand's node, so one layout serves both hands. Drawn tiles are moved under the holder and
 * flown to the last slots while the whole row closes up around them. Returning tiles go back to
 * the boneyard's parent before their flight. Views are looked up by value, and a value without one
 * is passed over.
 */
#include "board/player_hand_controller.hpp"

#include <algorithm>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"

namespace board {
namespace {

constexpr float kSortSeconds = 0.5f;
constexpr float kStagger = 0.1f;
constexpr int kFlightStartMs = 100;
constexpr float kDrawTilt = 10;
constexpr float kShrinkSeconds = 0.1f;
// Longer than the shrink, so the tile has reached zero size before its node goes.
constexpr float kDestroyAfterSeconds = 0.15f;
// The two poses differ in the sign of the x angle, which turns the tile over.
const glm::vec3 kFaceUp{90, 0, 180};
const glm::vec3 kFaceDown{-90, 0, 180};
// A tile on its way back to the boneyard pops up to this many times its size.
constexpr float kFlightPop = 3;
constexpr float kBoneyardScale = 1.15f;
constexpr float kRevealDepth = -5;

}  // namespace

// Up to MAX_TILES_IN_HAND tiles keep full size; beyond that the scale falls as the count grows, so
// the row keeps its width. Twice the maximum gives 0.5. At the floor of 0.3 the row starts to
// widen again. An empty row answers 1 instead of dividing by zero.
float PlayerHandController::RowScale(size_t count) {
  if (count == 0) return 1;
  return std::clamp(static_cast<float>(MAX_TILES_IN_HAND) / static_cast<float>(count), 0.3f, 1.0f);
}

// Slot centres lie around the middle of the screen. With four tiles at full scale the last factor
// runs -2, -1, 0, 1, and the added half tile puts the centres at -1.5, -0.5, 0.5 and 1.5 tile
// widths.
float PlayerHandController::SlotScreenX(size_t index, size_t count, float screenWidth) {
  const float unit = screenWidth / NATIVE_WIDTH;
  // Half a full tile to the right, whatever the row's scale.
  return unit * TILE_WIDTH * 0.5f + screenWidth * 0.5f +
         TILE_WIDTH * RowScale(count) * unit * (static_cast<float>(index) - static_cast<float>(count) / 2);
}

float PlayerHandController::SlotWorldX(size_t index, size_t count) const {
  const float screenX = SlotScreenX(index, count, mainCamera_.ScreenSize().x);
  // The hand's scale draws the slots towards world x 0: at the bot's 0.5, a slot at x 2 lands at x
  // 1.
  return mainCamera_.ScreenToWorld({screenX, 0}).x * GetNode().LocalScale().x;
}

void PlayerHandController::SortTilesInHand(const std::vector<rules::TileRef>& tiles, float delay, bool instant) {
  const float s = RowScale(tiles.size());
  const float d = instant ? 0 : kSortSeconds;
  for (size_t i = 0; i < tiles.size(); ++i) {
    Tile* view = tiles_.TileOf(*tiles[i]);
    // The skipped tile still counts in the index and the row length, so its slot stays open.
    if (!view) continue;
    // Tiles start one after another: with a delay of 0.3 the third one starts at 0.5 seconds.
    const float t = instant ? 0 : static_cast<float>(i) * kStagger + delay;
    view->SortMove(SlotWorldX(i, tiles.size()), d, t);
    engine::tween::ScaleLocal(view->GetNode(), glm::vec3(s), d).Delay(t);
  }
}

// The lists come by value because the coroutine still reads them after its first wait, when the
// caller's own may be gone.
engine::Task<> PlayerHandController::FlyAndSortTilesInHand(std::vector<rules::TileRef> tiles,
                                                           std::vector<rules::TileRef> flying, float totalTime,
                                                           bool isBotPlayer, engine::CancellationToken token,
                                                           float delay, bool enableInput) {
  if (totalTime > 0) co_await engine::Delay(kFlightStartMs, token);
  const size_t k = flying.size(), n = tiles.size();
  for (size_t i = 0; i < k; ++i) {
    Tile* view = tiles_.TileOf(*flying[i]);
    if (!view) continue;
    if (!isBotPlayer) view->IsDraggable(true);
    view->HideShadow();
    view->ShowLockedIcon(true);
    view->SetDirection(rules::EDirection::North);
    auto& node = view->GetNode();
    node.SetParent(holder_, true);
    node.SetLocalEuler(node.LocalEuler() + glm::vec3(kDrawTilt, 0, 0));
    const float t = totalTime == 0 ? 0 : static_cast<float>(i) * kStagger + delay;
    // The flying tiles are the tail of the row: with nine tiles of which two fly, they take slots
    // 7 and 8. Each gets an equal share of the total time, and the flights are detached so that
    // they overlap. With no flying tiles the loop does not run, so the division by `k` is not
    // reached.
    FlyTileToHolder(i + n - k, n, view, totalTime / static_cast<float>(k), t, !isBotPlayer, token, enableInput)
        .Detach();
  }
  const bool instant = totalTime == 0;
  // The row closes up once the last flight has had its staggered start. The flown tiles are in
  // `tiles` too, so this also brings them to the row's scale.
  SortTilesInHand(tiles, instant ? 0 : static_cast<float>(k) * kStagger + delay, instant);
  co_await engine::DelaySeconds(totalTime + delay, token);
}

engine::Task<> PlayerHandController::FlyTileToHolder(size_t index, size_t count, engine::Handle<Tile> tile, float time,
                                                     float delay, bool showTile, engine::CancellationToken token,
                                                     bool enableInput) {
  if (!tile) co_return;
  auto& node = tile->GetNode();
  // Finishes running tweens first, so that the position and angles read below are those the tile
  // was heading for, not a pose halfway there.
  engine::TweenSystem::Current().Kill(node, true);
  tile->DisableCollider();
  engine::tween::ScaleLocal(node, node.LocalScale() * GetNode().LocalScale().x, time);
  const glm::vec3 local = node.LocalPosition();
  node.SetLocalPosition({local.x, local.y, 0});
  engine::tween::MoveWorldX(node, SlotWorldX(index, count), time).Delay(delay);
  engine::tween::MoveLocalY(node, 0, time).Delay(delay);
  const glm::vec3 euler = node.LocalEuler();
  // A hidden tile keeps its y and z angles and only has its x angle set to face down.
  engine::tween::RotateLocal(node, showTile ? kFaceUp : glm::vec3{-90, euler.y, euler.z}, time).Delay(delay);
  tile->ShowShadow(showTile, time == 0 ? 50 : static_cast<int>(500 + time + delay)).Detach();
  co_await engine::Delay(static_cast<int>(delay * 1000), token);
  // The tile may have been destroyed during the wait, so its handle is checked again. Without
  // `enableInput` the collider stays off.
  if (tile && enableInput) tile->EnableCollider();
}

engine::Task<> PlayerHandController::FlyTileToBoneyard(rules::TileRef tile, glm::vec3 targetPos,
                                                       engine::CancellationToken token, float time, float delay) {
  Tile* view = tiles_.TileOf(*tile);
  if (!view) co_return;
  // The flight is sized in the boneyard's units.
  tiles_.ReturnToTilesParent(tile);
  auto& node = view->GetNode();
  view->ShowShadow(false, 0).Detach();
  engine::tween::RotateLocal(node, kFaceDown, time).Delay(delay);
  engine::tween::MoveWorld(node, targetPos - glm::vec3(0, 0, 1), time).Delay(delay);
  engine::tween::ScaleLocal(node, Tile::SCALE * kFlightPop, time / 2).Delay(delay);
  // Starts as the growing half ends. With time 0.6 and delay 0.2 the tile is largest at 0.5
  // seconds and lands at 0.8; the call completes at the peak, with the second half still running.
  engine::tween::ScaleLocal(node, Tile::SCALE * kBoneyardScale, time / 2).Delay(time / 2 + delay);
  co_await engine::DelaySeconds(time / 2 + delay, token);
}

engine::Task<> PlayerHandController::ReturnTileToBoneyard(rules::TileRef tile, glm::vec3 targetPos,
                                                          engine::CancellationToken token, float time, float delay) {
  Tile* view = tiles_.TileOf(*tile);
  if (!view) co_return;
  tiles_.ReturnToTilesParent(tile);
  auto& node = view->GetNode();
  view->IsDraggable(false);
  // The shadow goes only when the flight starts, since the tile lies in the hand until then.
  view->ShowShadow(false, static_cast<int>(delay * 1000)).Detach();
  engine::tween::RotateLocal(node, kFaceDown, time).Delay(delay);
  engine::tween::MoveWorld(node, targetPos - glm::vec3(0, 0, 1), time).Delay(delay);
  engine::tween::ScaleLocal(node, Tile::SCALE * kBoneyardScale, time / 2).Delay(time / 2 + delay);
  // A fixed short wait, whatever the flight's time: five tiles returned one after another leave
  // within 0.3 seconds.
  co_await engine::DelaySeconds(0.075, token);
}

engine::Task<> PlayerHandController::RevealTile(rules::TileRef tile, engine::CancellationToken token, float time,
                                                float delay) {
  engine::Handle<Tile> view = tiles_.TileOf(*tile);
  if (!view || view->GetNode().Destroyed()) co_return;
  auto& node = view->GetNode();
  view->ShowShadow(true, static_cast<int>(delay * 1000)).Detach();
  engine::tween::RotateLocal(node, Tile::DirectionRotation.at(rules::EDirection::North), time).Delay(delay);
  engine::tween::MoveLocalY(node, kRevealDepth, time).Delay(delay).SetEase(engine::Ease::InOutSine);
  // The tile stays up for two seconds after it has turned: with time 0.3 and delay 0.1 it starts
  // back at 2.4 seconds.
  co_await engine::DelaySeconds(time + delay + 2, token);
  // The round may have cleared the tile meanwhile; from here on the node is reached through the
  // handle again.
  if (!view) co_return;
  engine::tween::MoveLocalY(view->GetNode(), 0, time).SetEase(engine::Ease::InOutSine);
  engine::tween::RotateLocal(view->GetNode(), kFaceDown, time);
  view->ShowShadow(false, 0).Detach();
}

void PlayerHandController::SetDimmed(const rules::TileValue& tile, bool dimmed) {
  if (Tile* view = tiles_.TileOf(tile)) dimmed ? view->FadeOut() : view->FadeIn();
}

void PlayerHandController::ShowHint(const rules::TileValue& tile) {
  if (Tile* view = tiles_.TileOf(tile)) view->ShowHint();
}

void PlayerHandController::DropTiles(const std::vector<rules::TileRef>& tiles) {
  for (const auto& value : tiles) {
    if (Tile* view = tiles_.TileOf(*value); view && view->IsDragging()) view->DropTile();
  }
}

void PlayerHandController::SwapTilePlaces(const rules::TileValue& first, const rules::TileValue& second) {
  Tile* a = tiles_.TileOf(first);
  Tile* b = tiles_.TileOf(second);
  if (!a || !b) return;
  // Both tiles must be still before their positions are read; a tween left running would go on
  // moving its tile away from the exchanged place.
  engine::TweenSystem::Current().Kill(a->GetNode(), false);
  engine::TweenSystem::Current().Kill(b->GetNode(), false);
  const glm::vec3 at = a->GetNode().WorldPosition();
  a->GetNode().SetWorldPosition(b->GetNode().WorldPosition());
  b->GetNode().SetWorldPosition(at);
}

void PlayerHandController::ClearHand(const std::vector<rules::TileRef>& tiles) {
  for (const auto& value : tiles) {
    Tile* view = tiles_.TileOf(*value);
    if (!view || view->GetNode().Destroyed()) continue;
    auto& node = view->GetNode();
    engine::tween::ScaleLocal(node, 0.0f, kShrinkSeconds);
    engine::TweenSystem::Current().Call(node, kDestroyAfterSeconds, [&node] { node.Destroy(); });
  }
}

void PlayerHandController::Shake(const rules::TileValue& tile, float delay) {
  if (Tile* view = tiles_.TileOf(tile)) view->Shake(delay);
}

void PlayerHandController::SetDraggable(const std::vector<rules::TileRef>& tiles, bool isDraggable) {
  for (const auto& value : tiles) {
    if (Tile* view = tiles_.TileOf(*value)) view->IsDraggable(isDraggable);
  }
}

}  // namespace board
