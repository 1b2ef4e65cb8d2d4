/*
 * Turns pointer events, table moves and the hints setting into what one domino shows and reports.
 * Init or InitGoldTile must run before the first press, since they set the camera and the value;
 * both go through InitCommon, which leaves the tile undraggable with its collider off. A press
 * records the start position, scale and finger offset, moves build on them, and the release either
 * takes the tile back or reports to the click callback. Delayed effects wait in coroutines that
 * hold a handle and a cancellation token, so they end quietly if the tile goes first.
 */
#include "board/tile.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"

namespace board {
namespace {

constexpr float kDragScale = 1.1f;
constexpr float kScaleSeconds = 0.2f;
// A drag released nearer than this to where it started is taken back, not played.
constexpr float kDropDistance = 1.0f;
// How far the lifted tile comes towards the camera while dragged.
constexpr float kDragLift = 1.5f;
constexpr float kShakeHeight = 0.4f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeJumpScale = 1.05f;
// Shake-jump tilts, whole degrees from 0 to 9.
constexpr int kShakeTiltEnd = 10;

}  // namespace

// Puts a hyphen before digits 8, 12, 16 and 20, counted from 0, which gives groups of 8-4-4-4-12.
// The two special digits are drawn like the rest before they are changed, so a GUID takes 32 draws
// from the generator.
std::string NewGuid(engine::Random& random) {
  std::string text;
  for (int i = 0; i < 32; ++i) {
    int digit = random.Range(0, 16);
    if (i == 12) digit = 4;                // the version
    // Keeps the low two bits of the draw: 13 becomes 8 + (13 & 3) = 9, and the outcome is 8, 9, a
    // or b.
    if (i == 16) digit = 8 + (digit & 3);  // the variant
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    text += "0123456789abcdef"[digit];
  }
  return text;
}

// A collider already on the node keeps its own box; otherwise one of the domino's size, centred on
// the tile, is added.
void Tile::Awake() {
  if (auto* collider = GetNode().Get<engine::BoxCollider>()) {
    collider_ = collider;
  } else {
    auto& added = GetNode().Add<engine::BoxCollider>();
    added.box = {-widgets::kDominoSize * 0.5f, widgets::kDominoSize * 0.5f};
    collider_ = &added;
  }
}

// The parent is remembered here and Project uses its plane from then on, so the tile must already
// hang under the right node. The camera is kept by address and must outlive the last touch. The
// visual half must be awake, as DisableGlows uses nodes that its Awake creates.
void Tile::InitCommon(const engine::Camera& mainCamera, rules::TileRef tileValue, engine::CancellationToken token) {
  cancellationToken_ = std::move(token);
  guid_ = NewGuid(random_);
  value_ = std::move(tileValue);
  direction_ = EDirection::North;
  parentTransform_ = GetNode().Parent();
  camera_ = &mainCamera;
  isDraggable_ = false;
  DisableCollider();
  DisableGlows();
}

void Tile::Init(const engine::Camera& mainCamera, rules::TileRef tileValue, const MaterialList& materials,
                const MaterialList& materialsFaded, const TileMaterial& shadowMaterial,
                const TileMaterial& lockedMaterial, ClickCallback OnClickCallback, TileCallback OnDragCallback,
                TileCallback OnDropCallback, engine::CancellationToken cancellationToken) {
  OnClickCallback_ = std::move(OnClickCallback);
  OnDragCallback_ = std::move(OnDragCallback);
  OnDropCallback_ = std::move(OnDropCallback);
  // Both ends are read before tileValue is moved into InitCommon. The checked `at` below throws
  // when a list has no face for a pip value.
  const auto left = static_cast<size_t>(rules::Pips(tileValue->leftEnd));
  const auto right = static_cast<size_t>(rules::Pips(tileValue->rightEnd));
  prefabHandler_.SetTile(materials.at(left), materials.at(right), materialsFaded.at(left), materialsFaded.at(right),
                         shadowMaterial, lockedMaterial);
  InitCommon(mainCamera, std::move(tileValue), std::move(cancellationToken));
  prefabHandler_.HideLockedIcon();
  hintSubscription_ = hintHighlightEnabled_.Subscribe([this] { OnHintChanged(); });
}

void Tile::InitGoldTile(const engine::Camera& mainCamera, rules::TileRef tileValue,
                        engine::CancellationToken cancellationToken, ClickCallback OnClickCallback) {
  OnClickCallback_ = std::move(OnClickCallback);
  prefabHandler_.SetGoldenTile();
  InitCommon(mainCamera, std::move(tileValue), std::move(cancellationToken));
}

// Golden is a wildcard both ways: the golden suit matches every tile, and a golden tile matches
// every suit.
bool Tile::IsSuit(int suit) const {
  return suit == rules::Pips(ETiles::Golden) || IsGolden() || suit == rules::Pips(value_->leftEnd) ||
         suit == rules::Pips(value_->rightEnd);
}

bool Tile::IsDoublet() const { return value_->leftEnd == value_->rightEnd && !IsGolden(); }
bool Tile::IsGolden() const { return value_->IsGolden(); }
int Tile::Rank() const { return rules::Pips(value_->leftEnd) + rules::Pips(value_->rightEnd); }

// Meets the screen ray with the parent's plane, or with z = 0 when there is no parent. A ray from
// z = -10 along (0, 0, 1) has facing 1 and distance 10 / 1, so it lands at z = 0. A ray almost
// parallel to the plane would divide by about zero, so it yields its own origin instead.
glm::vec3 Tile::Project(glm::vec2 pos) const {
  const engine::Ray ray = camera_->ScreenRay(pos);
  glm::vec3 origin{0};
  glm::vec3 normal{0, 0, 1};
  if (auto* parent = parentTransform_.Get()) {
    origin = parent->WorldPosition();
    normal = parent->WorldRotation() * glm::vec3(0, 0, 1);
  }
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return ray.origin;
  return ray.origin + ray.direction * (glm::dot(origin - ray.origin, normal) / facing);
}

void Tile::OnPointerDown(glm::vec2 pos) {
  isDragging_ = false;
  const glm::vec3 p = Project(pos);
  const glm::vec3 at = GetNode().WorldPosition();
  // Keeps the grip under the finger, plus the lift. With the tile at y 3 and the touch at 2.5, the
  // y offset is 0.5 + 0.2 = 0.7, so the first move raises the tile by 0.2.
  touchOffset_ = {at.x - p.x, at.y - (p.y - touchOffsetValue), GetNode().LocalPosition().z - kDragLift};
  startPos_ = at;
  currentScale_ = GetNode().LocalScale();
  if (isDraggable_) HideShadow();
}

void Tile::OnDrag(glm::vec2 pos) {
  if (!isDraggable_) return;
  if (!isDragging_) {
    // Runs before the flag is set, so the callback still sees IsDragging() as false, and it runs
    // once per drag.
    if (OnDragCallback_) OnDragCallback_(*this);
    isDragging_ = true;
    engine::tween::ScaleLocal(GetNode(), glm::vec3(kDragScale), kScaleSeconds);
  }
  moveVector_ = Project(pos);
  GetNode().SetWorldPosition(moveVector_ + touchOffset_);
}

void Tile::OnPointerUp() {
  const glm::vec3 at = GetNode().WorldPosition();
  // Only x and y count: the lift of 1.5 in z would by itself exceed the limit of 1, and no drag
  // could ever be taken back.
  if (isDraggable_ && isDragging_ && glm::distance(glm::vec2(at), glm::vec2(startPos_)) < kDropDistance) {
    DropTile();
    return;
  }
  // The flag is cleared before the callback, which learns from its argument whether this was a tap
  // or the end of a drag.
  const bool wasDragging = isDragging_;
  isDragging_ = false;
  if (OnClickCallback_) OnClickCallback_(*this, wasDragging);
}

// The callback comes first, while the tile is still where it was released and IsDragging() is
// true. Position, scale and shadow then return to what OnPointerDown found.
void Tile::DropTile() {
  if (OnDropCallback_) OnDropCallback_(*this);
  GetNode().SetWorldPosition(startPos_);
  engine::tween::ScaleLocal(GetNode(), currentScale_, kScaleSeconds);
  ShowShadow(true, 0).Detach();
  isDragging_ = false;
}

void Tile::SortMove(float posX, float duration, float delay) {
  // Set at once rather than when the move ends, so a drag taken back meanwhile returns to the new
  // place.
  startPos_.x = posX;
  engine::tween::MoveWorldX(GetNode(), posX, duration).Delay(delay).SetEase(engine::Ease::InOutSine);
}

// Earlier tweens on the node are killed so that they don't fight over its position. The two yoyo
// loops go out and back, 0.2 seconds in all after the delay.
void Tile::Shake(float delay) {
  engine::TweenSystem::Current().Kill(GetNode(), true);
  engine::tween::MoveLocalY(GetNode(), kShakeHeight, kShakeSeconds)
      .Loops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad)
      .Delay(delay);
}

