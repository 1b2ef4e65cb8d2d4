// The three games the table can be played by.
#pragma once

#include <cstdint>
#include <string_view>

namespace rules {

enum class EMode : int32_t { Draw = 0, Block = 1, AllFives = 2 };

constexpr std::string_view Name(EMode mode) {
  switch (mode) {
    case EMode::Draw:
      return "Draw";
    case EMode::Block:
      return "Block";
    case EMode::AllFives:
      return "AllFives";
  }
  return "Draw";
}

}  // namespace rules
