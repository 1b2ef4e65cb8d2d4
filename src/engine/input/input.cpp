#include "engine/input/input.hpp"

#include <algorithm>

namespace engine {

void Input::Press(int id, glm::vec2 position) { pending_.push_back({Event::Kind::Press, id, position}); }
void Input::Move(int id, glm::vec2 position) { pending_.push_back({Event::Kind::Move, id, position}); }
void Input::Release(int id, glm::vec2 position) { pending_.push_back({Event::Kind::Release, id, position}); }

void Input::CancelAll() {
  pending_.clear();
  for (auto& touch : touches_) pending_.push_back({Event::Kind::Release, touch.id, touch.position});
}

int Input::TouchCount() const {
  return static_cast<int>(std::ranges::count_if(
      touches_, [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled; }));
}

void Input::BeginFrame() {
  // Fingers that lifted last frame are gone; the rest hold still until they move.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
  for (auto& touch : touches_) touch.phase = TouchPhase::Stationary;
  primaryDown_ = false;
  primaryUp_ = false;

  // One change per finger and frame: a press and release in the same frame leave the release for
  // the next, so a quick tap is still seen down for one frame.
  std::vector<Event> later;
  for (const auto& event : pending_) {
    auto it = std::ranges::find_if(touches_, [&](const Touch& t) { return t.id == event.id; });
    bool changedThisFrame = it != touches_.end() && it->phase != TouchPhase::Stationary;
    switch (event.kind) {
      case Event::Kind::Press:
        if (it != touches_.end()) {
          if (it->phase == TouchPhase::Ended) later.push_back(event);
          break;
        }
        if (!multiTouch_ && !touches_.empty()) break;
        touches_.push_back({event.id, event.position, event.position, TouchPhase::Began});
        if (primaryId_ < 0) {
          primaryId_ = event.id;
          primaryDown_ = true;
        }
        break;
      case Event::Kind::Move:
        if (it == touches_.end()) break;
        if (changedThisFrame && it->phase != TouchPhase::Moved) {
          later.push_back(event);
          break;
        }
        it->position = event.position;
        it->phase = TouchPhase::Moved;
        break;
      case Event::Kind::Release:
        if (it == touches_.end()) break;
        if (it->phase == TouchPhase::Began) {
          later.push_back(event);
          break;
        }
        it->position = event.position;
        it->phase = TouchPhase::Ended;
        break;
    }
  }
  pending_ = std::move(later);

  auto primary = std::ranges::find_if(touches_, [&](const Touch& t) { return t.id == primaryId_; });
  if (primary != touches_.end()) {
    primaryPosition_ = primary->position;
    primaryHeld_ = primary->phase != TouchPhase::Ended;
    if (primary->phase == TouchPhase::Ended) {
      primaryUp_ = true;
      primaryId_ = -1;
    }
  } else {
    primaryHeld_ = false;
    primaryId_ = -1;
  }

  back_ = std::exchange(backPending_, false);
  wheelFrame_ = std::exchange(wheel_, 0.0f);
  textFrame_ = std::exchange(text_, std::string());
}

}  // namespace engine
