// The home screen's picture: the player's bar along the top, sky and hills with drifting clouds and
// birds, the title under two turning dominoes and a die, the online and offline switch and one
// button for each way to play. The bottom navigation is a root of its own over it.
#pragma once

#include "engine/core/random.hpp"
#include "engine/render/mesh_store.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "shell/home/home_top_bar.hpp"
#include "shell/home/sky_decorations.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace shell {

struct HomeLayout {
  engine::Node& root;
  // The 9:16 area that the picture keeps to, centred on any screen.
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
  HomeTopBar topBar;
  // The dominoes and the die over the logo: the game's title, in whose place the events hub shows.
  engine::Node& title;
  // The turning dominoes and the die.
  engine::Node& dominoes;
  // The die's cube, which takes touches through its collider.
  engine::Node& die;
  UI_HomeBirdsController& birds;
};

// Slides the online switch's knob to its side and colours the two words.
void DrawOnlineSwitch(const HomeLayout& layout, bool online, bool animate);

HomeLayout BuildHomeLayout(widgets::Kit& kit, engine::Node& canvas, engine::MeshStore& meshes, engine::Random& random);

}  // namespace shell
