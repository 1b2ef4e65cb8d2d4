// The game's colours, in one place. Colour has a meaning: green goes on, orange pays by an ad, blue
// navigates, purple is a power-up, red closes or leaves.
#pragma once

#include "engine/scene/math.hpp"

namespace widgets {

using engine::Color;

// A button colour: the top and bottom of its body's gradient and the dark lip that outlines its text.
struct ButtonTone {
  Color top;
  Color bottom;
  Color lip;
};

enum class ButtonColor { Green, Orange, Blue, Purple, Red, Grey };

namespace palette {

inline constexpr ButtonTone kGreen{Color::Hex(0x6fdc5a), Color::Hex(0x22a53f), Color::Hex(0x14722d)};
inline constexpr ButtonTone kOrange{Color::Hex(0xffc04a), Color::Hex(0xf5821f), Color::Hex(0xb4520e)};
inline constexpr ButtonTone kBlue{Color::Hex(0x56c2ff), Color::Hex(0x1f7fe0), Color::Hex(0x14549e)};
inline constexpr ButtonTone kPurple{Color::Hex(0xbd8cff), Color::Hex(0x7d4be0), Color::Hex(0x52299f)};
inline constexpr ButtonTone kRed{Color::Hex(0xff8577), Color::Hex(0xe04240), Color::Hex(0x9e2a2a)};
inline constexpr ButtonTone kGrey{Color::Hex(0xcfd3d8), Color::Hex(0x979ea8), Color::Hex(0x666d78)};

inline constexpr Color kInk = Color::Hex(0x17324d);          // dark text on light ground
inline constexpr Color kInkSoft = Color::Hex(0x6b5a3a);      // secondary text on cream
inline constexpr Color kNavy = Color::Hex(0x1f4a73);         // bars and panels, top
inline constexpr Color kNavyDeep = Color::Hex(0x122c47);     // bars and panels, bottom
inline constexpr Color kShade = Color::Hex(0x0b2238, 0.6f);  // pills and captions over a picture
inline constexpr Color kDim = Color::Hex(0x061526, 0.74f);   // behind a popup
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kCreamDeep = Color::Hex(0xfbecd0);
inline constexpr Color kCreamRow = Color::Hex(0xf0dcb4);  // rows on a card
inline constexpr Color kGold = Color::Hex(0xffe680);
inline constexpr Color kGoldDeep = Color::Hex(0xf5a623);
inline constexpr Color kGoldLip = Color::Hex(0xb56d0d);
inline constexpr Color kWinText = Color::Hex(0x22923f);
inline constexpr Color kFeltLight = Color::Hex(0x2aa876);
inline constexpr Color kFeltDark = Color::Hex(0x0a4d3a);
inline constexpr Color kSkyTop = Color::Hex(0x2f9be8);
inline constexpr Color kWhite = Color::White();

constexpr const ButtonTone& Tone(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green:
      return kGreen;
    case ButtonColor::Orange:
      return kOrange;
    case ButtonColor::Blue:
      return kBlue;
    case ButtonColor::Purple:
      return kPurple;
    case ButtonColor::Red:
      return kRed;
    case ButtonColor::Grey:
      return kGrey;
  }
  return kGreen;
}

}  // namespace palette
}  // namespace widgets
