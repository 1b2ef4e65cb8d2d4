// The pictures of a won game: the block that slides over the game (a trophy under the victory
// ribbon), and the win screen with its own block and the button that leaves.
#pragma once

#include "engine/ui/button.hpp"
#include "widgets/kit.hpp"

namespace hud {

struct WinOverlayLayout {
  engine::Node& root;
  engine::Node& content;
};

struct WinScreenLayout {
  engine::Node& root;
  engine::Node& content;
  engine::Node& button;
  engine::ui::Button& leave;
};

WinOverlayLayout BuildWinOverlay(widgets::Kit& kit, engine::Node& canvas);
WinScreenLayout BuildWinScreen(widgets::Kit& kit, engine::Node& canvas);

}  // namespace hud
