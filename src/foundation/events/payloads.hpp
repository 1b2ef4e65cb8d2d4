// What some event assets carry: a typed argument object, a scene object, the request to lift parts of
// a screen above a fader for a tutorial step, and the buttons of the generic popup.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "foundation/events/game_event.hpp"

namespace engine {
class Node;
}

namespace foundation {

// Base of argument objects that an ArgsEvent carries; listeners cast to the type they expect.
struct EventArgs {
  virtual ~EventArgs() = default;
};

// A part of the screen the fader leaves open around a highlighted object.
struct HighlightMask {
  engine::Handle<engine::Node> target;
  float padding = 0;
};

struct HighlightData {
  std::vector<engine::Handle<engine::Node>> objectsToHighlight;
  std::function<void()> onFaderClicked;  // may be empty
  bool addGraphicRaycaster = false;
  std::optional<float> opacity;
  bool instant = false;
  bool addGraphicRaycasterFader = false;
  bool overrideOldHighlight = false;
  std::vector<HighlightMask> highlightMasks;
};

enum class GenericButtonColor { None = 0, Green = 1, Blue = 2, Red = 3 };

struct GenericPopupButton {
  GenericPopupButton(std::string text, std::function<void()> action, GenericButtonColor color)
      : color(color), text(std::move(text)), action(std::move(action)) {}

  GenericButtonColor color;
  std::string text;  // a localisation key
  std::function<void()> action;
};

using ArgsEvent = GenericEvent<const EventArgs&>;
using SceneObjectEvent = GenericEvent<engine::Handle<engine::Node>>;

class HighlightObjectEvent : public GenericEvent<const HighlightData&> {
 public:
  using GenericEvent::Invoke;
  void Invoke(std::vector<engine::Handle<engine::Node>> objectsToHighlight, std::function<void()> onFaderClicked,
              bool addGraphicRaycaster, std::optional<float> opacity, bool instant, bool addGraphicRaycasterFader) {
    Invoke(HighlightData{.objectsToHighlight = std::move(objectsToHighlight),
                         .onFaderClicked = std::move(onFaderClicked),
                         .addGraphicRaycaster = addGraphicRaycaster,
                         .opacity = opacity,
                         .instant = instant,
                         .addGraphicRaycasterFader = addGraphicRaycasterFader});
  }
};

// Title key, message key and buttons of the generic popup.
using PopupEvent = GenericEvent<const std::string&, const std::string&, const std::vector<GenericPopupButton>&>;

}  // namespace foundation
