// The game's buttons: a glossy body in a colour that says what the button does, a white label
// outlined in the colour's lip, an optional icon and subtitle. Pressing squashes the body and plays
// the press sound; the click runs the button's action.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/kit.hpp"
#include "widgets/type.hpp"

namespace widgets {

struct ButtonSpec {
  std::string name;   // the control's name, which the driver taps
  std::string label;  // markup; empty for an icon button
  ButtonColor color = ButtonColor::Green;
  Place place = Place::Centre({0, 0}, {400, 140});
  Type type = Type::Button;
  std::optional<engine::SpriteFrame> icon;
  std::string subtitle;  // a second, smaller line under the label
  std::function<void()> onClick;
};

// A button spec with the name as its label, for rows of buttons.
ButtonSpec Button(std::string name, ButtonColor color, std::function<void()> onClick);

struct GameButton {
  engine::Node& node;
  engine::ui::Button& control;
  engine::Image& body;
  engine::Label* label = nullptr;
  engine::Label* subtitle = nullptr;
  engine::Image* icon = nullptr;
};

// A wide button with a nine-sliced body.
GameButton MakeButton(Kit& kit, engine::Node& parent, const ButtonSpec& spec);

// Shows or hides a wide button's icon; without it a lone label takes the middle of the face.
void ShowButtonIcon(const GameButton& button, bool shown);

// A round button carrying an icon (settings, close, back), or a short label.
GameButton MakeRoundButton(Kit& kit, engine::Node& parent, const ButtonSpec& spec);

// The red round close button of popups.
GameButton MakeCloseButton(engine::Node& parent, std::string name, const Place& place, std::function<void()> onClick);

}  // namespace widgets
