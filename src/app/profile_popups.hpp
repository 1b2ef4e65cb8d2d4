// The profile's popups over every screen: the profile itself, opened from home, and the gallery
// that the photo picker shows.
#pragma once

#include "app/services.hpp"
#include "widgets/kit.hpp"

namespace app {

void BuildProfilePopups(widgets::Kit& kit, engine::Engine& engine, Services& services, engine::Node& canvas);

}  // namespace app
