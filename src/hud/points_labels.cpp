// The small score objects over the board: flying points labels, the All Fives end scores and the
// markers of the direction picker.
#include <cmath>
#include <string>

#include "art/sprites.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/button.hpp"
#include "hud/level_ui_controller.hpp"
#include "widgets/type.hpp"

namespace hud {
namespace {

constexpr glm::vec2 kLabelSize{112, 116};
constexpr glm::vec2 kMarkerSize{132, 140};
// Shared by the end scores and the markers; flying labels grow more slowly, over half a second.
constexpr float kGrow = 0.2f;
constexpr int kHighlightMs = 450;
// Turns of an end tile, from East and from West, at which a label would sit on the tile itself.
constexpr int kAngleResults[] = {35, 45, 90};
// Euler angles in degrees, which IsLiftedHigh compares as if they were plain vectors.
constexpr glm::vec3 kEastRotation{0, 90, -90};
constexpr glm::vec3 kWestRotation{180, 90, -90};

// The angle between two vectors in degrees, negative when their cross product points against the
// axis. A vector of no length gives 0, which also avoids dividing by zero.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
  const double lengths = static_cast<double>(glm::length(from)) * static_cast<double>(glm::length(to));
  if (lengths < 1e-15) return 0;
  // Rounding can push the quotient slightly past 1, for which acos would return NaN.
  const double cosine = std::clamp(static_cast<double>(glm::dot(from, to)) / lengths, -1.0, 1.0);
  const auto degrees = static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -degrees : degrees;
}

// The sign and the fraction are dropped: 35.26 and -35.9 both count as 35, while 44.9 counts as 44
// and does not match.
bool InAngleResults(float angle) {
  const int whole = std::abs(static_cast<int>(std::trunc(angle)));
  return std::find(std::begin(kAngleResults), std::end(kAngleResults), whole) != std::end(kAngleResults);
}

std::string_view DirectionName(rules::EDirection direction) {
  switch (direction) {
    case rules::EDirection::North:
      return "north";
    case rules::EDirection::East:
      return "east";
    case rules::EDirection::South:
      return "south";
    case rules::EDirection::West:
      return "west";
    case rules::EDirection::NotSet:
      break;
  }
  return "any";
}

// The label travels through the wait as a handle, so the caller must still check that it exists.
engine::Task<match::PointsLabel> AfterDelay(match::PointsLabel label, int ms, engine::CancellationToken token) {
  co_await engine::Delay(ms, token);
  co_return label;
}

// Gives null when the label was destroyed during the wait.
engine::Task<engine::Node*> NodeAfterDelay(engine::Handle<engine::Node> label, int ms,
                                           engine::CancellationToken token) {
  co_await engine::Delay(ms, token);
  co_return label.Get();
}

engine::Task<> Wait(int ms, engine::CancellationToken token) { co_await engine::Delay(ms, token); }

engine::Task<> Highlight(engine::Handle<engine::Node> label, int ms, engine::CancellationToken token) {
  // Child 1 is the highlight that NewLabel adds. The handle is tested again after the wait, since
  // the label may be destroyed in between.
  if (label) label->Child(1).SetActive(true);
  co_await engine::Delay(ms, token);
  if (label) label->Child(1).SetActive(false);
}

// Keeps a marker's click handler as long as the marker.
struct ClickAction : engine::Component {
  engine::Subscription subscription;
};

// Reads x alone and so takes the zoom to be uniform; without a zoom root the factor is 1.
float Zoom(const engine::Node* zoomRoot) { return zoomRoot ? zoomRoot->LocalScale().x : 1.0f; }

}  // namespace

// True when the rotation, taken as a vector, lies at one of the listed angles from either
// reference. For (0, 90, 90) the dot product with the East vector is 8100 - 8100 = 0, which makes
// 90 degrees and a high lift; a rotation of all zeros gives 0 and a low one.
bool IsLiftedHigh(glm::vec3 rotation) {
  constexpr glm::vec3 kForward{0, 0, 1};
  return InAngleResults(SignedAngle(rotation, kEastRotation, kForward)) ||
         InAngleResults(SignedAngle(rotation, kWestRotation, kForward));
}

// The order of the children is fixed: the number is child 0 and the highlight child 1, and other
// methods reach them by index. The label starts at scale zero, so the caller has to grow it before
// it can be seen.
engine::Node& LevelUIController::NewLabel(const engine::SpriteFrame& background, std::string name) {
  auto& label = widgets::Add(layout_.overBoard, std::move(name), widgets::Place::Centre({0, 0}, kLabelSize));
  label.Add<engine::Image>(background).raycastTarget = false;
  widgets::Literal(layout_.kit, label, "number", "", widgets::Place::Centre({0, 4}, {96, 64}),
                   {.type = widgets::Type::Large});
  auto& highlight = widgets::Picture(label, "highlight", art::board::spark, widgets::Place::Fill({-30, -30, -30, -30}),
                                     widgets::palette::kGold);
  highlight.raycastTarget = false;
  highlight.GetNode().SetActive(false);
  label.SetLocalScale(0);
  return label;
}

