// What the home screen's tutorials ask of the tutorial bubble: a text at a place, and the pointing
// hand over a target. The live events raise these; the bubble on the home screen listens.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.hpp"
#include "foundation/events/game_event.hpp"

namespace engine {
class Node;
}

namespace foundation {

struct ShowTutorialHelperData {
  // A key, or a key followed by one or two values, each behind a ";". May be empty.
  std::string text;
  glm::vec3 position{0};  // world position
  float scale = 1;
};

struct ShowTutorialHandData {
  std::vector<engine::Handle<engine::Node>> targets;  // the first is pointed at
  glm::vec2 offset{0};                                // canvas units
  glm::vec2 direction{0, 1};                          // where the finger points
  float scale = 1;
};

class ShowTutorialHelperEvent : public GenericEvent<const ShowTutorialHelperData&> {
 public:
  using GenericEvent::Invoke;
  void Invoke(std::string text, glm::vec3 position, float scale) {
    Invoke(ShowTutorialHelperData{std::move(text), position, scale});
  }
};

using ShowTutorialHandEvent = GenericEvent<const ShowTutorialHandData&>;

// The four events that the tutorial bubble listens to.
struct TutorialHelperEvents {
  ShowTutorialHelperEvent onShowHelper;
  SimpleEvent onHideHelper;
  ShowTutorialHandEvent onShowHandHelper;
  SimpleEvent onHideHandHelper;
};

}  // namespace foundation
