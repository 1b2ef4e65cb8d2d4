// The tiles controller's animations on the table: a placed tile flies to its place, a spinner and a
// hand's last tile make a show of it, the hands leave at the round's end, and the table pans and
// zooms out so that the whole line of play stays inside the table area.
#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/haptics.hpp"

namespace board {
namespace {

constexpr float kPlaceSeconds = 0.4f;
constexpr int kBotFirstTileWaitMs = 750;
constexpr float kFitSeconds = 0.4f;
constexpr float kSettleSeconds = 0.8f;
const glm::vec3 kZoomPunch{0.025f, 0.025f, 0};
constexpr float kPunchSeconds = 0.3f;
// The bottom edge of the table area never lies above this, in world units.
constexpr float kHighestBottom = -0.46f;

const glm::vec3& Facing(rules::EDirection dir) { return Tile::DirectionRotation.at(dir); }

// A fit started and left to run: a cancelled token ends it quietly.
engine::Task<> Settle(engine::Task<> fit) {
  try {
    co_await std::move(fit);
  } catch (const engine::OperationCancelled& cancelled) {
    engine::log::Info("Core", "Operation canceled exception: {}", cancelled.what());
  }
}

}  // namespace

glm::vec3 DominoesTilesController::TargetScale() const { return Tile::SCALE * scene_.tableParent.LocalScale().x; }

void DominoesTilesController::SetTableTarget(Tile& tile, float seconds, engine::Ease positionEase,
                                             float rotationSeconds) {
  const auto& layout = table_->GetTilePosition(*tile.Value());
  const glm::vec3 s = TargetScale();
  auto& node = tile.GetNode();
  engine::tween::ScaleLocal(node, s, seconds);
  engine::tween::MoveLocal(node, layout.Position * s.x, seconds).SetEase(positionEase);
  engine::tween::RotateLocal(node, Facing(layout.Direction), rotationSeconds);
}

engine::Task<> DominoesTilesController::AnimateTileToTable(rules::TileRef tile, int playerId,
                                                           engine::CancellationToken token) {
  engine::Handle<Tile> view = TileOf(*tile);
  if (!view) co_return;
  StopAll(*view, true);
  view->DisableCollider();
  view->GetNode().SetParent(scene_.tableParent, true);
  SetDrawOrders(*view, 0);
  const Seat* seat = SeatOf(playerId);
  if (table_->TilesOnTableCount() == 1 && seat && seat->IsBotPlayer())
    co_await engine::Delay(kBotFirstTileWaitMs, token);
  if (!view) co_return;
  auto& node = view->GetNode();
  node.SetLocalPosition(node.LocalPosition() - glm::vec3(0, 0, 20));
  SetTableTarget(*view, kPlaceSeconds, engine::Ease::InOutSine, kPlaceSeconds - 0.1f);
  co_await engine::DelaySeconds(kPlaceSeconds - 0.1f, token);
  if (view) view->ShowShadow(true, 0).Detach();
  SelectionHaptic();
  if (audioController_) audioController_->PlayDominoPick();
  co_await engine::DelaySeconds(kPlaceSeconds - 0.2f, token);
  co_await CenterAndZoomOutTable(token, kFitSeconds);
  const glm::vec3 s = TargetScale();
  if (view && glm::dot(view->GetNode().LocalScale() - s, view->GetNode().LocalScale() - s) >= 1e-10f)
    view->GetNode().SetLocalScale(s);
  Settle(CenterAndZoomOutTable(token, kSettleSeconds)).Detach();
}

void DominoesTilesController::ShakeOthers(const Tile& placed, int fromMs) {
  for (const auto& value : table_->TilesOnTable()) {
    Tile* other = TileOf(*value);
    if (other && other != &placed) other->ShakeJump(kit_.random.Range(fromMs, fromMs + 50)).Detach();
  }
}

// The opening of the spinner's and the last tile's show: the tile turns up, sparks, and rises to the
// middle of the table at three times its size, in front of the rest. False when the tile has gone.
engine::Task<bool> DominoesTilesController::LiftToCentre(engine::Handle<Tile> view, engine::CancellationToken token) {
  if (audioController_) audioController_->PlayDominoSpinner();
  engine::tween::RotateWorld(view->GetNode(), Facing(rules::EDirection::North), 0.25f);
  co_await engine::Delay(250, token);
  if (!view) co_return false;
  auto& node = view->GetNode();
  view->PlayParticlesSparks();
  node.SetParent(scene_.tableParent, true);
  SetDrawOrders(*view, 0);
  StopAll(*view, true);
  view->DisableCollider();
  engine::tween::ScaleLocal(node, glm::vec3(node.LocalScale().x * 3), 0.4f);
  engine::tween::MoveWorld(node, {0, 0, node.WorldPosition().z - 4}, 0.4f);
  co_return true;
}

engine::Task<> DominoesTilesController::AnimateSpinnerTile(rules::TileRef tile, engine::CancellationToken token) {
  engine::Handle<Tile> view = TileOf(*tile);
  if (!view || !co_await LiftToCentre(view, token)) co_return;
  auto& node = view->GetNode();
  engine::tween::RotateWorld(node, Tile::LastTileEffectRotation, 0.6f).Loops(2, engine::LoopType::Yoyo);
  co_await engine::Delay(1200, token);
  if (!view) co_return;
  SetTableTarget(*view, 0.3f, engine::Ease::InOutSine, 0.2f);
  co_await engine::Delay(200, token);
  if (!view) co_return;
  view->PlayParticlesBoom();
  view->ShowShadow(true, 0).Detach();
  if (hapticController_) hapticController_->HeavyImpact();
  view->GetNode().SetLocalScale(TargetScale());
  ShakeOthers(*view, 100);
  co_await engine::Delay(150, token);
  engine::tween::PunchScale(scene_.tableZoomParent, kZoomPunch, kPunchSeconds, 10, 1);
  co_await engine::Delay(350, token);
  co_await CenterAndZoomOutTable(token, kFitSeconds);
  Settle(CenterAndZoomOutTable(token, kFitSeconds)).Detach();
}

engine::Task<> DominoesTilesController::AnimateLastTile(rules::TileRef tile, engine::CancellationToken token) {
  engine::Handle<Tile> view = TileOf(*tile);
  if (!view || !co_await LiftToCentre(view, token)) co_return;
  auto& node = view->GetNode();
  engine::tween::RotateWorld(node, Tile::LastTileEffectRotation, 0.4f);
  co_await engine::Delay(800, token);
  if (!view) co_return;
  SetTableTarget(*view, 0.3f, engine::Ease::OutCubic, 0.3f);
  ShakeOthers(*view, 300);
  co_await engine::Delay(150, token);
  if (view) view->PlayParticlesBoom();
  if (hapticController_) hapticController_->HeavyImpact();
  co_await engine::Delay(200, token);
  engine::tween::PunchScale(scene_.tableZoomParent, kZoomPunch, kPunchSeconds, 10, 1);
  if (view) view->ShowShadow(true, 0).Detach();
  co_await CenterAndZoomOutTable(token, kFitSeconds);
  Settle(CenterAndZoomOutTable(token, kFitSeconds)).Detach();
}

std::pair<glm::vec2, glm::vec2> DominoesTilesController::TableBox() const {
  glm::vec2 low{0}, high{0};
  for (const auto& value : table_->TilesOnTable()) {
    if (const Tile* view = TileOf(*value)) {
      const engine::Bounds bounds = view->GetBounds();
      low = glm::min(low, glm::vec2(bounds.min));
      high = glm::max(high, glm::vec2(bounds.max));
    }
  }
  return {low, high};
}

engine::Task<> DominoesTilesController::CenterAndZoomOutTable(engine::CancellationToken token, float duration) {
  auto& move = scene_.tableMoveParent;
  auto& zoomParent = scene_.tableZoomParent;
  const auto [minA, maxA] = TableBox();
  const float right = scene_.tableRect.Child(3).WorldPosition().x;
  const float left = scene_.tableRect.Child(2).WorldPosition().x;
  const float top = scene_.tableRect.Child(0).WorldPosition().y;
  const float bottom = std::min(scene_.tableRect.Child(1).WorldPosition().y, kHighestBottom);
  const glm::vec3 p = move.WorldPosition();
  const glm::vec3 r = scene_.tableRect.WorldPosition();
  const float zoom = zoomParent.LocalScale().x;
  const glm::vec2 centre = (minA + maxA) * 0.5f;
  // The line's middle goes onto the table area's, a little lower the more it is zoomed in.
  const glm::vec3 target{p.x + r.x - centre.x, p.y + r.y - centre.y - (zoom - 0.5f) * 0.5f, p.z};
  move.SetWorldPosition(target);
  const auto [minB, maxB] = TableBox();
  glm::vec3 scale = zoomParent.LocalScale();
  if (minB.x < left || maxB.x > right || maxB.y > top || minB.y < bottom) {
    const float low = std::min(minB.y, -0.01f);
    const float high = std::max(maxB.y, 0.01f);
    // A vertical overflow is corrected by a third per call, a horizontal one at once.
    // Kept off zero like the vertical bounds: a line that lies wholly to one side of the origin
    // must not divide by zero.
    const float west = std::min(minB.x, -0.01f);
    const float east = std::max(maxB.x, 0.01f);
    const float f = std::max({1 - left / west, 1 - right / east, (1 - bottom / low) / 3, (1 - top / high) / 3});
    scale *= 1 - f;
  }
  if (scale.x < defaultZoomFactor.x) {
    engine::tween::ScaleLocal(zoomParent, scale, duration).SetEase(engine::Ease::InOutSine);
  }
  move.SetWorldPosition(p);
  engine::tween::MoveWorld(move, {target.x, target.y, move.WorldPosition().z}, duration)
      .SetEase(engine::Ease::InOutSine);
  co_await engine::DelaySeconds(duration, token);
}

engine::Task<> DominoesTilesController::RoundEndAnimation(engine::CancellationToken token) {
  for (const Seat* seat : players_) {
    for (const auto& value : seat->Tiles()) {
      Tile* view = TileOf(*value);
      if (!view) continue;
      auto& node = view->GetNode();
      view->HideShadow();
      view->FadeIn();
      node.SetWorldPosition(node.WorldPosition() - glm::vec3(0, 0, 5));
      engine::tween::MoveWorldY(node, seat->IsBotPlayer() ? 2.5f : -0.25f, 0.5f);
      if (seat->IsBotPlayer()) engine::tween::RotateWorld(node, Facing(rules::EDirection::North), 0.5f);
    }
  }
  co_await engine::Delay(850, token);
  for (const Seat* seat : players_) {
    for (const auto& value : seat->Tiles()) {
      Tile* view = TileOf(*value);
      if (!view) continue;
      auto& node = view->GetNode();
      engine::tween::RotateWorld(node, {90, 0, 0}, 0.5f);
      engine::tween::ScaleLocal(node, 0.0f, 0.5f).Delay(0.4f);
      engine::tween::MoveLocal(node, {0, node.LocalPosition().y, -2}, 0.5f).Delay(0.2f);
    }
  }
  co_await engine::Delay(300, token);
}

engine::Task<> DominoesTilesController::CorrectSpinnerPosIfNeeded() {
  // Deliberately without the match's token: the corrected arm always gets its time to move.
  if (table_->CorrectSpinnerPosIfNeeded()) co_await engine::Delay(200);
}

bool DominoesTilesController::CheckIfSpinnerIsAvailable() const {
  return table_->GetMatch(rules::EDirection::South) == rules::ETiles::NotSet &&
         table_->GetMatch(rules::EDirection::North) == rules::ETiles::NotSet;
}

void DominoesTilesController::ApplySpinner(const rules::TileRef& tile) { table_->ApplySpinner(tile); }

}  // namespace board