// Not a coroutine itself: the label is made and starts growing during the call, and only handing
// it over waits for the delay.
engine::Task<match::PointsLabel> LevelUIController::CreateFlyingPointsLabel(int points, glm::vec3 pos, bool isBotPlayer,
                                                                            int delay) {
  auto& label = NewLabel(isBotPlayer ? art::hud::points_bot : art::hud::points_player, "flying_points");
  // Takes the HUD root's depth, so the label lies in the HUD's plane whatever the depth of the
  // given position.
  label.SetWorldPosition({pos.x, pos.y, layout_.root.WorldPosition().z});
  label.Child(0).Get<engine::Label>()->SetPlainText(std::to_string(points));
  engine::tween::ScaleLocal(label, glm::vec3(1), 0.5f);
  return AfterDelay(&label, delay, cancellationToken_);
}

engine::Task<> LevelUIController::FlyPointsToPlayerPanel(int playerId, match::PointsLabel label) {
  auto* points = label.Get();
  auto* panel = Panel(playerId);
  // With no panel or no label there is nothing to fly, and the caller is not held up by the
  // animation's length.
  if (!panel || !points) return Wait(0, {});
  auto haptic = services_.softHaptic;
  engine::tween::MoveWorld(*points, panel->AvatarPosition(), 0.75f).OnComplete([panel, haptic] {
    engine::tween::ScaleLocal(panel->AvatarToScaleUp(), 1.2f, 0.5f).Loops(2, engine::LoopType::Yoyo);
    panel->PlayParticles();
    if (haptic) haptic();
  });
  // The fade starts as the flight ends at 0.75 s and takes 0.25 s, so the label is gone at 1 s,
  // just as the returned wait ends.
  HidePoints(label, 0.75f);
  return Wait(1000, cancellationToken_);
}

engine::Task<> LevelUIController::FlyPoints(match::PointsLabel label, engine::Node* target) {
  auto* points = label.Get();
  if (!points || !target) return Wait(0, {});
  // The target may be destroyed during the flight, so the callback holds a handle and tests it.
  // Its position is read once, at the start: a target that moves is not followed.
  engine::Handle<engine::Node> aim(target);
  auto& random = services_.random;
  engine::tween::MoveWorld(*points, target->WorldPosition(), 1).OnComplete([aim, &random] {
    if (!aim) return;
    engine::tween::ScaleLocal(*aim, 1.2f, 0.5f).Loops(2, engine::LoopType::Yoyo);
    if (auto* particles = aim->Get<engine::ParticleSystem>()) particles->Play(random);
  });
  HidePoints(label, 1);
  // The flight takes 1 s and the fade ends at 1.25 s, which leaves a quarter second before the
  // caller goes on. The target's pulse, two loops of 0.5 s, runs on until 2 s.
  return Wait(1500, cancellationToken_);
}

engine::Task<> LevelUIController::AddPoints(match::PointsLabel label, int points) {
  auto* go = label.Get();
  if (!go) return Wait(0, {});
  // The text is replaced, not summed, so the caller passes the new total.
  go->Child(0).Get<engine::Label>()->SetPlainText(std::to_string(points));
  engine::tween::PunchScale(*go, glm::vec3(1.1f), 0.2f, 10, 1);
  return Highlight(go, kHighlightMs, cancellationToken_);
}

void LevelUIController::HidePoints(match::PointsLabel label, float delay) {
  auto* points = label.Get();
  if (!points) return;
  engine::tween::GroupAlpha(*points, 0, 0.25f).Delay(delay);
  engine::tween::ScaleLocal(*points, 1.5f, 0.25f).Delay(delay);
  // Runs when the fade and the growth have both finished: a delay of 0.75 s destroys the label at
  // 1 s.
  engine::TweenSystem::Current().Call(*points, delay + 0.25f, [points] { points->Destroy(); });
}

void LevelUIController::ShowAllFivePoints(std::vector<rules::AllFivesPoints> points) {
  if (!services_.scoreHintsEnabled || !services_.scoreHintsEnabled()) return;
  HideAllFivePoints();
  if (!system_ || !system_->IsPlayerTurnState()) return;
  for (const auto& item : points) {
    // Zero is a multiple of five but scores nothing, so it is excluded: 15 is green, while 0 and
    // 12 are yellow.
    const bool isGreen = item.Points != 0 && item.Points % 5 == 0;
    auto task = CreatePointsLabel(item.Points, item.Position, item.Direction, item.TileRotation, 0, isGreen);
    task.Detach();
  }
}

