// The tiles controller's side of a drag: the glows of the ends a tile fits, the direction picker and
// its refresh, and the table's questions about where tiles are on screen.
#include <algorithm>
#include <cmath>

#include "board/tiles_controller.hpp"
#include "engine/scene/math.hpp"
#include "engine/tween/node_tweens.hpp"

namespace board {

// The state of one running picker: how many rounds it made and the closest end it last reported.
struct PickerRun {
  // End tiles with their directions, collected once by HandleTilePicker and not renewed while the
  // picker runs.
  std::vector<std::pair<rules::TileRef, rules::EDirection>> matches;
  rules::TileRef tile;
  bool showDefault = false;
  int attempts = 0;
  // Starts as NotSet so that the first round is not dropped as unchanged.
  rules::EDirection lastDir = rules::EDirection::NotSet;
};

namespace {

// Limits the glow evaluation and the picker refresh alike, each with its own count.
constexpr int kMaxRounds = rules::TableBoard::kClosestMatchEvaluations;
constexpr double kRoundSeconds = rules::TableBoard::kClosestMatchPeriodSeconds;

}  // namespace

glm::vec2 DominoesTilesController::ScreenPosition(const rules::TileValue& tile) const {
  const Tile* view = TileOf(tile);
  return view ? mainCamera_.WorldToScreen(view->GetNode().WorldPosition()) : glm::vec2(0);
}

glm::vec3 DominoesTilesController::AllFivesPointPosition(const rules::TileValue& tile, rules::EDirection dir) const {
  const Tile* view = TileOf(tile);
  return view ? view->GetAllFivesPointPosition(dir) : glm::vec3(0);
}

glm::vec3 DominoesTilesController::Rotation(const rules::TileValue& tile) const {
  const Tile* view = TileOf(tile);
  return view ? view->GetNode().WorldEuler() : glm::vec3(0);
}

void DominoesTilesController::TilePlaced(const rules::TilePlacement& placement) {
  if (Tile* view = TileOf(*placement.tile)) view->SetDirection(placement.layout.Direction);
}

void DominoesTilesController::TileRelaid(const rules::TileValue& tile, const rules::TilePositionOnTable& position,
                                         int tryIndex) {
  Tile* view = TileOf(tile);
  // A tile still on its way to the table reads its new place when it lands.
  if (!view || view->GetNode().Parent() != &scene_.tableParent) return;
  auto& node = view->GetNode();
  // Running tweens are completed first, so that the distance and angle below are measured from the
  // settled place and not from a point on the way.
  StopAll(*view, true);
  // Turns the layout position into the parent's local units, using the x scales for all axes. A
  // tile scale of 0.5 and a table scale of 0.8 give 0.4, so a layout position of (10, 5, 0)
  // becomes (4, 2, 0).
  const float s = Tile::SCALE.x * scene_.tableParent.LocalScale().x;
  const glm::vec3 target = position.Position * s;
  const glm::vec3 rotation = Tile::DirectionRotation.at(position.Direction);
  // The dot product of two unit quaternions is the cosine of half the angle between them: 0.7071
  // gives 2 * 45 = 90 degrees. The absolute value is needed because q and -q are the same
  // rotation, and the cap at 1 keeps a rounding error from making acos return NaN.
  const float dot = std::min(1.0f, std::abs(glm::dot(node.LocalRotation(), engine::QuatFromEuler(rotation))));
  const float angle = glm::degrees(2 * std::acos(dot));
  view->SetDirection(position.Direction);
  // Only the turn can be skipped; the new direction is stored and the tile slides to its place in
  // either case.
  if (!rules::TableHelper::KeepsRotationWhenRelaid(tryIndex, glm::distance(node.LocalPosition(), target), angle)) {
    engine::tween::RotateLocal(node, rotation, kRelaySeconds);
  }
  engine::tween::MoveLocal(node, target, kRelaySeconds);
  view->ShowShadow(true, kRelayShadowDelayMs).Detach();
}

void DominoesTilesController::DisableGlows() {
  // Cancelled before the glows go off, since a later evaluation could turn them on again.
  closestMatchHandle_.Cancel();
  for (const auto& value : table_->TilesOnTable()) {
    if (Tile* view = TileOf(*value)) view->DisableGlows();
  }
}

void DominoesTilesController::SetRemovable(const rules::TileValue& tile, bool removable) {
  Tile* view = TileOf(tile);
  if (!view) return;
  removable ? view->MarkAsPossibleToRemove() : view->UnMarkAsPossibleToRemove();
}

void DominoesTilesController::StartClosestMatch(Tile& tile) {
  for (const auto& end : table_->GlowMatchingTilesEnd(*tile.Value())) {
    if (Tile* view = TileOf(*end)) view->EnableGreenGlow();
  }
  // The count is shared because the routine gets a copy of the lambda, and the direct call below
  // must count towards the same limit.
  auto evaluations = std::make_shared<int>(0);
  auto evaluate = [this, selected = tile.Value(), evaluations] {
    if ((*evaluations)++ >= kMaxRounds) {
      closestMatchHandle_.Cancel();
      return;
    }
    for (const auto& glow : table_->ClosestMatchGlows(*selected, table_->FindClosestMatch(*selected))) {
      if (Tile* view = TileOf(*glow.tile)) glow.green ? view->EnableGreenGlow() : view->DisableGlows();
    }
  };
  // Sets the glows at once and uses up the first of the kMaxRounds evaluations; the call after the
  // last one only cancels the routine.
  evaluate();
  closestMatchHandle_ = engine::Routines::Current().Every(tile, kRoundSeconds, evaluate);
}

void DominoesTilesController::OnTileDrag(Tile& tile) {
  // Old glows are cleared first; done after StartClosestMatch, this would wipe out the new ones.
  table_->DisableGlowsOnTiles();
  StartClosestMatch(tile);
  HandleTilePicker(tile.Value(), false);
  // Has to follow HandleTilePicker, which fires OnHidePoints and would take down points shown
  // earlier.
  if (OnShowPoints) OnShowPoints(table_->CalculatePoints(*tile.Value()));
}

void DominoesTilesController::OnTileDrop(Tile&) {
  table_->DisableGlowsOnTiles();
  // Fires again inside KillPickerHandle, so its handler must bear being called twice in one drop.
  if (OnHidePoints) OnHidePoints();
  if (OnHidePicker) OnHidePicker();
  KillPickerHandle();
  SelectionHaptic();
}

void DominoesTilesController::KillPickerHandle() {
  pickerHandle_.Cancel();
  if (OnHidePoints) OnHidePoints();
}

// Returns true only when at least two ends take the tile and the picker has been started. The
// earlier picker and points are hidden in either case, even for a null tile.
bool DominoesTilesController::HandleTilePicker(const rules::TileRef& tile, bool showDefault) {
  if (OnHidePicker) OnHidePicker();
  KillPickerHandle();
  Tile* view = tile ? TileOf(*tile) : nullptr;
  if (!view || table_->TilesOnTableCount() <= 1) return false;
  auto run = std::make_shared<PickerRun>();
  run->tile = tile;
  run->showDefault = showDefault;
  using D = rules::EDirection;
  if (table_->IsEastEndMatchPossible(*tile)) run->matches.emplace_back(table_->GetLastTileFromPath(D::East), D::East);
  if (table_->IsWestEndMatchPossible(*tile)) run->matches.emplace_back(table_->GetLastTileFromPath(D::West), D::West);
  if (table_->IsSouthEndMatchPossible(*tile))
    run->matches.emplace_back(table_->GetLastTileFromPath(D::South), D::South);
  const auto north = table_->GetLastTileFromPath(D::North);
  // North is left out when its last tile is already listed for another direction: if East has
  // listed tile A and North also ends in A, A appears once.
  const bool northTaken = std::ranges::any_of(run->matches, [&](const auto& m) { return m.first == north; });
  if (table_->IsNorthEndMatchPossible(*tile) && !northTaken) run->matches.emplace_back(north, D::North);
  if (run->matches.size() < 2) return false;
  ShowTilePicker(run);
  pickerHandle_ = engine::Routines::Current().Every(*view, kRoundSeconds, [this, run] { ShowTilePicker(run); });
  // During a drag showDefault is false and OnTileDrag sends the points itself, so they are not
  // sent twice.
  if (showDefault && OnShowPoints) OnShowPoints(table_->CalculatePoints(*tile));
  return true;
}

void DominoesTilesController::ShowTilePicker(std::shared_ptr<PickerRun> run) {
  if (run->attempts >= kMaxRounds) {
    pickerHandle_.Cancel();
    return;
  }
  // Counted before the check for a change, so rounds that report nothing use up the limit as well.
  ++run->attempts;
  const rules::EDirection dir = table_->FindClosestMatch(*run->tile);
  // The same closest direction is not reported twice in a row. NotSet is the exception: while it
  // is the result, the pickers are sent again each round.
  if (run->lastDir != rules::EDirection::NotSet && run->lastDir == dir) return;
  run->lastDir = dir;
  const rules::TileRef closest = table_->GetLastTileFromPath(dir);
  // The whole list is rebuilt for each report, so positions and rotations are those the end tiles
  // have now, not those from when the picker opened.
  std::vector<TilePicker> pickers;
  for (const auto& [end, direction] : run->matches) {
    const Tile* view = TileOf(*end);
    pickers.push_back({.Position = view ? view->GetNode().WorldPosition() : glm::vec3(0),
                       .IsClosest = end == closest,
                       .IsAllFives = table_->IsAllFives(),
                       .ShowDefault = run->showDefault,
                       .Direction = direction,
                       .MatchingTile = run->tile,
                       .TableTile = end,
                       .IsLeftMatchingSuite = table_->CheckIfLeftIsMatchingSuit(*end, direction),
                       .IsRightMatchingSuite = table_->CheckIfRightIsMatchingSuit(*end, direction),
                       .MatchRotation = view ? view->GetNode().WorldEuler() : glm::vec3(0)});
  }
  if (OnPickerShow) OnPickerShow(pickers);
}

}  // namespace board
