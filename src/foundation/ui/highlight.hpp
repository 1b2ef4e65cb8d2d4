// The tutorial highlight: a dark fader over the whole screen with chosen objects lifted above it, so
// the player sees and touches only those. A tap on the fader runs the request's callback.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/events/payloads.hpp"

namespace foundation {

// Put on a node that fills the canvas; `order` is the fader's sorting order, above every screen.
class TutorialHighlighter : public engine::Component {
 public:
  static constexpr float kDefaultOpacity = 0.75f;
  static constexpr float kFadeSeconds = 0.25f;

  // `end`, when given, takes the highlight away whenever it is raised.
  TutorialHighlighter(HighlightObjectEvent& event, engine::TextureStore& textures, int order,
                      SimpleEvent* end = nullptr)
      : event_(event), textures_(textures), order_(order), end_(end) {}

  void Highlight(const HighlightData& data);
  // Puts the lifted objects back and removes the fader.
  void Clear();
  bool Active() const { return fader_.Get() != nullptr; }
  engine::Node* Fader() const { return fader_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Lifted {
    engine::Handle<engine::Node> node;
    std::optional<int> order;
    engine::Handle<engine::Component> touchGuard;
  };
  void MakeFader(const HighlightData& data);
  void Lift(engine::Node& node, bool touchable);

  HighlightObjectEvent& event_;
  engine::TextureStore& textures_;
  int order_;
  SimpleEvent* end_;
  engine::Handle<engine::Node> fader_;
  std::vector<Lifted> lifted_;
  engine::Subscription requests_;
  engine::Subscription ends_;
  engine::Subscription faderClick_;
};

}  // namespace foundation
