// The kit's pictures by meaning rather than by file.
#pragma once

#include "art/sprites.hpp"
#include "widgets/palette.hpp"

namespace widgets {

// Hands out a reference to the shared frame, not a copy. The switch has no default, so a compiler
// that warns about unhandled enum values can point out a new colour.
constexpr const engine::SpriteFrame& ButtonBody(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green:
      return art::ui::button_green;
    case ButtonColor::Orange:
      return art::ui::button_orange;
    case ButtonColor::Blue:
      return art::ui::button_blue;
    case ButtonColor::Purple:
      return art::ui::button_purple;
    case ButtonColor::Red:
      return art::ui::button_red;
    case ButtonColor::Grey:
      return art::ui::button_grey;
  }
  // Reached only by a value without a case, which then gets the green body.
  return art::ui::button_green;
}

// A colour added to the enum needs its case here as well as in ButtonBody, or its round buttons
// turn green.
constexpr const engine::SpriteFrame& RoundBody(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green:
      return art::ui::button_round_green;
    case ButtonColor::Orange:
      return art::ui::button_round_orange;
    case ButtonColor::Blue:
      return art::ui::button_round_blue;
    case ButtonColor::Purple:
      return art::ui::button_round_purple;
    case ButtonColor::Red:
      return art::ui::button_round_red;
    case ButtonColor::Grey:
      return art::ui::button_round_grey;
  }
  return art::ui::button_round_green;
}

constexpr const engine::SpriteFrame& PipFace(int pips) {
  switch (pips) {
    case 0:
      return art::board::pips_0;
    case 1:
      return art::board::pips_1;
    case 2:
      return art::board::pips_2;
    case 3:
      return art::board::pips_3;
    case 4:
      return art::board::pips_4;
    case 5:
      return art::board::pips_5;
    // Six shares this branch with all other numbers, so 7 or -1 also shows six pips. The range is
    // the caller's to keep.
    default:
      return art::board::pips_6;
  }
}

}  // namespace widgets
