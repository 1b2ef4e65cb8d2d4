/*
 * Shows the tutorial bubble and the pointing hand when events ask for them. OnEnable ties each
 * event to a method of the helper, and OnDisable unties them. ShowHelper places and scales the
 * bubble, then gives its text to the panel, which swaps its two containers so that a new text
 * grows in as the old one vanishes. The container splits the text into a localization key and its
 * arguments. The bubble and the hand share one active flag, so it tells what the last call did,
 * not which of them shows.
 */
#include "shell/tutorial/tutorial_helper.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/node_tweens.hpp"

namespace shell {
namespace {

// Keeps empty pieces and returns at least one: "a;;b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool Same(glm::vec2 a, glm::vec2 b) {
  glm::vec2 d = a - b;
  // The squared distance is compared, so points closer than 0.00001 count as the same.
  return glm::dot(d, d) < 1e-10f;
}

// The hand's picture points up; it turns to point the other ways.
float HandAngle(glm::vec2 direction) {
  if (Same(direction, {0, 1})) return 0;
  if (Same(direction, {0, -1})) return 180;
  if (Same(direction, {1, 0})) return -90;
  return 90;
}

}  // namespace

void NMTutorialTextContainer::SetData(const std::string& text) {
  bool shown = !text.empty();
  if (auto* character = parts_.tutorialCharacter) {
    character->GetNode().SetActive(shown);
    if (shown) character->Activated();
  }
  parts_.textRoot.SetActive(shown);
  auto parts = Split(text, ';');
  for (auto* label : parts_.textViews) {
    // "key;x;y" localizes key with x and y. An empty text also splits into one piece, hence the
    // test of shown below; with four pieces or more the label keeps what it had.
    if (parts.size() == 3) {
      localizer_.Localize(parts[0], *label, parts[1], parts[2]);
    } else if (parts.size() == 2) {
      localizer_.Localize(parts[0], *label, parts[1]);
    } else if (parts.size() == 1 && shown) {
      localizer_.Localize(parts[0], *label);
    }
  }
  if (parts_.logoView) {
    parts_.logoView->sprite = {};
    parts_.logoView->GetNode().SetActive(false);
  }
}

void NMTutorialTextContainer::Hide() {
  GetNode().SetLocalScale(0.0f);
  if (auto* character = parts_.tutorialCharacter) {
    character->Deactivated();
    character->GetNode().SetActive(false);
  }
  parts_.textRoot.SetActive(false);
}

void NMTutorialTextPanel::SetData(const std::string& text) {
  activeContainer_ = activeContainer_ == 1 ? 2 : 1;
  auto& next = activeContainer_ == 1 ? textContainer1_ : textContainer2_;
  auto& previous = activeContainer_ == 1 ? textContainer2_ : textContainer1_;
  next.SetData(text);
  // A growth still running would overwrite the 0 set next, so tweens are killed before the scale
  // is touched.
  engine::TweenSystem::Current().Kill(previous.GetNode());
  previous.GetNode().SetLocalScale(0.0f);
  engine::TweenSystem::Current().Kill(next.GetNode());
  next.GetNode().SetLocalScale(0.0f);
  engine::tween::ScaleLocal(next.GetNode(), 1.0f, textPanelScaleDuration);
}

void NMTutorialTextPanel::HideImmediately() {
  for (auto* container : {&textContainer1_, &textContainer2_}) {
    engine::TweenSystem::Current().Kill(container->GetNode());
    container->Hide();
  }
}

void NMTutorialHelper::OnEnable() {
  auto& events = parts_.events;
  subscriptions_ += events.onShowHelper.Subscribe([this](const auto& data) { ShowHelper(data); });
  subscriptions_ += events.onHideHelper.Subscribe([this] { HideHelper(); });
  subscriptions_ += events.onShowHandHelper.Subscribe([this](const auto& data) { ShowHandHelper(data); });
  subscriptions_ += events.onHideHandHelper.Subscribe([this] { HideHandHelper(); });
  isActive_ = false;
}

void NMTutorialHelper::OnDisable() {
  subscriptions_.Clear();
  isActive_ = false;
}

void NMTutorialHelper::ShowHelper(const foundation::ShowTutorialHelperData& data) {
  isActive_ = true;
  parts_.helper.SetWorldPosition(data.position);
  parts_.helper.SetLocalScale(data.scale);
  if (const auto* parent = parts_.helper.Parent(); parent && parts_.halfReach > 0) {
    // Keeps the whole bubble within its parent. With a parent 1080 wide, a reach of 505 and scale
    // 1, x stays within 35 of the middle. At scale 1.2 the reach is 606, so the room becomes 0 and
    // the bubble is centred; a negative room would give clamp its bounds in the wrong order.
    const float room = std::max(0.0f, parent->Size().x * 0.5f - parts_.halfReach * data.scale);
    auto at = parts_.helper.LocalPosition();
    at.x = std::clamp(at.x, -room, room);
    parts_.helper.SetLocalPosition(at);
  }
  parts_.tutorialTextPanel.SetData(data.text);
}

void NMTutorialHelper::HideHelper() {
  isActive_ = false;
  parts_.tutorialTextPanel.HideImmediately();
  parts_.helper.SetWorldPosition(parts_.helperDefaultPosition.WorldPosition());
  parts_.helper.SetLocalScale(0.0f);
}

void NMTutorialHelper::ShowHandHelper(const foundation::ShowTutorialHandData& data) {
  isActive_ = true;
  auto& hand = parts_.handHelper;
  // The last swing loops without end and would pull the hand away from its new place.
  engine::TweenSystem::Current().Kill(hand);
  if (!data.targets.empty() && data.targets.front()) {
    glm::vec3 target = data.targets.front()->WorldPosition();
    hand.SetWorldPosition({target.x, target.y, 0});
  }
  glm::vec3 at = hand.LocalPosition() + glm::vec3(data.offset, 0);
  hand.SetLocalPosition(at);
  hand.SetLocalEuler({0, 0, HandAngle(data.direction)});
  // Pointing left turns the hand as far as pointing right does, but the other way, and mirrors it
  // as well.
  float mirror = Same(data.direction, {-1, 0}) ? -1.0f : 1.0f;
  hand.SetLocalScale(glm::vec3(mirror, 1, 1) * data.scale);
  // Swings back against the direction and returns: for {0, 1} the hand drops by kHandTravel and
  // rises again, until its tween is killed.
  engine::tween::MoveLocal(hand, at - glm::vec3(data.direction * kHandTravel, 0), kHandSeconds)
      .SetEase(engine::Ease::Linear)
      .Loops(-1, engine::LoopType::Yoyo);
}

void NMTutorialHelper::HideHandHelper() {
  isActive_ = false;
  engine::TweenSystem::Current().Kill(parts_.handHelper);
  parts_.handHelper.SetLocalScale(0.0f);
}

}  // namespace shell