void LevelUIController::HideAllFivePoints() {
  for (auto& handle : allFivePoints_) {
    auto* label = handle.Get();
    if (!label) continue;
    // Ends a growth still in progress first, as it would otherwise work against the shrinking
    // below.
    engine::TweenSystem::Current().Kill(*label, true);
    engine::tween::ScaleLocal(*label, 0.0f, 0.1f);
    // Slightly later than the 0.1 s shrink, so the label has vanished before it is destroyed.
    engine::TweenSystem::Current().Call(*label, 0.11f, [label] { label->Destroy(); });
  }
  // The list is emptied while the old labels are still shrinking, so new ones can be added at once
  // without being mistaken for them.
  allFivePoints_.clear();
}

engine::Task<engine::Node*> LevelUIController::CreatePointsLabel(int points, glm::vec3 pos, rules::EDirection,
                                                                 glm::vec3 tileRotation, int delay, bool isGreen) {
  auto& label = NewLabel(isGreen ? art::hud::score_green : art::hud::score_yellow, "end_score");
  // Only the lift grows with the table's zoom, not the fixed 0.45. At zoom 2 a high label sits
  // 0.45 + 0.45 = 0.9 above its position, a low one 0.45 + 0.05 = 0.5.
  const float lift = IsLiftedHigh(tileRotation) ? 0.225f : 0.025f;
  label.SetWorldPosition({pos.x, pos.y + 0.45f + lift * Zoom(layout_.tableZoomRoot), pos.z});
  engine::tween::ScaleLocal(label, glm::vec3(1), kGrow);
  label.Child(0).Get<engine::Label>()->SetPlainText(std::to_string(points));
  label.SetLocalEuler({0, 0, 0});
  // Registered here so that HideAllFivePoints can find it.
  allFivePoints_.emplace_back(&label);
  return NodeAfterDelay(&label, delay, cancellationToken_);
}

void LevelUIController::ShowPicker(std::vector<TilePicker> pickerData) {
  // Comes before the turn check, so old markers go even when no new ones may be shown.
  HidePicker();
  if (!system_ || !system_->IsPlayerTurnState()) return;
  const bool hints = services_.scoreHintsEnabled && services_.scoreHintsEnabled();
  for (const auto& picker : pickerData) {
    // ShowDefault takes precedence: such a marker is yellow even when it is also the closest.
    const auto& sprite = picker.ShowDefault ? art::hud::marker_yellow
                         : picker.IsClosest ? art::hud::marker_green
                                            : art::hud::marker_red;
    const float lift = IsLiftedHigh(picker.MatchRotation) ? 0.28f : 0.09f;
    // The higher base clears the end score on the same tile. At zoom 1 and a high lift the marker
    // stands at 0.8 + 0.28 = 1.08, the score at 0.45 + 0.225 = 0.675.
    const float base = picker.IsAllFives && hints ? 0.8f : 0.4f;
    auto& marker = widgets::Add(layout_.overBoard, "picker_" + std::string(DirectionName(picker.Direction)),
                                widgets::Place::Centre({0, 0}, kMarkerSize));
    auto& image = marker.Add<engine::Image>(sprite);
    marker.SetLocalScale(0);
    marker.SetWorldPosition(
        {picker.Position.x, picker.Position.y + base + lift * Zoom(layout_.tableZoomRoot), picker.Position.z - 0.5f});
    engine::tween::ScaleLocal(marker, glm::vec3(1), kGrow);
    if (picker.ShowDefault) {
      system_->ShowPickerGlow(picker.TableTile, picker.IsLeftMatchingSuite, picker.IsRightMatchingSuite);
      auto& button = marker.Add<engine::ui::Button>();
      // The picker is captured by copy, because the loop's data is gone by the time of a click.
      marker.Add<ClickAction>().subscription = button.clicked.Subscribe([this, picker] { PickerClicked(picker); });
    } else {
      // Green and red markers only show where the tile could go.
      image.raycastTarget = false;
    }
    pickers_.emplace_back(&marker);
  }
}

// Taken by value on purpose: hiding the markers destroys the one that was clicked, along with the
// subscription whose handler holds the original picker.
void LevelUIController::PickerClicked(TilePicker picker) {
  HidePicker();
  HideAllFivePoints();
  // Comes last, so the markers and scores of the old position are dismissed before the move
  // changes the board.
  if (system_) system_->OnPickerUsed(picker.MatchingTile, picker.Direction);
}

// Markers are destroyed without a shrinking animation, unlike the end scores. A marker that has
// already gone is skipped.
void LevelUIController::HidePicker() {
  for (auto& handle : pickers_) {
    if (auto* marker = handle.Get()) marker->Destroy();
  }
  pickers_.clear();
}

}  // namespace hud
