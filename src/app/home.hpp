// Home as the app builds it: the screen with its top bar, decorations and die, and the bottom
// navigation over it, wired to the profile, the coins and the device.
#pragma once

#include <functional>

#include "app/services.hpp"
#include "engine/scene/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "shell/home/home_screen.hpp"
#include "widgets/kit.hpp"

namespace app {

struct HomeParts {
  Services& services;
  widgets::Kit& kit;
  const engine::Camera& camera;
  engine::ui::EventSystem& events;
  // Starts a match of the mode, or opens its rules first.
  std::function<void(rules::EMode, bool online, bool withRules)> setMode;
  // The mode and online flag of the last match.
  std::function<std::pair<rules::EMode, bool>()> currentMode;
  std::function<void(const std::string&)> sendFtueEvent;
};

shell::UI_DominoesHomeScreen& BuildHome(engine::Node& canvas, HomeParts parts);

// The bottom navigation's root, on top of the screens built before it.
// `collections` is the collections screen's state, none until it is built.
void BuildHomeNavigation(engine::Node& canvas, Services& services, widgets::Kit& kit,
                         foundation::UIStateBase* collections);

}  // namespace app
