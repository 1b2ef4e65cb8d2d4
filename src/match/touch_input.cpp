/*
 * Turns touches into tile presses, drags and a two-finger zoom, driven once a frame by Update.
 * Press picks the tile and stores it in tileClicked_, Hold turns a long press into a drag, and
 * DropDrag or OnTimerEnd lets it go. Pinch zooms and moves the board, and AfterPinch pans with the
 * finger that remains or springs the board back. When Guarded reports that something else has the
 * screen, a held tile is dropped and the frame's input is ignored.
 */
#include "match/touch_input.hpp"

#include <algorithm>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/node_tweens.hpp"
#include "match/gameplay_system.hpp"
#include "match/state.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
// The pan object's local units per world unit of the fingers' point.
constexpr float kPanFactor = 140;
constexpr float kMaxDistStep = 0.5f;
constexpr float kMoveGrowth = 0.02f;
constexpr float kZoomGrowth = 0.05f;
constexpr float kMinZoom = 1;
constexpr float kMaxZoom = 1.4f;
constexpr float kSpringBack = 0.75f;

bool BeganNow(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; }
bool MovedNow(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Moved; }

// Ended and cancelled touches are left out, so a size of 2 means two fingers still on the screen.
// The pointers refer to the input's touches and are meant for use within the frame.
std::vector<const engine::Touch*> Down(const engine::Input& input) {
  std::vector<const engine::Touch*> down;
  for (const auto& touch : input.Touches()) {
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Cancelled) {
      down.push_back(&touch);
    }
  }
  return down;
}
}  // namespace

void DominoesInput::Awake() {
  // Read before the push, the size is the index the new callback will get; OnDestroy uses it to
  // empty that slot.
  timerEndIndex_ = parts_.system.TimerEnd.size();
  parts_.system.TimerEnd.push_back([handle = engine::Handle<DominoesInput>(this)] {
    if (handle) handle->OnTimerEnd();
  });
}

void DominoesInput::OnDestroy() {
  // Another component may have joined the list since; the slot is kept and emptied.
  if (timerEndIndex_ < parts_.system.TimerEnd.size()) parts_.system.TimerEnd[timerEndIndex_] = [] {};
}

void DominoesInput::Update(float) {
  if (Guarded()) {
    LetGo();
    return;
  }
  // CurrentState() can be used without a test here because Guarded() has already turned away a
  // null state.
  if (Down(parts_.input).size() == 2 && parts_.system.CurrentState()->isZoomPinchEnabled()) {
    Pinch();
  } else if (wasPinched_) {
    AfterPinch();
  }
  // The three tests are separate, not else branches, so a tap that starts and ends within one
  // frame is still pressed and released.
  if (parts_.input.PointerDown()) Press();
  if (parts_.input.PointerHeld()) Hold();
  if (parts_.input.PointerUp() && tileClicked_) DropDrag();
}

bool DominoesInput::Guarded() const {
  auto& system = parts_.system;
  auto* tutorial = system.TutorialController();
  return !system.IsGameplay() || !system.CurrentState() || parts_.uiSystem.CurrentState() != &parts_.gameplayState ||
         (tutorial && tutorial->InputBlocked());
}

// A tile held when a popup or a tutorial step takes over goes back to its place.
void DominoesInput::LetGo() {
  if (!tileClicked_) return;
  // Ends through DropTile and not OnPointerUp, so the interrupted press is not delivered as a
  // release.
  OnTimerEnd();
}

void DominoesInput::Pinch() {
  auto down = Down(parts_.input);
  const auto& a = *down[0];
  const auto& b = *down[1];
  // A new base distance is taken when both fingers land in the same frame, so the first step does
  // not measure from an earlier pinch.
  if (BeganNow(a) && BeganNow(b)) lastDist_ = glm::distance(a.position, b.position);
  if (!MovedNow(a) && !MovedNow(b)) return;
  float dist = glm::distance(a.position, b.position);
  center_ = WorldAt((a.position + b.position) * 0.5f);
  wasPinched_ = true;
  // The cap keeps a jump in finger distance from jerking the board. A capped step of 0.5 adds
  // 0.025 to the scale, so going from 1 to 1.4 takes at least 16 of them.
  touchDist_ = std::min(std::abs(lastDist_ - dist), kMaxDistStep);
  lastDist_ = dist;
  moveFactor_ += touchDist_ * kMoveGrowth;
  auto& move = parts_.pinchMoveObj;
  glm::vec3 p = move.LocalPosition();
  float t = std::clamp(moveFactor_, 0.0f, 1.0f);
  // Moves part of the way to the fingers' midpoint. moveFactor_ grows during the pinch, so the
  // board follows more closely as it goes on; z is kept.
  move.SetLocalPosition(p + (glm::vec3(center_.x * kPanFactor, center_.y * kPanFactor, p.z) - p) * t);
  auto& zoom = parts_.pinchZoomObj;
  glm::vec3 scale = zoom.LocalScale();
  scaleVector_ = {std::clamp(scale.x + touchDist_ * kZoomGrowth, kMinZoom, kMaxZoom),
                  std::clamp(scale.y + touchDist_ * kZoomGrowth, kMinZoom, kMaxZoom), 1};
  zoom.SetLocalScale(scaleVector_);
}

