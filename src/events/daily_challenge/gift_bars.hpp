// The arithmetic of the daily challenge's monthly gifts: the month's most cups split into four
// goals by three remote percentages (the fourth goal takes the rest), and how far the month's cups
// fill each bar.
#pragma once

#include <array>

namespace events {

struct GiftBars {
  static constexpr int kCount = 4;
  std::array<int, kCount> goals{};
  // Each bar's goal added to the goals before it, as its label reads.
  std::array<int, kCount> labels{};
  std::array<float, kCount> fills{};
  int completed = 0;
};

// `splits` must each be at least 0 and sum to at most 100; the controller sees to that.
GiftBars ComputeGiftBars(int daysInMonth, const std::array<int, 3>& splits, int totalCups);

}  // namespace events
