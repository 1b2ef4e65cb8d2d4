#include "recipes.hpp"

namespace synth {
namespace {

constexpr double kRumble = 30;
constexpr float kPeakDb = -3;

}  // namespace

std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> all;
  for (auto part : {TableRecipes, InterfaceRecipes, RewardRecipes, MusicRecipes}) {
    for (auto& recipe : part()) all.push_back(std::move(recipe));
  }
  return all;
}

void Finish(Buffer& buffer, bool loop) {
  HighPass(buffer, kRumble, loop);
  // Edges fade so that a one-shot starts and stops without a click.
  if (!loop) FadeEdges(buffer, 0.002, 0.02);
  Normalise(buffer, kPeakDb);
}

}  // namespace synth
