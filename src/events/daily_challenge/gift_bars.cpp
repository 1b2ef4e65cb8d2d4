/*
 * Splits a month's cups into four consecutive goals and fills them in order.
 */
#include "events/daily_challenge/gift_bars.hpp"

#include <algorithm>

namespace events {

GiftBars ComputeGiftBars(int daysInMonth, const std::array<int, 3>& splits, int totalCups) {
  GiftBars bars;
  const int most = daysInMonth * 3;
  int rest = most;
  for (size_t k = 0; k < splits.size(); ++k) {
    // Rounds down, and the last goal absorbs the loss: 31 days give 93 cups, and 20, 30 and 30
    // percent make 18, 27, 27 and 21.
    bars.goals[k] = splits[k] * most / 100;
    rest -= bars.goals[k];
  }
  bars.goals[3] = rest;
  int before = 0;
  for (size_t k = 0; k < bars.goals.size(); ++k) {
    const int goal = bars.goals[k];
    const int over = totalCups - before;
    // A goal of 0 completes as soon as the bars before it are full.
    if (over < goal) {
      bars.fills[k] = goal > 0 ? std::clamp(static_cast<float>(over) / static_cast<float>(goal), 0.0f, 1.0f) : 0.0f;
    } else {
      bars.fills[k] = 1;
      ++bars.completed;
    }
    bars.labels[k] = goal + before;
    before += goal;
  }
  return bars;
}

}  // namespace events
