// The game's sounds, each a recipe that renders a raw buffer; Finish gives every one the same
// treatment before it is written.
#pragma once

#include <string>
#include <vector>

#include "dsp.hpp"

namespace synth {

struct Recipe {
  std::string name;  // the file is `<name>.wav`
  bool loop = false;
  Buffer (*render)() = nullptr;
};

std::vector<Recipe> TableRecipes();
std::vector<Recipe> InterfaceRecipes();
std::vector<Recipe> RewardRecipes();
std::vector<Recipe> MusicRecipes();
std::vector<Recipe> AllRecipes();

// Removes rumble below hearing, fades a one-shot's edges and sets the peak a little under full scale.
void Finish(Buffer& buffer, bool loop);

}  // namespace synth
