// The debug screen's experience cheats. A gain that changes the level closes every popup and shows
// the level-up popup; one that does not shows nothing.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/ui/ui_state.hpp"
#include "profile/exp_handler.hpp"

namespace debug {

// The whole of `text` as an integer, or none, with an error logged, when it is not one or does not
// fit an int.
std::optional<int> ParseInteger(std::string_view text);

class ExperienceCheats {
 public:
  static constexpr std::string_view kSource = "debug";

  ExperienceCheats(profile::ExpHandler& exp, foundation::UISystem& ui) : exp_(exp), ui_(ui) {}

  // Adds the typed experience; text that is no integer, or a gain that would take the total below
  // zero or past what it can hold, changes nothing.
  void AddExpFromText(std::string_view text);
  // Adds exactly what the current level still lacks, so that the player lands on the next level,
  // also before the level was first computed and past the end of the experience table.
  void InstantLevelUp();

 private:
  void Gain(int exp);

  profile::ExpHandler& exp_;
  foundation::UISystem& ui_;
};

}  // namespace debug
