/*
 * Turns the challenge's remote values and its stored progress into answers: which day can be
 * played or bought, and which rewards are due. Gift boxes, splits and AI levels that fail their
 * check are logged and replaced by their default, then by a constant here. A change to the
 * progress edits a copy of the stored record and passes it to Save, which drops old months before
 * storing. Steps won count as cups, a month's cups fill its gift bars, and the bars decide which
 * box can be opened. The Take methods mark a reward as taken and return it, so crediting it is
 * left to the caller.
 */
#include "events/daily_challenge/daily_challenge_controller.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

#include "engine/core/log.hpp"
#include "profile/reward_names.hpp"

namespace events {
namespace {

// What stands when a remote value and its own default are both unusable.
constexpr std::array<int, 3> kSplits = {20, 30, 30};
constexpr std::array<int, 3> kAiLevels = {1, 3, 5};
constexpr int kAdsMultiplier = 2;

// A reward the profile can credit: coins or a stock, in a positive amount.
bool Grantable(const foundation::TL_Reward& reward) {
  auto flight = profile::FlightOf(reward.id);
  return flight && *flight != profile::RewardFlight::Exp && reward.amount >= 1;
}

// One bad entry rejects the whole list, even one past the fourth. The minimum of four is what lets
// TakeGift index the boxes by gift bar.
bool UsableBoxes(const foundation::TL_Rewards& boxes) {
  return boxes.rewards.size() >= static_cast<size_t>(GiftBars::kCount) && std::ranges::all_of(boxes.rewards, Grantable);
}

// A sum below 100 is fine, since the fourth bar takes what is left: 20, 30 and 30 leave it about
// 20 percent.
bool UsableSplits(const std::vector<int>& splits) {
  return splits.size() == 3 && std::ranges::all_of(splits, [](int split) { return split >= 0; }) &&
         std::accumulate(splits.begin(), splits.end(), 0) <= 100;
}

bool UsableAiLevels(const std::vector<int>& levels) {
  return levels.size() == 3 && std::ranges::all_of(levels, [](int level) { return level >= 1; });
}

// Drops the days and months before `oldest`, which the calendar can no longer show.
void Prune(DailyChallengeProgress& progress, CalendarDay oldest) {
  // Keys are zero-padded with the year first, so comparing them as text compares them as dates.
  // With an oldest day of 2026-10-01, "2026-09-30" and the month "2026-09" go, while "2026-10-01"
  // and "2026-10" stay.
  std::erase_if(progress.days, [&](const auto& entry) { return entry.first < oldest.Key(); });
  std::erase_if(progress.giftsOpened, [&](const auto& entry) { return entry.first < oldest.MonthKey(); });
}

// A product of remote values, held to what an amount can be.
int64_t HeldToInt(double value) {
  // The clamp must come before the cast, because converting a double beyond the range of int64_t
  // is undefined. 3,000,000,000 becomes 2,147,483,647, a negative product becomes 0, and a
  // fraction is cut off.
  return static_cast<int64_t>(std::clamp(value, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

// A product too large for an amount is held to the largest one, and said once.
int DailyChallenge_Controller::Product(const char* key, int64_t amount, double by) const {
  const double product = static_cast<double>(amount) * by;
  const int64_t held = HeldToInt(product);
  if (static_cast<double>(held) < product) Warn(key, "a product too large for an amount");
  return static_cast<int>(held);
}

// Once a key, so that a screen redrawn from a bad value does not repeat it.
void DailyChallenge_Controller::Warn(const char* key, const std::string& why) const {
  // The set holds keys without their reasons, so a second, different problem with the same key is
  // not logged either. It is mutable because the const getters warn.
  if (!warned_.insert(key).second) return;
  engine::log::Warning("DailyChallenge", "Remote value of {} was not used: {}", key, why);
}

// Counts steps equal to exactly 1, so a raw stored record with some other number in it gives the
// same cups as one read through GetDailyChallengeProgressForDate.
int Cups(const DayProgress& progress) {
  return static_cast<int>(std::ranges::count_if(progress, [](int step) { return step == 1; }));
}

std::optional<int> CupPictureIndex(const DayProgress& progress) {
  const int cups = Cups(progress);
  if (cups <= 0) return std::nullopt;
  return cups - 1;
}

// Both arguments are kept by reference and must outlive the controller. The first selection is
// written straight to the field, so OnChallengeSelected is not raised for it.
DailyChallenge_Controller::DailyChallenge_Controller(DailyChallengeVariables& variables,
                                                     const platform::WallClock& clock)
    : variables_(variables), clock_(clock) {
  SelectedChallenge = Today();
}

// A multiplier of 0 is accepted and brings the rewards down to 0. When the remote value is
// negative, the replacement is at least 1, so a bad value cannot wipe the rewards out.
int DailyChallenge_Controller::KnobSource() const {
  const int knob = variables_.knobSource.Value();
  if (knob >= 0) return knob;
  Warn("knob_sc_source", "negative");
  return std::max(variables_.knobSource.DefaultValue(), 1);
}

int DailyChallenge_Controller::REWARD_COINS_DailyChallenge() const {
  int coins = variables_.rewardCoins.Value();
  if (coins < 0) {
    Warn("reward_daily_challenge_coins", "negative");
    coins = std::max(variables_.rewardCoins.DefaultValue(), 0);
  }
  return Product("reward_daily_challenge_coins", coins, KnobSource());
}

int DailyChallenge_Controller::COST_SC_Challenge() const {
  int cost = variables_.cost.Value();
  float knob = variables_.knobSink.Value();
  // The two values stand or fall together: a negative multiplier also discards a valid cost, so a
  // remote number is not mixed with a default one.
  if (cost < 0 || knob < 0) {
    Warn("cost_challenge", "a negative cost or cost multiplier");
    cost = std::max(variables_.cost.DefaultValue(), 0);
    knob = std::max(variables_.knobSink.DefaultValue(), 0.0f);
  }
  // The product is taken in single precision, as the cost has always been worked out.
  return Product("cost_challenge", 1, static_cast<double>(knob * static_cast<float>(cost)));
}

foundation::TL_Rewards DailyChallenge_Controller::REWARD_DailyChallengeBoxes() const {
  auto boxes = variables_.giftBoxes.Value();
  if (!UsableBoxes(boxes)) {
    Warn("rewards_daily_challenge", "fewer than four gift boxes, or one that cannot be granted");
    boxes = variables_.giftBoxes.DefaultValue();
    // The default is checked as well, so the list returned has at least four entries whatever the
    // configuration holds.
    if (!UsableBoxes(boxes)) boxes.rewards.assign(GiftBars::kCount, {.id = "coins", .amount = 100});
  }
  const int knob = KnobSource();
  // The multiplier is applied after the check, so amounts brought to 0 by a multiplier of 0 do not
  // trigger the fallback.
  for (auto& box : boxes.rewards) box.amount = Product("rewards_daily_challenge", box.amount, knob);
  return boxes;
}

foundation::TL_Reward DailyChallenge_Controller::REWARD_DailyChallengeCompletion() const {
  auto reward = variables_.completionReward.Value();
  if (!Grantable(reward)) {
    Warn("reward_daily_challenge_completion", "a reward that cannot be granted");
    reward = Grantable(variables_.completionReward.DefaultValue()) ? variables_.completionReward.DefaultValue()
                                                                   : foundation::TL_Reward{"coins", 50};
  }
  reward.amount = Product("reward_daily_challenge_completion", reward.amount, KnobSource());
  return reward;
}

std::array<int, 3> DailyChallenge_Controller::GiftSplits() const {
  auto splits = variables_.giftSplits.Value();
  // This check upholds what ComputeGiftBars requires of its splits, and the exact size of three
  // makes the indexing below valid.
  if (!UsableSplits(splits)) {
    Warn("daily_challenge_gift_splits", "not three shares of at least 0 summing to at most 100");
    splits = variables_.giftSplits.DefaultValue();
    if (!UsableSplits(splits)) return kSplits;
  }
  return {splits[0], splits[1], splits[2]};
}

// At least 1, so watching the video cannot shrink a gift. With a multiplier of 2, MultipliedByAd
// turns 100 into 200.
int DailyChallenge_Controller::AdsMultiplier() const {
  const int multiplier = variables_.adsMultiplier.Value();
  if (multiplier >= 1) return multiplier;
  Warn("daily_challenge_ads_multiplier", "below 1");
  return variables_.adsMultiplier.DefaultValue() >= 1 ? variables_.adsMultiplier.DefaultValue() : kAdsMultiplier;
}

int DailyChallenge_Controller::MultipliedByAd(int amount) const {
  return Product("daily_challenge_ads_multiplier", amount, AdsMultiplier());
}

// A negative delay is read as 0 without a warning, unlike the other values.
float DailyChallenge_Controller::CollectAppearDelay() const {
  return std::max(variables_.collectAppearDelay.Value(), 0.0f);
}

int DailyChallenge_Controller::AiLevelOfStep(int step) const {
  auto levels = variables_.aiLevels.Value();
  if (!UsableAiLevels(levels)) {
    Warn("daily_challenge_ai_levels", "not three levels of at least 1");
    levels = variables_.aiLevels.DefaultValue();
    if (!UsableAiLevels(levels)) levels.assign(kAiLevels.begin(), kAiLevels.end());
  }
  // The clamp keeps the index valid for the 3 that NextStep answers on a complete day, which reads
  // the third level.
  return levels[static_cast<size_t>(std::clamp(step, 0, kSteps - 1))];
}

// Read from the clock at each call, so the answer changes at local midnight while
// SelectedChallenge stays as it was.
CalendarDay DailyChallenge_Controller::Today() const { return CalendarDay::Of(clock_.Local()); }

CalendarDay DailyChallenge_Controller::OldestKept() const {
  const CalendarDay today = Today();
  // Starting from the first of the month avoids the clamping of short months. On 2027-01-04 the
  // result is 2026-10-01.
  return AddMonths({today.year, today.month, 1}, -MonthCalendar::kMonthsBack);
}

void DailyChallenge_Controller::SetDailyChallengeDay(CalendarDay date) {
  // The field is set before the event is raised, so a listener that reads SelectedChallenge sees
  // the new day. Choosing the same day again raises the event too.
  SelectedChallenge = date;
  OnChallengeSelected.Invoke();
}

DayProgress DailyChallenge_Controller::GetDailyChallengeProgressForDate(CalendarDay date) const {
  const auto& days = variables_.progress.Value().days;
  auto found = days.find(date.Key());
  if (found == days.end()) return {};
  DayProgress progress = found->second.progress;
  // Whatever is not 1 reads as 0, because NextStep looks for a 0 to find an open step: a stored
  // {1, 2, 0} reads as {1, 0, 0}.
  for (int& step : progress) step = step == 1 ? 1 : 0;
  return progress;
}

// Every write goes through here: the oldest month the calendar shows bounds what is kept.
void DailyChallenge_Controller::Save(DailyChallengeProgress progress) {
  Prune(progress, OldestKept());
  variables_.progress.SetValue(std::move(progress));
}

void DailyChallenge_Controller::SetDailyChallengeProgressForDate(CalendarDay date, DayProgress progress) {
  auto stored = variables_.progress.Value();
  // Indexing the map creates the day's record when there is none. Assigning just the steps keeps
  // the bought and collected flags of an existing one.
  stored.days[date.Key()].progress = progress;
  Save(std::move(stored));
}

void DailyChallenge_Controller::SetDailyChallengeProgressForSelectedDate(DayProgress progress) {
  SetDailyChallengeProgressForDate(SelectedChallenge, progress);
}

void DailyChallenge_Controller::EnsureDailyChallengeProgressForSelectedDate() {
  // Without this test, a day already started would have its won steps reset to zeros.
  if (variables_.progress.Value().days.contains(SelectedChallenge.Key())) return;
  SetDailyChallengeProgressForSelectedDate({});
}

int DailyChallenge_Controller::GetGiftsForSelectedDate() const {
  const auto& opened = variables_.progress.Value().giftsOpened;
  auto found = opened.find(SelectedChallenge.MonthKey());
  return found == opened.end() ? 0 : found->second;
}

void DailyChallenge_Controller::IncrementGiftsForSelectedDate() {
  auto stored = variables_.progress.Value();
  // A month without an entry starts at 0, so the first call stores 1. Whether a box has been
  // earned is not checked here; TakeGift does that.
  ++stored.giftsOpened[SelectedChallenge.MonthKey()];
  Save(std::move(stored));
}

bool DailyChallenge_Controller::PurchasedChallenge(const std::string& key) const {
  const auto& days = variables_.progress.Value().days;
  // Looked up with find, so asking about a day does not add a record for it.
  auto found = days.find(key);
  return found != days.end() && found->second.bought;
}

// Does not test whether the day is for sale, so ForSale has to be asked before the cost is taken.
void DailyChallenge_Controller::PurchaseChallenge(CalendarDay date) {
  auto stored = variables_.progress.Value();
  stored.days[date.Key()].bought = true;
  Save(std::move(stored));
}

bool DailyChallenge_Controller::IsPlayable(CalendarDay date) const {
  const CalendarDay today = Today();
  if (date > today || date < OldestKept() || NextStep(date) >= kSteps) return false;
  return date == today || PurchasedChallenge(date.Key());
}

// A bought day is kept only from its month on, so a day before it would take the cost for nothing.
bool DailyChallenge_Controller::ForSale(CalendarDay date) const {
  return date < Today() && date >= OldestKept() && NextStep(date) < kSteps && !PurchasedChallenge(date.Key());
}

int DailyChallenge_Controller::NextStep(CalendarDay date) const {
  const DayProgress progress = GetDailyChallengeProgressForDate(date);
  // The search stops at the first gap, so {1, 0, 1} gives 1. With no 0 left it stops at the end,
  // which gives 3, the value the callers compare with kSteps.
  auto open = std::ranges::find(progress, 0);
  return static_cast<int>(open - progress.begin());
}

int DailyChallenge_Controller::WinStep(CalendarDay date, int step) {
  DayProgress progress = GetDailyChallengeProgressForDate(date);
  // A step out of range is pulled to the nearest valid one. Winning a step again leaves the cups
  // unchanged.
  progress[static_cast<size_t>(std::clamp(step, 0, kSteps - 1))] = 1;
  SetDailyChallengeProgressForDate(date, progress);
  return Cups(progress);
}

bool DailyChallenge_Controller::HasCompletionToCollect(CalendarDay date) const {
  const auto& days = variables_.progress.Value().days;
  auto found = days.find(date.Key());
  return found != days.end() && !found->second.completionCollected && Cups(found->second.progress) >= kSteps;
}

std::optional<foundation::TL_Reward> DailyChallenge_Controller::TakeCompletionReward(CalendarDay date) {
  // The flag is saved before the reward is returned, so a second call for the same day fails this
  // check and gives none.
  if (!HasCompletionToCollect(date)) return std::nullopt;
  auto stored = variables_.progress.Value();
  stored.days[date.Key()].completionCollected = true;
  Save(std::move(stored));
  return foundation::TL_Reward{REWARD_DailyChallengeCompletion().id, REWARD_COINS_DailyChallenge()};
}

std::optional<CalendarDay> DailyChallenge_Controller::CompletionToCollect() const {
  const CalendarDay today = Today();
  const CalendarDay oldest = OldestKept();
  // The map is ordered by key, which is date order, so the first match is the earliest day.
  for (const auto& [key, record] : variables_.progress.Value().days) {
    CalendarDay day;
    if (std::sscanf(key.c_str(), "%d-%d-%d", &day.year, &day.month, &day.day) != 3) continue;
    // sscanf also accepts forms such as "2027-1-4" or trailing text. Rebuilding the key and
    // comparing it skips these, since lookups by day would not find such a record.
    if (day < oldest || day > today || day.Key() != key) continue;
    if (HasCompletionToCollect(day)) return day;
  }
  return std::nullopt;
}

int DailyChallenge_Controller::CupsOfMonth(CalendarDay anyDayOfMonth) const {
  int total = 0;
  for (int day = 1; day <= DaysInMonth(anyDayOfMonth.year, anyDayOfMonth.month); ++day) {
    // Days without a record add 0, so the total runs from 0 to three times the days in the month.
    total += Cups(GetDailyChallengeProgressForDate({anyDayOfMonth.year, anyDayOfMonth.month, day}));
  }
  return total;
}

GiftBars DailyChallenge_Controller::GiftBarsOfMonth(CalendarDay anyDayOfMonth) const {
  return ComputeGiftBars(DaysInMonth(anyDayOfMonth.year, anyDayOfMonth.month), GiftSplits(),
                         CupsOfMonth(anyDayOfMonth));
}

// A month no longer kept has no box to open: its boxes opened are not kept either, so a bar of no
// share would give its box again at every opening.
std::optional<int> DailyChallenge_Controller::NextGiftToOpen(CalendarDay anyDayOfMonth) const {
  if (CalendarDay{anyDayOfMonth.year, anyDayOfMonth.month, 1} < OldestKept()) return std::nullopt;
  const auto& opened = variables_.progress.Value().giftsOpened;
  auto found = opened.find(anyDayOfMonth.MonthKey());
  // Boxes open in order, so the number opened is also the index of the next one. With two bars
  // completed and one box opened the answer is 1; with two opened there is none.
  const int next = found == opened.end() ? 0 : found->second;
  if (next >= GiftBarsOfMonth(anyDayOfMonth).completed) return std::nullopt;
  return next;
}

std::optional<CalendarDay> DailyChallenge_Controller::MonthWithGiftToOpen() const {
  for (CalendarDay month = OldestKept(); month <= Today(); month = AddMonths(month, 1)) {
    // Tests whether there is an answer, not its value, so box 0 counts. On 2027-01-04 the loop
    // looks at October, November, December and January.
    if (NextGiftToOpen(month)) return month;
  }
  return std::nullopt;
}

std::optional<foundation::TL_Reward> DailyChallenge_Controller::TakeGift(CalendarDay anyDayOfMonth, int index) {
  // An empty answer differs from any index, so this one test refuses an unearned box, one already
  // opened and one out of turn. What passes is below four, within the checked list.
  if (NextGiftToOpen(anyDayOfMonth) != index) return std::nullopt;
  const auto boxes = REWARD_DailyChallengeBoxes();
  auto stored = variables_.progress.Value();
  ++stored.giftsOpened[anyDayOfMonth.MonthKey()];
  Save(std::move(stored));
  return boxes.rewards[static_cast<size_t>(index)];
}

CalendarDay SelectChallengeDay(MonthCalendar& calendar, const DailyChallenge_Controller& controller) {
  int candidate = calendar.daysInMonth;
  int steps = 0;
  while (true) {
    ++steps;
    // Ends the search at the first day without looking at its cups: in a 31-day month, days 31
    // down to 2 are tested and the 31st pass returns day 1.
    if (steps == calendar.daysInMonth) return calendar.DayOfShownMonth(1);
    if (candidate == 0) {
      calendar.AddOffset(-1);
      if (calendar.offsetMonths < -MonthCalendar::kMonthsBack) {
        calendar.ResetOffset();
        return calendar.DayOfShownMonth(calendar.today.day);
      }
      candidate = calendar.daysInMonth;
    }
    const CalendarDay day = calendar.DayOfShownMonth(candidate);
    // Days after the calendar's own today are passed over. On the 10th, 31 to 11 are skipped and
    // the 10th is chosen unless it has three cups.
    if (day <= calendar.today && Cups(controller.GetDailyChallengeProgressForDate(day)) != 3) return day;
    --candidate;
  }
}

}  // namespace events