namespace {

// The tilt is drawn once the wait is over, so a cancelled jump draws nothing.
engine::Task<> ShakeJumpAfter(engine::Handle<Tile> self, int delay, engine::CancellationToken token,
                              engine::Random* random) {
  try {
    co_await engine::Delay(delay, token);
  } catch (const engine::OperationCancelled& cancelled) {
    engine::log::Info("Core", "Operation canceled exception: {}", cancelled.what());
    co_return;
  }
  // The tile may have been destroyed during the wait. `random` comes from the tile as well, so it
  // is used only past this check.
  if (!self) co_return;
  auto& node = self->GetNode();
  const glm::vec3 euler = node.LocalEuler();
  const auto tiltX = static_cast<float>(random->Range(0, kShakeTiltEnd));
  const auto tiltY = static_cast<float>(random->Range(0, kShakeTiltEnd));
  engine::tween::RotateWorld(node, {euler.x + tiltX, euler.y + tiltY, euler.z}, kShakeSeconds)
      .Loops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::OutQuad);
  engine::tween::ScaleLocal(node, node.LocalScale() * kShakeJumpScale, kShakeSeconds).Loops(2, engine::LoopType::Yoyo);
}

}  // namespace

// Not a coroutine itself: running tweens are killed at the call, not after the delay. The waiting
// part gets a handle instead of `this`.
engine::Task<> Tile::ShakeJump(int delay) {
  engine::TweenSystem::Current().Kill(GetNode(), true);
  return ShakeJumpAfter(engine::Handle<Tile>(this), delay, cancellationToken_, &random_);
}

