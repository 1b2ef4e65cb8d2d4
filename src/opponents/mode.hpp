// The three games a match can be: Draw and Block share their move rules, All Fives scores the
// open ends in multiples of five.
#pragma once

namespace opponents {

enum class EMode : int { Draw = 0, Block = 1, AllFives = 2 };

}  // namespace opponents
