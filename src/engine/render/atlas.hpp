// The art's atlas pages at run time. The build bakes them beside the programs, in assets/art/, and
// its generated header names every picture by page and place, so the pages must be the first of the
// texture store, in order.
#pragma once

#include <string>

#include "engine/render/texture_store.hpp"

namespace engine {

// The assets folder beside the running program, ending in a slash.
std::string AssetFolder();

// Loads page_0.png, page_1.png, ... of `folder` into the store and returns how many there were, or
// -1, with the reason logged, if the store already holds pages or a page cannot be used.
int LoadAtlas(TextureStore& store, const std::string& folder);

}  // namespace engine