glm::vec3 Tile::GetAllFivesPointPosition() const { return GetNode().WorldPosition(); }

// Compares the markers in world space, so the answer follows the tile however it is turned. A tie
// keeps the earlier marker, and a direction outside the four gives the first one. The result is
// moved 0.5 along -z, the way a dragged tile is lifted towards the camera.
glm::vec3 Tile::GetAllFivesPointPosition(EDirection dir) const {
  const auto& markers = Markers();
  auto better = [dir](glm::vec3 a, glm::vec3 best) {
    switch (dir) {
      case EDirection::North:
        return a.y > best.y;
      case EDirection::South:
        return a.y < best.y;
      case EDirection::East:
        return a.x < best.x;
      case EDirection::West:
        return a.x > best.x;
      default:
        return false;
    }
  };
  glm::vec3 best = markers.front()->WorldPosition();
  for (const auto* marker : markers) {
    if (better(marker->WorldPosition(), best)) best = marker->WorldPosition();
  }
  return best - glm::vec3(0, 0, 0.5f);
}

// Gives the world origin when the tile is not golden or has no icon, so check IsGolden() before
// using it.
glm::vec3 Tile::AdIconPos() const {
  const auto* icon = AdIconTransform();
  return IsGolden() && icon ? icon->WorldPosition() : glm::vec3(0);
}

engine::Task<> Tile::ShowShadowAfter(engine::Handle<Tile> self, bool isTileFrontVisible, int delay,
                                     engine::CancellationToken token) {
  try {
    co_await engine::Delay(delay, token);
  } catch (const engine::OperationCancelled&) {
    co_return;
  }
  if (self && !self->GetNode().Destroyed()) self->prefabHandler_.ShowShadow(isTileFrontVisible);
}

engine::Task<> Tile::ShowShadow(bool isTileFrontVisible, int delay) {
  return ShowShadowAfter(engine::Handle<Tile>(this), isTileFrontVisible, delay, cancellationToken_);
}

// The collider goes off whatever the hints setting says; only the faded look depends on it.
// OnHintChanged later reads the disabled collider as the sign that a draggable tile should be
// faded.
void Tile::FadeOut() {
  DisableCollider();
  if (hintHighlightEnabled_.Value()) prefabHandler_.SetFadedMaterials();
}

void Tile::FadeIn() {
  prefabHandler_.SetNormalMaterials();
  EnableCollider();
}

void Tile::EnableCollider() {
  if (auto* collider = collider_.Get()) collider->SetEnabled(true);
}

void Tile::DisableCollider() {
  if (auto* collider = collider_.Get()) collider->SetEnabled(false);
}

bool Tile::ColliderEnabled() const {
  const auto* collider = collider_.Get();
  return collider && collider->Enabled();
}

// Brings the faces in line when the setting flips. With hints on, a draggable tile is faded if its
// collider is off and normal if it is on, while an undraggable one keeps its look. With hints off,
// the faces go back to normal.
void Tile::OnHintChanged() {
  if (!collider_) return;
  if (hintHighlightEnabled_.Value() && isDraggable_ && !ColliderEnabled()) {
    prefabHandler_.SetFadedMaterials();
  } else if (!hintHighlightEnabled_.Value() || isDraggable_) {
    prefabHandler_.SetNormalMaterials();
  }
}

// Mind the flag: true hides the lock, false shows it.
void Tile::ShowLockedIcon(bool hideIcon) {
  if (hideIcon) {
    prefabHandler_.HideLockedIcon();
  } else {
    prefabHandler_.ShowLockedIcon();
  }
}

// The left end lights the E marks and the right end the W marks. Nothing is switched off here;
// DisableGlows does that.
void Tile::ShowPickerGlow(bool isLeftMatching, bool isRightMatching) {
  if (isLeftMatching) {
    prefabHandler_.ShowSelectedE();
    prefabHandler_.ShowSelectedEOverlay();
  }
  if (isRightMatching) {
    prefabHandler_.ShowSelectedW();
    prefabHandler_.ShowSelectedWOverlay();
  }
}

// The collider must be on for the tile to be pressed as a choice. UnMarkAsPossibleToRemove turns
// it off again, whatever its state was before the marking.
void Tile::MarkAsPossibleToRemove() {
  EnableCollider();
  markedAsPossibleToRemove_ = true;
  EnableGreenGlow();
  PlayParticlesRemoveDominoPowerup();
  ShakeJump(0).Detach();
}

void Tile::UnMarkAsPossibleToRemove() {
  markedAsPossibleToRemove_ = false;
  DisableCollider();
  DisableGlows();
}

}  // namespace board
