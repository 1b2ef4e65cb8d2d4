// Generates the seeded deals from the difficulty tuning with a fixed seed, so the same tuning always
// gives the same levels, and shows per difficulty how hard the deals are. Fails when the deals do
// not get harder from one difficulty to the next.
//   levels [TUNING [OUTPUT]]
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/random.hpp"
#include "rules/levels.hpp"

namespace {

constexpr uint64_t kGeneratorSeed = 20250101;

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

void PrintSummary(const rules::DominoesLevelsData& data) {
  fmt::print(
      "difficulty  human pips  opponent pips  human doublets  opponent doublets  human starts  human top doublet\n");
  for (const auto& [difficulty, levels] : data.levelsData) {
    auto s = rules::DifficultySummary::Of(levels);
    fmt::print("{:>10}  {:>10.2f}  {:>13.2f}  {:>14.2f}  {:>17.2f}  {:>11.0f}%  {:>16.0f}%\n", difficulty, s.playerPips,
               s.opponentPips, s.playerDoublets, s.opponentDoublets, 100 * s.playerStarts,
               100 * s.playerHighestDoublet);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string tuningPath = argc > 1 ? argv[1] : DOMINOES_DATA_DIR "/level_tuning.json";
  std::string outputPath = argc > 2 ? argv[2] : DOMINOES_DATA_DIR "/levels.json";
  std::string text;
  if (!ReadText(tuningPath, text)) {
    std::cerr << "Cannot read " << tuningPath << "\n";
    return 1;
  }
  auto tuning = rules::DominoesDifficultyLevels::FromJson(text);
  if (!tuning) return 1;
  rules::DominoesLevelsData data;
  data.levelsDiffculty = *tuning;
  for (int d = rules::DominoesLevelsData::MIN_DIFFICULTY; d <= rules::DominoesLevelsData::MAX_DIFFICULTY; ++d) {
    if (!tuning->GetPlayerDifficultyLevelData(d) || !tuning->GetOpponentDifficultyLevelData(d)) {
      std::cerr << "The tuning has no difficulty " << d << " for both sides\n";
      return 1;
    }
  }
  engine::Random random{kGeneratorSeed};
  data.GenerateLevels(random);
  std::ofstream(outputPath, std::ios::binary) << data.ToJson();
  PrintSummary(data);
  fmt::print("gentlest starts: {}\n", fmt::join(data.GentlestSeeds(1, 6), " "));
  fmt::print("gentle second matches: {}\n", fmt::join(data.GentlestSeeds(2, 6), " "));
  if (auto problem = data.CheckGetsHarder(); !problem.empty()) {
    std::cerr << "The deals do not get harder: " << problem << "\n";
    return 1;
  }
  return 0;
}
