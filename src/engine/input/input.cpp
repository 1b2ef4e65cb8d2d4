#include "engine/input/input.hpp"

#include <algorithm>

namespace engine {

void Input::Press(int id, glm::vec2 position) { pending_.push_back({Event::Kind::Press, id, position}); }
void Input::Move(int id, glm::vec2 position) { pending_.push_back({Event::Kind::Move, id, position}); }
void Input::Release(int id, glm::vec2 position) { pending_.push_back({Event::Kind::Release, id, position}); }

void Input::CancelAll() {
  pending_.clear();
  for (auto& touch : touches_) pending_.push_back({Event::Kind::Cancel, touch.id, touch.position});
}

int Input::TouchCount() const {
  return static_cast<int>(std::ranges::count_if(
      touches_, [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled; }));
}

void Input::BeginFrame() {
  ForgetEndedTouches();
  primaryDown_ = false;
  ApplyPending();
  TrackPrimary();
  back_ = std::exchange(backPending_, false);
  wheelFrame_ = std::exchange(wheel_, 0.0f);
  textFrame_ = std::exchange(text_, std::string());
}

// Fingers that lifted last frame are gone; the rest hold still until they move.
void Input::ForgetEndedTouches() {
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
  for (auto& touch : touches_) touch.phase = TouchPhase::Stationary;
}

// One change per finger and frame: a press and release in the same frame leave the release for the
// next, so a quick tap is still seen down for one frame. Once a finger's report waits, all its later
// reports wait behind it, so none is lost or reordered.
void Input::ApplyPending() {
  std::vector<Event> later;
  std::vector<int> waiting;
  for (const auto& event : pending_) {
    if (std::ranges::find(waiting, event.id) == waiting.end() && Apply(event)) continue;
    later.push_back(event);
    waiting.push_back(event.id);
  }
  pending_ = std::move(later);
}

bool Input::Apply(const Event& event) {
  auto it = std::ranges::find(touches_, event.id, &Touch::id);
  if (it == touches_.end()) {
    if (event.kind == Event::Kind::Press) Begin(event);
    return true;
  }
  switch (event.kind) {
    case Event::Kind::Press:
      // A finger already down is pressed again only after its release has been seen.
      return it->phase != TouchPhase::Ended && it->phase != TouchPhase::Cancelled;
    case Event::Kind::Move:
      if (it->phase != TouchPhase::Stationary && it->phase != TouchPhase::Moved) return false;
      it->position = event.position;
      it->phase = TouchPhase::Moved;
      return true;
    case Event::Kind::Release:
    case Event::Kind::Cancel:
      if (it->phase != TouchPhase::Stationary && it->phase != TouchPhase::Moved) return false;
      End(*it, event, event.kind == Event::Kind::Release ? TouchPhase::Ended : TouchPhase::Cancelled);
      return true;
  }
  return true;
}

void Input::Begin(const Event& event) {
  if (!multiTouch_ && !touches_.empty()) return;
  touches_.push_back({event.id, event.position, event.position, TouchPhase::Began});
  if (primaryId_ < 0) {
    primaryId_ = event.id;
    primaryDown_ = true;
  }
}

void Input::End(Touch& touch, const Event& event, TouchPhase phase) {
  // A cancelled touch keeps where it was: the report of a cancel carries no new position.
  if (phase == TouchPhase::Ended) touch.position = event.position;
  touch.phase = phase;
}

// The primary pointer is the first finger down; a cancel ends it without counting as a release.
void Input::TrackPrimary() {
  primaryUp_ = false;
  auto primary = std::ranges::find(touches_, primaryId_, &Touch::id);
  if (primary == touches_.end()) {
    primaryHeld_ = false;
    primaryId_ = -1;
    return;
  }
  primaryPosition_ = primary->position;
  bool over = primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Cancelled;
  primaryHeld_ = !over;
  primaryUp_ = primary->phase == TouchPhase::Ended;
  if (over) primaryId_ = -1;
}

}  // namespace engine
