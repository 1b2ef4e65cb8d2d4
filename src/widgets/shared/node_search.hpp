// Finding a node below another by its name, for the few places that take a node built elsewhere
// and need one part of it.
#pragma once

#include <string_view>

#include "engine/scene/node.hpp"

namespace widgets {

// The first descendant named exactly `name`, searched depth first with each child before its own
// children (so a grandchild under the first child comes before the second child), or none.
engine::Node* GetChildByNameRecursive(const engine::Node& node, std::string_view name);

}  // namespace widgets
