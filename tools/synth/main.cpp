// The sound synthesiser: renders every sound of the game into a folder of WAV files, or checks such
// a folder.
//
//   dominoes_synth --out DIR      writes DIR/<name>.wav for every recipe
//   dominoes_synth --check DIR    fails when a file is missing, clipped, silent or clicks
//   dominoes_synth --names FILE   writes a header with a constant for the name of every sound
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "check.hpp"
#include "recipes.hpp"
#include "wav.hpp"

namespace {

int Render(const std::filesystem::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  std::filesystem::create_directories(folder);
  const auto recipes = synth::AllRecipes();
  for (const auto& recipe : recipes) {
    synth::Buffer buffer = recipe.render();
    synth::Finish(buffer, recipe.loop);
    const auto path = folder / (recipe.name + ".wav");
    if (!synth::WriteWav(path.string(), buffer)) {
      std::fprintf(stderr, "Cannot write %s\n", path.c_str());
      return 1;
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("Synthesised %zu sounds in %.2f s\n", recipes.size(), took.count());
  return 0;
}

int Check(const std::filesystem::path& folder) {
  int failures = 0;
  for (const auto& recipe : synth::AllRecipes()) {
    const auto path = folder / (recipe.name + ".wav");
    const auto samples = synth::ReadWav(path.string());
    const auto problems = samples ? synth::CheckSamples(*samples, recipe.loop)
                                  : std::vector<std::string>{"is missing or not 16-bit mono at 44.1 kHz"};
    for (const auto& problem : problems) std::fprintf(stderr, "%s %s\n", recipe.name.c_str(), problem.c_str());
    failures += problems.empty() ? 0 : 1;
  }
  std::printf("%d of %zu sounds have problems\n", failures, synth::AllRecipes().size());
  return failures == 0 ? 0 : 1;
}

std::string ConstantName(const std::string& name) {
  std::string constant = "k";
  bool upper = true;
  for (char c : name) {
    if (c == '_') {
      upper = true;
      continue;
    }
    constant += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return constant;
}

// Code names its sounds through these constants, so that a misspelt sound fails to compile.
int Names(const std::filesystem::path& file) {
  std::ostringstream text;
  text << "// The name of every sound in assets/sound/. Written by the sound synthesiser.\n#pragma once\n\n"
       << "#include <string_view>\n\nnamespace sounds {\n\n";
  for (const auto& recipe : synth::AllRecipes()) {
    text << "inline constexpr std::string_view " << ConstantName(recipe.name) << " = \"" << recipe.name << "\";\n";
  }
  text << "\n}  // namespace sounds\n";
  // An unchanged header keeps its time, so nothing that reads it is rebuilt.
  std::ifstream old(file);
  if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text.str()) return 0;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text.str();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode == "--out") return Render(argv[2]);
  if (mode == "--check") return Check(argv[2]);
  if (mode == "--names") return Names(argv[2]);
  std::fprintf(stderr, "usage: %s --out DIR | --check DIR | --names FILE\n", argv[0]);
  return 2;
}
