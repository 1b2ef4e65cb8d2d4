/*
 * Builds tweens out of pairs of functions that read and write one property of a node. Most
 * functions pass such a pair to Value, Rotate or Punch, which register a tween with
 * TweenSystem::Current(), so a tween system must exist before they are called. The capture half
 * stores the start value in a shared_ptr when the tween leaves its delay, and the apply half reads
 * it there on later steps. The returned TweenRef can still change the delay, ease or loops before
 * the first step.
 */
#include "engine/tween/node_tweens.hpp"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

// Interpolates from the captured start to `to`. Capture and apply are separate std::function
// objects, so they share `from` through a shared_ptr; a copy in each would leave apply with an
// unset start. Because t may pass 1 with back and elastic curves, `set` can receive values beyond
// `to`.
template <typename T, typename Get, typename Set>
TweenRef Value(Node& node, T to, float seconds, Get get, Set set) {
  auto from = std::make_shared<T>();
  Node* target = &node;  // the tween dies with the node, so the pointer never outlives it
  return TweenSystem::Current().Add(
      node, seconds, [from, target, get] { *from = get(*target); },
      [from, target, to, set](float t) { set(*target, *from + (to - *from) * t); });
}

// One coordinate of the position, local or world, leaving the other two as they are then.
template <bool World>
TweenRef MoveAxis(Node& node, int axis, float to, float seconds) {
  // The whole position is read again on each step and one coordinate replaced, so an X tween and a
  // Y tween can run on the same node at once without undoing each other.
  auto position = [](Node& n) { return World ? n.WorldPosition() : n.LocalPosition(); };
  return Value(
      node, to, seconds, [axis, position](Node& n) { return position(n)[axis]; },
      [axis, position](Node& n, float v) {
        auto p = position(n);
        p[axis] = v;
        if constexpr (World) {
          n.SetWorldPosition(p);
        } else {
          n.SetLocalPosition(p);
        }
      });
}

// Gives the target as an angle reachable from `from` by the smaller turn, which may lie outside 0
// to 360. From 350 to 10 the difference is 20, so the result is 370 and the node turns forward by
// 20 instead of back by 340.
glm::vec3 ShortWay(glm::vec3 from, glm::vec3 to) {
  return from + glm::vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

}  // namespace

TweenRef MoveLocal(Node& node, glm::vec3 to, float seconds) {
  return Value(
      node, to, seconds, [](Node& n) { return n.LocalPosition(); },
      [](Node& n, glm::vec3 v) { n.SetLocalPosition(v); });
}

TweenRef MoveLocalX(Node& node, float to, float seconds) { return MoveAxis<false>(node, 0, to, seconds); }
TweenRef MoveLocalY(Node& node, float to, float seconds) { return MoveAxis<false>(node, 1, to, seconds); }
TweenRef MoveLocalZ(Node& node, float to, float seconds) { return MoveAxis<false>(node, 2, to, seconds); }

TweenRef MoveWorld(Node& node, glm::vec3 to, float seconds) {
  return Value(
      node, to, seconds, [](Node& n) { return n.WorldPosition(); },
      [](Node& n, glm::vec3 v) { n.SetWorldPosition(v); });
}

TweenRef MoveWorldX(Node& node, float to, float seconds) { return MoveAxis<true>(node, 0, to, seconds); }
TweenRef MoveWorldY(Node& node, float to, float seconds) { return MoveAxis<true>(node, 1, to, seconds); }

// The turn is worked out in capture, since the short way depends on the angles the node has when
// the delay ends. Apply then adds a fraction of that fixed change to the captured start, without
// reading the node's angles back in between.
template <bool World>
TweenRef Rotate(Node& node, glm::vec3 euler, float seconds) {
  auto from = std::make_shared<glm::vec3>();
  auto change = std::make_shared<glm::vec3>();
  Node* target = &node;
  return TweenSystem::Current().Add(
      node, seconds,
      [from, change, target, euler] {
        *from = World ? target->WorldEuler() : target->LocalEuler();
        *change = ShortWay(*from, euler) - *from;
      },
      [from, change, target](float t) {
        if constexpr (World) {
          target->SetWorldEuler(*from + *change * t);
        } else {
          target->SetLocalEuler(*from + *change * t);
        }
      });
}

TweenRef RotateLocal(Node& node, glm::vec3 euler, float seconds) { return Rotate<false>(node, euler, seconds); }

