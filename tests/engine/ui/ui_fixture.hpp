// An engine with an event system and a canvas, stepped frame by frame with the layout after each
// update, and touches given in screen pixels.
#pragma once

#include "engine/engine_fixture.hpp"
#include "engine/render/graphic.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout.hpp"

namespace engine::testing {

// A graphic that draws nothing, so controls have something to tint.
class BlankGraphic : public Graphic {
 public:
  void Draw(DrawContext&) override {}
};

class UiTest : public EngineTest {
 protected:
  UiTest() {
    events = &Root().AddChild("events").Add<ui::EventSystem>(engine.GetInput());
    canvas = &Root().AddChild("canvas");
    canvas->Add<ui::Canvas>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Frame(kFrame);
      layout.Run(Root());
    }
  }

  // A rectangle centred on `centre` (canvas units from the parent's centre, y up).
  static Node& Box(Node& parent, std::string name, glm::vec2 centre, glm::vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLayout({.anchoredPosition = centre, .sizeDelta = size});
    return node;
  }

  ui::Button& AddButton(Node& parent, std::string name, glm::vec2 centre, glm::vec2 size = {200, 100}) {
    Node& node = Box(parent, std::move(name), centre, size);
    node.Add<BlankGraphic>();
    auto& button = node.Add<ui::Button>();
    clicks.push_back(0);
    subscriptions += button.clicked.Subscribe([this, i = clicks.size() - 1] { ++clicks[i]; });
    return button;
  }

  // Where a canvas point of the reference screen lands in pixels.
  static glm::vec2 Screen(glm::vec2 canvasPoint) { return {540 + canvasPoint.x, 960 - canvasPoint.y}; }

  void Tap(glm::vec2 screen, int finger = 0) {
    engine.GetInput().Press(finger, screen);
    Step();
    engine.GetInput().Release(finger, screen);
    Step();
  }

  // Presses, moves over `frames` frames, and releases.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 10, bool release = true) {
    engine.GetInput().Press(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      engine.GetInput().Move(0, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
    if (release) {
      engine.GetInput().Release(0, to);
      Step();
    }
  }

  ui::EventSystem* events;
  Node* canvas;
  ui::LayoutSystem layout;
  std::vector<int> clicks;
  Subscriptions subscriptions;
};

}  // namespace engine::testing
