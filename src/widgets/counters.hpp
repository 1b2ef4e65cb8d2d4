// Counters and small signs: the pill with an icon and a number (coins, levels), the badge with a
// count, and the on/off switch of the settings. The progress bar is in counting/.
#pragma once

#include <functional>
#include <string>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/counting/filled_progress_bar.hpp"
#include "widgets/kit.hpp"

namespace widgets {

struct Pill {
  engine::Node& node;
  engine::Label& value;
  engine::Image& icon;
  engine::ui::Button* plus = nullptr;
};

// A dark pill with an icon at its left end, a number, and an optional green plus at its right end.
Pill MakePill(Kit& kit, engine::Node& parent, std::string name, const engine::SpriteFrame& icon, const Place& place,
              std::function<void()> onPlus = {});

// A red badge with a count, or a green one with a plus when `count` is negative.
engine::Node& MakeBadge(Kit& kit, engine::Node& parent, int count, const Place& place);

// The settings switch: a green or grey track, a knob that slides, and ON or OFF on the track.
class Switch : public engine::Component {
 public:
  Switch(engine::ui::Toggle& toggle, engine::Image& track, engine::Node& knob, engine::Label& text)
      : toggle_(toggle), track_(track), knob_(knob), text_(text) {}

  engine::ui::Toggle& Toggle() const { return toggle_; }
  void Show(bool on, bool animate);

 protected:
  void Awake() override;

 private:
  engine::ui::Toggle& toggle_;
  engine::Image& track_;
  engine::Node& knob_;
  engine::Label& text_;
  engine::Subscription changed_;
};

Switch& MakeSwitch(Kit& kit, engine::Node& parent, std::string name, const Place& place, bool on,
                   std::function<void(bool)> onChange);

}  // namespace widgets
