// dominoes_drive: runs the game with no window on a simulated clock, one command a line from a script
// or standard input, answering each with one line of JSON.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/game_app.hpp"
#include "app/options.hpp"
#include "driver/driver.hpp"
#include "engine/core/log.hpp"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::ParseOptions(argc, argv, {.acceptsScript = true}, error);
  if (!options) {
    std::fprintf(stderr, "dominoes_drive: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::HelpText(true).c_str(), stdout);
    return 0;
  }
  if (options->dataDir.empty()) {
    std::fprintf(stderr, "dominoes_drive: --data-dir is required\n");
    return 2;
  }
  std::ifstream scriptFile;
  if (!options->positional.empty()) {
    scriptFile.open(options->positional[0]);
    if (!scriptFile) {
      std::fprintf(stderr, "dominoes_drive: cannot read %s\n", options->positional[0].c_str());
      return 2;
    }
  }
  std::istream& script = options->positional.empty() ? std::cin : scriptFile;

  // The same script gives the same run: with no seed given, the seed is 1.
  if (!options->seed) options->seed = 1;
  glm::ivec2 size = options->size.value_or(glm::ivec2(1080, 1920));
  app::GameApp game(*options, size, app::Surface::Offscreen);
  if (!game.Ready()) {
    std::fprintf(stderr, "dominoes_drive: %s\n", game.StartError().c_str());
    return 1;
  }
  driver::Driver drive(game, *options->seed);
  bool failed = false;
  for (std::string line; std::getline(script, line);) {
    auto answer = drive.Run(line);
    if (!answer.value("ok", false)) failed = true;
    std::fputs((answer.dump() + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  return failed ? 1 : 0;
}
