// The daily challenge's one controller: the selected day and the step to play on it, the rewards and
// the cost worked out from the remote values, and the progress store behind them. Remote values
// that make no sense (no gift boxes, a negative multiplier, splits over 100 %) are logged and give
// way to their defaults, so nothing is ever spent or granted on them.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "events/daily_challenge/daily_challenge_variables.hpp"
#include "events/daily_challenge/gift_bars.hpp"
#include "events/daily_challenge/month_calendar.hpp"

namespace events {

using DayProgress = std::array<int, 3>;

int Cups(const DayProgress& progress);
// The day cell's cup picture (0 bronze to 2 gold) for its cups; none for a day without one, which
// shows its number instead.
std::optional<int> CupPictureIndex(const DayProgress& progress);

class DailyChallenge_Controller {
 public:
  static constexpr int kSteps = 3;

  DailyChallenge_Controller(DailyChallengeVariables& variables, const platform::WallClock& clock);

  int REWARD_COINS_DailyChallenge() const;
  int COST_SC_Challenge() const;
  foundation::TL_Rewards REWARD_DailyChallengeBoxes() const;
  foundation::TL_Reward REWARD_DailyChallengeCompletion() const;
  std::array<int, 3> GiftSplits() const;
  int AdsMultiplier() const;
  // A gift's amount after the multiplying video.
  int MultipliedByAd(int amount) const;
  float CollectAppearDelay() const;
  // The opponent's AI level for a step (0 to 2) of a day.
  int AiLevelOfStep(int step) const;

  // The player's local date now.
  CalendarDay Today() const;
  // The first day of the oldest month the calendar shows; nothing before it is kept.
  CalendarDay OldestKept() const;

  void SetDailyChallengeDay(CalendarDay date);
  DayProgress GetDailyChallengeProgressForDate(CalendarDay date) const;
  DayProgress GetDailyChallengeProgressForSelectedDate() const {
    return GetDailyChallengeProgressForDate(SelectedChallenge);
  }
  void SetDailyChallengeProgressForDate(CalendarDay date, DayProgress progress);
  void SetDailyChallengeProgressForSelectedDate(DayProgress progress);
  void EnsureDailyChallengeProgressForSelectedDate();
  int GetGiftsForSelectedDate() const;
  void IncrementGiftsForSelectedDate();
  bool PurchasedChallenge(const std::string& key) const;

  // Records a day as bought; the cost has been paid by the caller in the same frame.
  void PurchaseChallenge(CalendarDay date);
  // A day that can be played now: today, or an earlier day bought, of the months the calendar
  // shows, with a step still to win.
  bool IsPlayable(CalendarDay date) const;
  // A day that can be bought: an earlier day of the months the calendar shows, not yet bought,
  // with a step still to win.
  bool ForSale(CalendarDay date) const;
  // The first step not yet won on the day, 3 when all are.
  int NextStep(CalendarDay date) const;
  // Marks a step won; answers the day's cups.
  int WinStep(CalendarDay date, int step);

  // Marks the completion reward of a complete day as collected, once: the reward to grant then,
  // or none when the day is not complete or its reward was collected before.
  std::optional<foundation::TL_Reward> TakeCompletionReward(CalendarDay date);
  // A complete day whose completion reward has not been collected.
  bool HasCompletionToCollect(CalendarDay date) const;
  // The earliest day the calendar can show whose completion reward waits to be collected, if any.
  std::optional<CalendarDay> CompletionToCollect() const;
  // The month's gift bars from its cups.
  GiftBars GiftBarsOfMonth(CalendarDay anyDayOfMonth) const;
  // The next gift box of the month that its cups have earned and that is still closed, if any;
  // none in a month before the oldest kept.
  std::optional<int> NextGiftToOpen(CalendarDay anyDayOfMonth) const;
  // The first day of the earliest month the calendar shows with a gift box to open, if any.
  std::optional<CalendarDay> MonthWithGiftToOpen() const;
  // Opens that box: counted as opened, and its reward to grant in the same frame.
  std::optional<foundation::TL_Reward> TakeGift(CalendarDay anyDayOfMonth, int index);

  int SelectedChallengeDifficulty = 0;
  foundation::SimpleEvent OnChallengeSelected;
  CalendarDay SelectedChallenge;

 private:
  void Save(DailyChallengeProgress progress);
  int CupsOfMonth(CalendarDay anyDayOfMonth) const;
  int KnobSource() const;
  int Product(const char* key, int64_t amount, double by) const;
  void Warn(const char* key, const std::string& why) const;

  DailyChallengeVariables& variables_;
  const platform::WallClock& clock_;
  mutable std::set<std::string> warned_;
};

// The day to select when the calendar opens or changes month: the latest day up to today that is
// not complete, searched back through the shown month.
CalendarDay SelectChallengeDay(MonthCalendar& calendar, const DailyChallenge_Controller& controller);

}  // namespace events
