// A ring of circles that fade one after another while something loads (a purchase under way), and
// the overlay that shows it: one event shows the overlay, the shop's failure or delivery hides it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/kit.hpp"

namespace widgets {

class CirclesLoadingAnimation : public engine::Component {
 public:
  // `circles` in ring order; all of them take the colour of the first.
  CirclesLoadingAnimation(float duration, std::vector<engine::Image*> circles);

  void Play();
  void Pause();
  bool Playing() const;

  // Circle i of n runs from i/n + 1 down to i/n in a cycle; this is its alpha for that value.
  static float AlphaOf(float value) { return value > 1 ? value - 1 : value; }

 protected:
  void Start() override { Build(); }

 private:
  void Build();

  float duration_;
  std::vector<engine::Handle<engine::Image>> circles_;
  engine::TweenRef sequence_;
  bool built_ = false;
  bool playing_ = false;
};

// A ring of `count` circles of the colour, centred at the place.
CirclesLoadingAnimation& MakeLoadingCircles(engine::Node& parent, const Place& place, engine::Color color,
                                            int count = 8, float duration = 1);

class CirclesLoadingHandler : public foundation::UIBehaviour_Component {
 public:
  struct Events {
    foundation::SimpleEvent& showLoading;
    foundation::SimpleEvent& purchaseFailed;
    foundation::StringEvent& packDelivered;  // the pack's id
  };

  CirclesLoadingHandler(CirclesLoadingAnimation& circlesAnimation, engine::Node& root, Events events)
      : circlesAnimation_(circlesAnimation), root_(root), events_(events) {}

  void ShowLoading();
  void HideLoading();

  void Activated() override;
  void Deactivated() override;

 protected:
  void Awake() override { HideLoading(); }

 private:
  engine::Handle<CirclesLoadingAnimation> circlesAnimation_;
  engine::Handle<engine::Node> root_;
  Events events_;
  engine::Subscriptions subscriptions_;
};

}  // namespace widgets