// Adds `degrees` as given, without ShortWay, so 720 on an axis makes two full turns where
// RotateLocal would make none.
TweenRef RotateLocalBy(Node& node, glm::vec3 degrees, float seconds) {
  auto from = std::make_shared<glm::vec3>();
  Node* target = &node;
  return TweenSystem::Current().Add(
      node, seconds, [from, target] { *from = target->LocalEuler(); },
      [from, target, degrees](float t) { target->SetLocalEuler(*from + degrees * t); });
}
TweenRef RotateWorld(Node& node, glm::vec3 euler, float seconds) { return Rotate<true>(node, euler, seconds); }

TweenRef ScaleLocal(Node& node, glm::vec3 to, float seconds) {
  return Value(
      node, to, seconds, [](Node& n) { return n.LocalScale(); }, [](Node& n, glm::vec3 v) { n.SetLocalScale(v); });
}

TweenRef ScaleLocal(Node& node, float to, float seconds) { return ScaleLocal(node, glm::vec3(to), seconds); }

TweenRef AnchorPosition(Node& node, glm::vec2 to, float seconds) {
  return Value(
      node, to, seconds, [](Node& n) { return n.AnchoredPosition(); },
      [](Node& n, glm::vec2 v) { n.SetAnchoredPosition(v); });
}

// Takes y from the node on each step, so something else may move it meanwhile.
TweenRef AnchorPositionX(Node& node, float to, float seconds) {
  return Value(
      node, to, seconds, [](Node& n) { return n.AnchoredPosition().x; },
      [](Node& n, float v) { n.SetAnchoredPosition({v, n.AnchoredPosition().y}); });
}

TweenRef SizeDelta(Node& node, glm::vec2 to, float seconds) {
  return Value(
      node, to, seconds, [](Node& n) { return n.SizeDelta(); }, [](Node& n, glm::vec2 v) { n.SetSizeDelta(v); });
}

TweenRef GroupAlpha(Node& node, float to, float seconds) {
  return Value(node, to, seconds, [](Node& n) { return n.GroupAlpha(); }, [](Node& n, float v) { n.SetGroupAlpha(v); });
}

// Half sine waves, one per swing, fading linearly to nothing. With 3 swings and elasticity 0.5, t
// = 0.5 gives sin(1.5 pi) = -1, cut to -0.5 by the elasticity and to -0.25 by the fade. Only the
// negative half waves are scaled, so elasticity 0 keeps the value on the punch's side of its
// start.
float PunchCurve(float t, int swings, float elasticity) {
  // Exactly 0 at both ends, so a finished punch writes back the captured value with no rounding
  // left over.
  if (t <= 0 || t >= 1) return 0;
  float wave = std::sin(t * static_cast<float>(std::max(1, swings)) * std::numbers::pi_v<float>);
  if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return wave * (1 - t);
}

namespace {
template <typename Get, typename Set>
TweenRef Punch(Node& node, glm::vec3 punch, float seconds, int vibrato, float elasticity, Get get, Set set) {
  auto from = std::make_shared<glm::vec3>();
  Node* target = &node;
  // Turns the rate into a whole number of half waves, at least one: 10 a second over 0.25 seconds
  // is 2.5, rounded to 3.
  int swings = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * seconds)));
  auto ref = TweenSystem::Current().Add(
      node, seconds, [from, target, get] { *from = get(*target); },
      [from, target, punch, swings, elasticity, set](float t) {
        set(*target, *from + punch * PunchCurve(t, swings, elasticity));
      });
  // PunchCurve already shapes the motion over time; the default ease would crowd the swings into
  // the start.
  ref.SetEase(Ease::Linear);
  return ref;
}
}  // namespace

TweenRef PunchScale(Node& node, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(
      node, punch, seconds, vibrato, elasticity, [](Node& n) { return n.LocalScale(); },
      [](Node& n, glm::vec3 v) { n.SetLocalScale(v); });
}

TweenRef PunchPosition(Node& node, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(
      node, punch, seconds, vibrato, elasticity, [](Node& n) { return n.LocalPosition(); },
      [](Node& n, glm::vec3 v) { n.SetLocalPosition(v); });
}

// The start is passed in, so there is nothing to capture and Goto skips the empty function.
TweenRef Float(Trackable& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return TweenSystem::Current().Add(owner, seconds, {}, [from, to, set](float t) { set(from + (to - from) * t); });
}

}  // namespace engine::tween
