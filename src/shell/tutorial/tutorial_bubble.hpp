// The tutorial bubble's picture on the home screen: a cream speech card with the mascot at its side,
// in two containers that take turns, and the pointing hand; both hidden until an event shows them.
#pragma once

#include "engine/core/random.hpp"
#include "shell/tutorial/tutorial_helper.hpp"
#include "widgets/kit.hpp"

namespace shell {

NMTutorialHelper& BuildTutorialHelper(widgets::Kit& kit, engine::Node& parent, engine::Random& random,
                                      foundation::TutorialHelperEvents& events);

}  // namespace shell
