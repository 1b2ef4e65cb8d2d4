// The profile's popups over every screen: the profile itself, opened from home, and the gallery
// that the photo picker shows.
#pragma once

#include "app/services.hpp"
#include "widgets/kit.hpp"

namespace app {

void BuildProfilePopups(widgets::Kit& kit, engine::Engine& engine, Services& services, engine::Node& canvas);

// Until home's top bar carries the profile's button: a portrait of the player at home's top left
// that opens the profile.
void AddHomeProfileButton(engine::Node& homeContent, Services& services);

}  // namespace app
