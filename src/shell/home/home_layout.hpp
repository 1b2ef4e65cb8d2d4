// The home screen's picture: sky and hills, drifting clouds, the title over two turning dominoes, the
// online and offline switch and one button for each way to play.
#pragma once

#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace shell {

enum class PlayMode { Draw, Block, AllFives };

struct HomeLayout {
  engine::Node& root;
  // What the home state shows and hides; the tutorial bubble goes over it.
  engine::Node& content;
  engine::ui::Button& onlineToggle;
  engine::Image& onlineKnob;
  engine::Label& onlineText;
  engine::Label& offlineText;
  widgets::GameButton allFives;
  widgets::GameButton draw;
  widgets::GameButton block;
  // Top right, as on every screen of the shell; it opens the settings.
  widgets::GameButton settings;
};

HomeLayout BuildHomeLayout(widgets::Kit& kit, engine::Node& canvas);

}  // namespace shell