void DominoesInput::AfterPinch() {
  auto down = Down(parts_.input);
  auto& move = parts_.pinchMoveObj;
  if (down.size() == 1) {
    // A near-zero offset_ means none has been taken yet, so it is read on the first frame with one
    // finger left and then kept until all fingers are up.
    if (glm::dot(offset_, offset_) < 1e-10f) offset_ = glm::vec2(move.LocalPosition());
    center_ = WorldAt(down[0]->position);
    move.SetLocalPosition(
        {center_.x * kPanFactor - offset_.x, center_.y * kPanFactor - offset_.y, move.LocalPosition().z});
  } else if (down.empty()) {
    offset_ = {0, 0};
    wasPinched_ = false;
    engine::tween::ScaleLocal(parts_.pinchZoomObj, glm::vec3(1), kSpringBack).SetEase(engine::Ease::InOutSine);
    engine::tween::MoveLocal(move, glm::vec3(0), kSpringBack);
    scaleVector_ = glm::vec3(1);
    moveFactor_ = 0;
  }
}

board::Tile* DominoesInput::TileUnder(glm::vec2 screen) const {
  auto hit = engine::Raycast(parts_.board, parts_.camera.ScreenRay(screen));
  if (!hit.collider) return nullptr;
  // The collider may sit on a child node, so the tile is looked for up through its parents.
  return hit.collider->GetNode().GetInParents<board::Tile>();
}

void DominoesInput::Press() {
  glm::vec2 position = parts_.input.PointerPosition();
  auto* tile = TileUnder(position);
  if (!tile) return;
  clickTime_ = parts_.clock.RealTime();
  // A pending tile change claims the press before removal or dragging, and returns even if the
  // tile does not qualify, so the tile cannot be picked up by mistake.
  for (const auto& player : parts_.system.Players()) {
    if (!player->IsWaitingForChangeDomino()) continue;
    // Only an ordinary tile of the player's own hand can be changed; any other touch is ignored.
    const auto& hand = player->Tiles();
    const auto& value = tile->Value();
    if (!value->IsGolden() && std::find(hand.begin(), hand.end(), value) != hand.end())
      player->SelectTileToChange(value);
    return;
  }
  auto& table = parts_.system.TilesController().Table();
  if (table.IsWaitingForTileRemove() && tile->MarkedAsPossibleToRemove()) {
    table.SetTileToRemove(tile->Value());
    return;
  }
  tileClicked_ = tile;
  tile->OnPointerDown(position);
}

void DominoesInput::Hold() {
  auto* tile = tileClicked_.Get();
  if (!tile) return;
  // A press has to outlast dragDelay to become a drag; until then the tile is not moved, and a
  // release counts as a tap.
  if (!isDragging_ && parts_.clock.RealTime() > clickTime_ + dragDelay) isDragging_ = true;
  if (!isDragging_) return;
  tile->OnDrag(parts_.input.PointerPosition());
  // A second finger releases the tile, leaving both fingers to the pinch.
  if (Down(parts_.input).size() == 2) DropDrag();
}

void DominoesInput::DropDrag() {
  // The handle may be empty by now, so the tile is fetched again; the drag state is reset either
  // way.
  if (auto* tile = tileClicked_.Get()) tile->OnPointerUp();
  tileClicked_ = {};
  isDragging_ = false;
}

void DominoesInput::OnTimerEnd() {
  if (auto* tile = tileClicked_.Get()) tile->DropTile();
  tileClicked_ = {};
  isDragging_ = false;
}

}  // namespace match
