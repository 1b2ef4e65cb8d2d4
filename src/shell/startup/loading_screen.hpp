// The loading screen: the sky, the title and a bar that fills while the game is put together. It
// covers everything until the main systems are up.
#pragma once

#include "engine/scene/node.hpp"
#include "shell/startup/loading_bar.hpp"
#include "widgets/kit.hpp"

namespace shell {

struct LoadingScreen {
  engine::Node& root;
  LoadingSceneBar& bar;
};

LoadingScreen BuildLoadingScreen(engine::Node& canvas);

}  // namespace shell
