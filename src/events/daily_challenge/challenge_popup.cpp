/*
 * Runs the daily challenge screen: it picks and draws the days, starts a match, sells days, and
 * presents wins and rewards. Each opening goes through Opened, which refreshes the date and then
 * plays a win, offers an uncollected completion reward or looks for a gift box to open. A new
 * selection goes to the controller, whose event repaints the cells and the day's panel. Animations
 * are chains of delayed steps made with Later, and closing the screen cancels them. The members
 * gift_, giftDue_, winning_ and adPending_ record what is in progress, and the handlers test them
 * or Busy() before they act.
 */
#include "events/daily_challenge/challenge_popup.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/node_tweens.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/palette.hpp"

namespace events {
namespace {
namespace palette = widgets::palette;

constexpr float kCalendarPopSeconds = 0.25f;
constexpr float kBlockerAlpha = 0.66f;
constexpr float kBlockerSeconds = 0.33f;
// The win: the cup grows over the dimmed screen, the calendar comes back, and the cup flies into
// the day's cell.
constexpr float kCupGrowSeconds = 1;
constexpr float kCupGrownScale = 1.5f;
// Counted from the win's start, the side confetti comes at 1.5 seconds, the calendar at 3, the
// cup's flight at 4 and its landing at 4.77. ShowWin adds these constants up, so a longer one
// shifts what comes after it.
constexpr float kCupShown = 1.5f;
constexpr float kConfettiShown = 1.5f;
constexpr float kCalendarBackSeconds = 0.5f;
constexpr float kCalendarShown = 1;
constexpr float kCupFlightSeconds = 0.75f;
constexpr float kCupFlightScale = 0.2f;
// Slightly longer than the flight of 0.75 seconds, so the cup is hidden after it has arrived.
constexpr float kCupLanded = 0.77f;
// The gift: its panels grow, the picture comes to rest, and the buttons follow.
constexpr float kButtonsSeconds = 0.5f;
constexpr float kGiftPanelSeconds = 1;
constexpr float kGiftMoveSeconds = 1;
constexpr float kQuietCollectFade = 0.5f;
constexpr float kButtonsAway = 0.25f;
constexpr float kHideAfterCollect = 1;
constexpr float kGiftPanelAway = 0.33f;
constexpr float kMonthlyGiftDelay = 0.5f;
constexpr float kLidOpenSeconds = 1;
// Equal to the time the lid takes to open, so the gift comes out as the lid comes to rest.
constexpr float kPopAfterLid = 1;
// The day-complete trophy: it pops over the calendar, rises, and drops into the day's cell; sparks
// then fly from the cell to the day's cup.
constexpr float kCompleteStartDelay = 0.2f;
constexpr float kTrophyPopSeconds = 0.5f;
constexpr float kTrophyMoveSeconds = 0.4f;
constexpr float kTrophyMoveDelay = 0.3f;
constexpr float kTrophyDropSeconds = 0.5f;
constexpr float kSparksFlightSeconds = 0.6f;
constexpr float kBurstSeconds = 1;
// Today's cell pulses; the ribbon opens out at each opening.
constexpr float kTodayPulseScale = 1.5f;
constexpr float kTodayPulseSeconds = 1.5f;
constexpr float kRibbonStartWidth = 250;
constexpr float kRibbonSeconds = 0.5f;
// How often an open screen looks whether the day has changed.
constexpr float kDateCheckSeconds = 1;
// One world unit in canvas units.
constexpr float kCanvasPerWorld = 192;

// Stays on the days after today. For a day that can be selected, UpdateCell replaces it at once.
constexpr engine::Color kGreyText{0.5f, 0.5f, 0.5f, 0.5f};
constexpr engine::Color kDayText = engine::Color::Hex(0x605747);

void Show(engine::Node& node, bool shown) { node.SetActive(shown); }

// Works on labels that carry a LocalizedLabel and leaves others unchanged.
void SetKey(engine::Label& label, std::string key, std::optional<foundation::TextArgument> value = std::nullopt) {
  if (auto* localized = label.GetNode().Get<foundation::LocalizedLabel>()) localized->SetKey(std::move(key), value);
}
}  // namespace

ChallengePopup::ChallengePopup(foundation::UISystem& ui, foundation::UIStateBase& state,
                               foundation::UIStateBase& wonState, ChallengeLayout layout, Services services)
    : UIBehaviour(ui, {&state, &wonState}, foundation::FadeTransition(0.25f)),
      wonState_(wonState),
      layout_(std::move(layout)),
      services_(std::move(services)),
      calendar_(services_.controller.Today()),
      cellDays_(kCalendarCells, -1),
      cellIndex_(kCalendarCells, -1) {}

// Subscribes once for the popup's lifetime and keeps the subscriptions in clicks_. The handlers
// look up the current state when they run, so they need no renewal when the month changes.
void ChallengePopup::Awake() {
  UIBehaviour::Awake();
  clicks_ += layout_.close.clicked.Subscribe([this] { services_.homeState.Activate(); });
  clicks_ += layout_.previous.clicked.Subscribe([this] { AddCalendarOffset(-1); });
  clicks_ += layout_.next.clicked.Subscribe([this] { AddCalendarOffset(1); });
  clicks_ += layout_.thisMonth.clicked.Subscribe([this] { ResetCalendarOffset(); });
  clicks_ += layout_.play.control.clicked.Subscribe([this] { PlayClick(); });
  clicks_ += layout_.buyCoins.control.clicked.Subscribe([this] { PlayCoinsClick(); });
  clicks_ += layout_.buyVideo.control.clicked.Subscribe([this] { PlayVideoClick(); });
  clicks_ += layout_.multiply.control.clicked.Subscribe([this] { On3x(); });
  clicks_ += layout_.collectHigh.control.clicked.Subscribe([this] { CollectGift(); });
  clicks_ += layout_.collectLow.control.clicked.Subscribe([this] { CollectGift(); });
  for (int cell = 0; cell < kCalendarCells; ++cell) {
    clicks_ += layout_.cells[static_cast<size_t>(cell)].button.clicked.Subscribe([this, cell] {
      // Reads the day at the time of the tap, because the same cell stands for another day in each
      // month. It is -1 for an empty cell and for a day after today.
      if (cellDays_[static_cast<size_t>(cell)] > 0) SelectDay(cellDays_[static_cast<size_t>(cell)]);
    });
  }
  clicks_ += calendar_.onOffsetChanged.Subscribe([this] {
    if (active_) DrawTitles();
  });
  // The full width is taken here, before the first animation. AnimateRibbon narrows the ribbon, so
  // a width read later could be one from the middle of its movement.
  ribbonWidth_ = layout_.ribbonTitle.GetNode().Parent()->SizeDelta().x;
}

void ChallengePopup::UISystem_OnStateWillTransition(foundation::UIStateBase* oldState,
                                                    foundation::UIStateBase& newState) {
  // Set ahead of the base class's handling, because ActivateContent reads it. Both states show the
  // same content, and this flag alone tells a return from a won match from an ordinary opening.
  openingAfterWin_ = &newState == &wonState_;
  UIBehaviour::UISystem_OnStateWillTransition(oldState, newState);
}

void ChallengePopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  // Must precede Opened, since Later drops any step requested while the screen isn't active.
  active_ = true;
  Opened(openingAfterWin_);
}

void ChallengePopup::Opened(bool afterWin) {
  auto& controller = services_.controller;
  // Today is taken at each opening: a screen opened on a new day selects and plays the new day.
  const CalendarDay today = controller.Today();
  const bool newDay = today != calendar_.today;
  calendar_.today = today;
  // A new day goes back to the current month and clears set_, so that a day is chosen afresh
  // instead of keeping the earlier choice.
  if (newDay) {
    calendar_.offsetMonths = 0;
    set_ = false;
  }
  // Needed after a change of today or offsetMonths, since the calendar's other values depend on
  // both.
  calendar_.UpdateVariables();
  // The match's day stays shown, whatever month has begun during the match.
  if (afterWin && playing_) ShowMonthOf(playing_->day);
  // Clears what an earlier opening may have left. Dropping gift_ loses no reward: it is marked as
  // taken in Grant and not when it is shown, so an uncollected one is found again further down.
  adPending_ = false;
  winning_ = false;
  gift_.reset();
  giftDue_.reset();
  LayOutCalendar(layout_, services_.rightToLeft && services_.rightToLeft());
  for (auto* icon : layout_.icons) icon->Show();
  AnimateRibbon();
  Show(layout_.blocker.GetNode(), false);
  Show(layout_.bigCup.GetNode(), false);
  Show(layout_.giftPanel, false);
  Show(layout_.giftButtons, false);
  auto& calendar = layout_.calendar;
  calendar.SetLocalScale(0);
  Show(calendar, true);
  engine::tween::ScaleLocal(calendar, 1, kCalendarPopSeconds).SetEase(engine::Ease::OutBack);
  // ShowWin sets skipSelection_, so the next ordinary opening after a win leaves the selected day
  // alone unless the date has changed. The flag counts for one opening.
  if ((!skipSelection_ || newDay) && !afterWin) SetSelectedChallenge(true);
  skipSelection_ = false;
  adsReady_ = services_.rewardedAds.IsReady();
  // With a video ready the player gets the multiply button, the small collect and the video
  // purchase; without one, just the large collect.
  Show(layout_.collectLow.node, adsReady_);
  Show(layout_.multiply.node, adsReady_);
  Show(layout_.buyVideo.node, adsReady_);
  Show(layout_.collectHigh.node, !adsReady_);
  if (layout_.buyCoins.label) layout_.buyCoins.label->SetText(fmt::format("{}", controller.COST_SC_Challenge()));
  DisplayDays();
  DrawTitles();
  UpdateView();
  // Subscribed after the opening's own selection, which is why the days and the view are drawn
  // explicitly above. All cells are updated because both the old and the new selection change
  // their look.
  selected_ = controller.OnChallengeSelected.Subscribe([this] {
    for (int cell = 0; cell < kCalendarCells; ++cell) UpdateCell(cell);
    UpdateView();
  });
  WatchDate();
  if (afterWin && playing_) {
    // The win is recorded before ShowWin, which counts the day's cups, and the day is selected
    // first because ShowWin works on the selection. The days were drawn earlier, so the cell keeps
    // its old cups until the flying cup lands and InitCell redraws it.
    controller.WinStep(playing_->day, playing_->step);
    controller.SetDailyChallengeDay(playing_->day);
    playing_.reset();
    ShowWin();
    KeepSelectionShown();
    return;
  }
  playing_.reset();
  // A completion left uncollected when the game last closed is offered again, on whichever day
  // of the calendar it waits; a gift box left unopened opens again below.
  if (auto day = controller.CompletionToCollect()) {
    // The day's month has to be on show before CellPosition is asked, or the gift would have no
    // cell to come out of. Monthly boxes wait: HideGift looks for them once this reward is
    // collected.
    ShowDay(*day);
    ShowGift(CellPosition(*day),
             {.completion = true,
              .day = *day,
              .reward = {controller.REWARD_DailyChallengeCompletion().id, controller.REWARD_COINS_DailyChallenge()}});
    return;
  }
  CheckMonthlyGifts();
}

bool ChallengePopup::ShowMonthOf(CalendarDay day) {
  // Counts months across years. With today in February 2025, a day in December 2024 gives (2024 *
  // 12 + 12) - (2025 * 12 + 2) = -2.
  const int months = (day.year * 12 + day.month) - (calendar_.today.year * 12 + calendar_.today.month);
  // A month outside the kept range shows the nearest one that can be shown, and the result is then
  // false.
  calendar_.offsetMonths = std::clamp(months, -MonthCalendar::kMonthsBack, 0);
  calendar_.UpdateVariables();
  return calendar_.offsetMonths == months;
}

void ChallengePopup::ShowDay(CalendarDay day) {
  ShowMonthOf(day);
  // Fills the cells for the new month before the selection changes, because the selection's event
  // updates them through cellDays_.
  DisplayDays();
  DrawTitles();
  services_.controller.SetDailyChallengeDay(day);
}

// Unlike ShowDay, this keeps the current selection as long as it lies in the month now shown.
void ChallengePopup::ShowMonth(CalendarDay anyDayOfMonth) {
  ShowMonthOf(anyDayOfMonth);
  DisplayDays();
  DrawTitles();
  KeepSelectionShown();
  UpdateView();
}

// A selection left in a month the calendar no longer shows, once a month has begun, moves to a day
// of the shown month: a day before the oldest month kept can be neither played nor bought.
void ChallengePopup::KeepSelectionShown() {
  if (CellOf(services_.controller.SelectedChallenge) < 0) SetSelectedChallenge(false);
}

// While the screen stays open past midnight, the new day becomes today: its cell can be clicked,
// and a selection that was on the old today moves to the new one. Nothing moves under a gift or
// a win; the look waits until they are done.
void ChallengePopup::WatchDate() {
  // Each look schedules the next one. The chain ends with the screen, since closing cancels the
  // pending step and Later then accepts no more.
  Later(kDateCheckSeconds, [this] {
    if (services_.controller.Today() != calendar_.today && !Busy()) FollowToday();
    WatchDate();
  });
}

void ChallengePopup::FollowToday() {
  auto& controller = services_.controller;
  const CalendarDay oldToday = calendar_.today;
  // Taken before today changes, because offsetMonths counts from today. If June is shown at offset
  // 0 when July begins, the same June needs offset -1, which ShowMonth works out from this date.
  const CalendarDay shown = calendar_.firstDay;
  calendar_.today = controller.Today();
  // A player who was on the old today is taken along to the new one; any other selection stays if
  // its month can still be shown.
  if (controller.SelectedChallenge == oldToday) {
    ShowDay(calendar_.today);
    return;
  }
  ShowMonth(shown);
}

void ChallengePopup::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  // Cleared before the clean-up, so nothing that runs during it can queue another step through
  // Later.
  active_ = false;
  for (auto& step : steps_) step.Cancel();
  steps_.clear();
  selected_ = {};
  winning_ = false;
  giftDue_.reset();
  StopPulse();
  // Some effects may have been destroyed by their own steps already, in which case the handle
  // gives null.
  for (auto& effect : effects_) {
    if (auto* node = effect.Get()) node->Destroy();
  }
  effects_.clear();
  auto& tweens = engine::TweenSystem::Current();
  for (engine::Node* node : {&layout_.calendar, &layout_.bigCup.GetNode(), &layout_.giftPanel, &layout_.giftButtons,
                             &layout_.giftPicture.GetNode(), &layout_.blocker.GetNode(), &layout_.collectLow.node}) {
    tweens.Kill(*node, true);
  }
  for (auto& gift : layout_.gifts) tweens.Kill(gift.lid.GetNode(), true);
}

// Runs a step after a delay, provided the screen is open, and keeps its handle so that
// DeactivateContent can cancel it. A step may therefore use the popup directly, but it can't be
// relied on to run: state that must not stay set is also cleared on closing.
void ChallengePopup::Later(double seconds, std::function<void()> step) {
  if (!active_) return;
  // Finished handles are dropped here; otherwise the date check would add one each second for as
  // long as the screen is open.
  std::erase_if(steps_, [](const engine::RoutineHandle& handle) { return !handle.Active(); });
  steps_.push_back(engine::Routines::Current().After(*this, seconds, std::move(step)));
}

// Takes a number of cups, not an index: 3 or more is gold, 2 silver, and anything lower, zero
// included, bronze.
const engine::SpriteFrame& ChallengePopup::CupPicture(int cups) const {
  return cups >= 3 ? art::events::cup_gold : cups == 2 ? art::events::cup_silver : art::events::cup_bronze;
}

void ChallengePopup::DisplayDays() {
  PulseToday();
  const int first = calendar_.FirstDayIndex();
  for (int cell = 0; cell < kCalendarCells; ++cell) {
    // If the month's first day falls in cell 2, cell 2 gives day 1 and cell 32 day 31, while cells
    // 0, 1 and 33 onwards are empty. A month of 31 days starting in cell 6 reaches cell 36, so
    // five rows would not be enough.
    const int day = cell - first + 1;
    if (day < 1 || day > calendar_.daysInMonth) {
      DisableCell(cell);
    } else {
      InitCell(cell, day, services_.controller.GetDailyChallengeProgressForDate(calendar_.DayOfShownMonth(day)));
    }
  }
}

// Redraws one cell from the day's progress and refreshes the two tables behind it. Besides
// DisplayDays, the win sequence calls it for a single day so that its new cup appears at the right
// moment.
void ChallengePopup::InitCell(int cell, int day, const DayProgress& progress) {
  auto& view = layout_.cells[static_cast<size_t>(cell)];
  const int cups = Cups(progress);
  Show(view.node, true);
  Show(view.number.GetNode(), cups == 0);
  view.number.SetText(fmt::format("{}", day));
  Show(view.cup.GetNode(), cups > 0);
  if (auto picture = CupPictureIndex(progress)) view.cup.sprite = CupPicture(*picture + 1);
  // Stored as one less than the cups, so -1 means none; UpdateCell adds the one back.
  cellIndex_[static_cast<size_t>(cell)] = cups - 1;
  Show(view.stars, true);
  Show(view.background.GetNode(), true);
  for (int k = 0; k < 3; ++k) Show(view.filledStars[static_cast<size_t>(k)]->GetNode(), k < cups);
  // Only the current month can hold days after today, because the shown month can't lie beyond it.
  // Such a day gets -1, which makes both the tap handler and UpdateCell pass over it.
  const bool later = calendar_.ShowsCurrentMonth() && calendar_.DayOfShownMonth(day) > calendar_.today;
  cellDays_[static_cast<size_t>(cell)] = later ? -1 : day;
  view.button.SetEnabled(!later);
  view.number.SetColor(kGreyText);
  Show(view.selectMark.GetNode(), false);
  view.node.SetName(fmt::format("day_{}", day));
  // Comes last because it reads cellDays_ and cellIndex_ as set above, and it replaces the grey
  // number and the hidden mark where the day can be selected.
  UpdateCell(cell);
}

// Hides the parts but leaves the cell's node active, so InitCell can bring the cell back for
// another month. The -1 entries keep it out of selection and updates.
void ChallengePopup::DisableCell(int cell) {
  auto& view = layout_.cells[static_cast<size_t>(cell)];
  cellDays_[static_cast<size_t>(cell)] = -1;
  cellIndex_[static_cast<size_t>(cell)] = -1;
  view.button.SetEnabled(false);
  Show(view.number.GetNode(), false);
  Show(view.cup.GetNode(), false);
  Show(view.stars, false);
  Show(view.background.GetNode(), false);
  Show(view.selectMark.GetNode(), false);
  view.node.SetName(fmt::format("day_cell_{}", cell + 1));
}

void ChallengePopup::UpdateCell(int cell) {
  const int day = cellDays_[static_cast<size_t>(cell)];
  if (day < 1) return;
  auto& view = layout_.cells[static_cast<size_t>(cell)];
  auto& controller = services_.controller;
  const bool selected = calendar_.DayOfShownMonth(day) == controller.SelectedChallenge;
  // Drawing the selected cell also passes its number of cups to the controller, so the difficulty
  // follows each selection and each redraw of that cell.
  if (selected) controller.SelectedChallengeDifficulty = cellIndex_[static_cast<size_t>(cell)] + 1;
  view.number.SetColor(selected ? palette::kWhite : kDayText);
  Show(view.selectMark.GetNode(), selected);
}

// Gives the cell of a date, or -1 when its month isn't the shown one. With the first day in cell
// 2, the 15th is in cell 2 + 15 - 1 = 16.
int ChallengePopup::CellOf(CalendarDay day) const {
  if (day.year != calendar_.firstDay.year || day.month != calendar_.firstDay.month) return -1;
  const int cell = calendar_.FirstDayIndex() + day.day - 1;
  return cell >= 0 && cell < kCalendarCells ? cell : -1;
}

// Gives a world position, for effects that travel between different parents. A day whose month
// isn't shown gives the origin, so callers bring up the month first.
glm::vec3 ChallengePopup::CellPosition(CalendarDay day) const {
  const int cell = CellOf(day);
  return cell >= 0 ? layout_.cells[static_cast<size_t>(cell)].node.WorldPosition() : glm::vec3(0);
}

// Today's number or cup swells and settles for as long as its month is shown.
void ChallengePopup::PulseToday() {
  // Stops the pulse of the month shown before; without this, the cell that was today would go on
  // swelling under another date.
  StopPulse();
  if (!calendar_.ShowsCurrentMonth()) return;
  const int cell = CellOf(calendar_.today);
  if (cell < 0) return;
  auto& view = layout_.cells[static_cast<size_t>(cell)];
  // Both are animated although one of them is hidden, so the pulse carries on when today's first
  // cup takes the number's place.
  for (engine::Node* node : {&view.number.GetNode(), &view.cup.GetNode()}) {
    engine::tween::ScaleLocal(*node, kTodayPulseScale, kTodayPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .Loops(-1, engine::LoopType::Yoyo);
  }
}

void ChallengePopup::StopPulse() {
  auto& tweens = engine::TweenSystem::Current();
  for (auto& cell : layout_.cells) {
    for (engine::Node* node : {&cell.number.GetNode(), &cell.cup.GetNode()}) {
      tweens.Kill(*node);
      // A stopped tween leaves the node at whatever size it had reached, so the scale is put back
      // by hand.
      node->SetLocalScale(1);
    }
  }
}

// The title's ribbon opens out from narrow, and its text fades in.
void ChallengePopup::AnimateRibbon() {
  auto& title = layout_.ribbonTitle.GetNode();
  auto* ribbon = title.Parent();
  if (!ribbon) return;
  auto& tweens = engine::TweenSystem::Current();
  // Ends an animation still running from the last opening, so that two don't pull at the same
  // width and alpha.
  tweens.Kill(*ribbon);
  tweens.Kill(title);
  ribbon->SetSizeDelta({kRibbonStartWidth, ribbon->SizeDelta().y});
  title.SetGroupAlpha(0);
  engine::tween::SizeDelta(*ribbon, {ribbonWidth_, ribbon->SizeDelta().y}, kRibbonSeconds)
      .SetEase(engine::Ease::OutBack);
  engine::tween::GroupAlpha(title, 1, kRibbonSeconds).SetEase(engine::Ease::OutBack);
}

void ChallengePopup::SetSelectedChallenge(bool fromOpening) {
  // At an opening, a choice already made stands. The other callers pass false and get a new choice
  // for the shown month.
  if (set_ && fromOpening) return;
  const CalendarDay choice = SelectChallengeDay(calendar_, services_.controller);
  DisplayDays();
  services_.controller.SetDailyChallengeDay(choice);
  set_ = true;
}

void ChallengePopup::SelectDay(int day) {
  if (Busy()) return;
  services_.controller.SetDailyChallengeDay(calendar_.DayOfShownMonth(day));
}

void ChallengePopup::AddCalendarOffset(int offset) {
  // Busy() is tested first, so the month doesn't move during a reward or a win. MoveShownMonth
  // returns false when there is no month to move to, and then nothing is redrawn.
  if (Busy() || !calendar_.MoveShownMonth(offset)) return;
  DisplayDays();
  SetSelectedChallenge(false);
  CheckMonthlyGifts();
}

// The month title leads back to the current month, where the latest open day is selected.
void ChallengePopup::ResetCalendarOffset() {
  if (Busy() || calendar_.ShowsCurrentMonth()) return;
  calendar_.ResetOffset();
  DisplayDays();
  SetSelectedChallenge(false);
  CheckMonthlyGifts();
}

void ChallengePopup::DrawTitles() {
  SetKey(layout_.month, fmt::format("month_short_{}", calendar_.firstDay.month));
  layout_.year.SetText(fmt::format("{}", calendar_.firstDay.year));
  // An arrow is hidden where the calendar can't go further: next at the current month, previous at
  // the oldest one kept.
  Show(layout_.next.GetNode(), !calendar_.ShowsCurrentMonth());
  Show(layout_.previous.GetNode(), calendar_.offsetMonths > -MonthCalendar::kMonthsBack);
  Show(layout_.thisMonth.GetNode(), !calendar_.ShowsCurrentMonth());
}

void ChallengePopup::PlayClick() {
  auto& controller = services_.controller;
  const CalendarDay day = controller.SelectedChallenge;
  if (Busy() || !controller.IsPlayable(day) || !services_.play) return;
  // Remembered before the match starts, because the opening after a win reads the day and step
  // from here. Both are fixed now, so a date change during the match doesn't alter what is
  // credited.
  playing_ = Playing{day, controller.NextStep(day)};
  services_.play(day, playing_->step);
}

// The cost is taken and the day recorded as bought in the same frame; the day can then be played.
void ChallengePopup::PlayCoinsClick() {
  auto& controller = services_.controller;
  const CalendarDay day = controller.SelectedChallenge;
  if (Busy() || !controller.ForSale(day)) return;
  const int cost = controller.COST_SC_Challenge();
  // Too few coins leads to the shop, with nothing spent and the day still for sale.
  if (services_.coins.Value() < cost) {
    services_.shopState.Activate();
    return;
  }
  services_.coins.SetValue(services_.coins.Value() - cost);
  controller.PurchaseChallenge(day);
  services_.audio.PlayUnlockItem();
  UpdateView();
}

// A day bought with a video is played at once.
void ChallengePopup::PlayVideoClick() {
  auto& controller = services_.controller;
  const CalendarDay selected = controller.SelectedChallenge;
  if (Busy() || adPending_ || !controller.ForSale(selected)) return;
  adPending_ = true;
  // The video's callbacks may arrive after the popup is gone, so they hold a handle and test it
  // instead of keeping a plain pointer.
  engine::Handle<ChallengePopup> self(this);
  auto& dispatcher = services_.dispatcher;
  // Fixes the day the video is watched for; a selection that moves in the meantime doesn't change
  // which day is bought.
  const CalendarDay day = services_.controller.SelectedChallenge;
  auto done = [self] {
    if (auto* popup = self.Get()) popup->adPending_ = false;
  };
  std::string result;
  services_.rewardedAds.AttemptShow(
      kBuyPlacement, result,
      [self, &dispatcher, day] {
        dispatcher.RunOnMain([self, day] {
          auto* popup = self.Get();
          if (!popup) return;
          popup->adPending_ = false;
          popup->services_.controller.PurchaseChallenge(day);
          popup->UpdateView();
          // If another day has been selected by now, the purchase stands but no match starts.
          if (popup->services_.controller.SelectedChallenge == day) popup->PlayClick();
        });
      },
      [&dispatcher, done] { dispatcher.RunOnMain(done); }, done);
}

// Put off with a zero delay, so callers can finish changing the selection or the progress first.
// The step reads the state when it runs, so several requests in a row end in the same picture.
void ChallengePopup::UpdateView() {
  Later(0, [this] {
    auto& controller = services_.controller;
    const CalendarDay day = controller.SelectedChallenge;
    Show(layout_.play.node, controller.IsPlayable(day));
    Show(layout_.buyButtons, controller.ForSale(day));
    DrawSelectedDay();
    DrawGifts();
    CheckOpenedGifts();
  });
}

void ChallengePopup::DrawSelectedDay() {
  const DayProgress progress = services_.controller.GetDailyChallengeProgressForSelectedDate();
  const int cups = Cups(progress);
  // A day without cups borrows the bronze picture, and the reduced alpha below shows that it
  // hasn't been won.
  layout_.dayCup.sprite = CupPicture(std::max(cups, 1));
  layout_.dayCup.color = cups > 0 ? palette::kWhite : palette::kWhite.WithAlpha(0.45f);
  layout_.dayProgress.FillAmount(kProgressFills[static_cast<size_t>(cups)]);
  const int next = services_.controller.NextStep(services_.controller.SelectedChallenge);
  // The steps count from 0 and the text keys from 1: next = 1 shows daily_challenge_step_2, and 3
  // or more means the day is complete.
  SetKey(layout_.dayText, next >= 3 ? "daily_challenge_complete" : fmt::format("daily_challenge_step_{}", next + 1));
  for (int k = 0; k < 3; ++k) {
    auto& step = layout_.steps[static_cast<size_t>(k)];
    step.marker.sprite = CupPicture(k + 1);
    // Asks for each step's own entry, where 1 means won, and not for the total number of cups.
    step.marker.color = progress[static_cast<size_t>(k)] == 1 ? palette::kWhite : palette::kWhite.WithAlpha(0.4f);
    Show(step.check.GetNode(), progress[static_cast<size_t>(k)] == 1);
  }
}

void ChallengePopup::DrawGifts() {
  const auto bars = services_.controller.GiftBarsOfMonth(calendar_.firstDay);
  const auto boxes = services_.controller.REWARD_DailyChallengeBoxes().rewards;
  int total = 0;
  // Adds up the cups of the shown month's days; purchases and other months don't count.
  for (int day = 1; day <= calendar_.daysInMonth; ++day) {
    total += Cups(services_.controller.GetDailyChallengeProgressForDate(calendar_.DayOfShownMonth(day)));
  }
  layout_.totalCups.SetText(fmt::format("{}", total));
  for (size_t k = 0; k < layout_.gifts.size(); ++k) {
    auto& gift = layout_.gifts[k];
    gift.bar.FillAmount(bars.fills[k]);
    gift.goal.SetText(fmt::format("{}", bars.labels[k]));
    // The list of rewards may be shorter than the row of boxes; a box beyond its end keeps its
    // picture.
    if (k < boxes.size()) gift.icon.sprite = services_.profileHandler.GetRewardIcon(boxes[k].id);
  }
}

// The lids of the boxes opened this month stand open; the others are closed.
void ChallengePopup::CheckOpenedGifts() {
  auto& controller = services_.controller;
  const CalendarDay selected = controller.SelectedChallenge;
  // The controller counts opened gifts for the month of its selected day, so the selection is lent
  // to the shown month for one call and put back. Assigning the field instead of calling
  // SetDailyChallengeDay avoids a round of selection handling for a change nobody should see.
  controller.SelectedChallenge = calendar_.firstDay;
  const int opened = controller.GetGiftsForSelectedDate();
  controller.SelectedChallenge = selected;
  for (size_t k = 0; k < layout_.gifts.size(); ++k) {
    auto& gift = layout_.gifts[k];
    // Leaves out the box being presented and, below, the one whose lid is opening. Neither counts
    // as opened yet, so its lid would snap shut in the middle of the scene.
    if (gift_ && !gift_->completion && static_cast<size_t>(gift_->box) == k) continue;
    if (giftDue_ && static_cast<size_t>(giftDue_->box) == k) continue;
    auto& lid = gift.lid.GetNode();
    engine::TweenSystem::Current().Kill(lid);
    // Boxes open in order, so a count is enough: with 2 opened, boxes 0 and 1 stand open.
    const bool open = static_cast<int>(k) < opened;
    // The open pose is where the opening movement ends: a lid 150 wide goes from {0, 85} by {0.5 *
    // 150, 0.1 * 150} to {75, 100}. If the two differed, the lid would jump at the next redraw.
    lid.SetAnchoredPosition(open ? glm::vec2{75, 100} : glm::vec2{0, 85});
    lid.SetLocalEuler({0, 0, open ? -45.0f : 0.0f});
    Show(gift.icon.GetNode(), open);
  }
}

void ChallengePopup::ShowBlocker(float alpha) {
  auto& blocker = layout_.blocker;
  blocker.color = engine::Color::Black().WithAlpha(0);
  Show(blocker.GetNode(), true);
  engine::Handle<engine::Image> image(blocker);
  // The setter holds a handle to the image, so a step that comes after the image is destroyed does
  // nothing.
  engine::tween::Float(blocker.GetNode(), 0, alpha, kBlockerSeconds, [image](float value) {
    if (auto* b = image.Get()) b->color = engine::Color::Black().WithAlpha(value);
  });
}

void ChallengePopup::HideBlocker() {
  auto& blocker = layout_.blocker;
  engine::Handle<engine::Image> image(blocker);
  // Starts from the alpha reached so far, so hiding a blocker that is still fading in doesn't make
  // it flash.
  engine::tween::Float(blocker.GetNode(), blocker.color.a, 0, kBlockerSeconds, [image](float value) {
    if (auto* b = image.Get()) {
      b->color = engine::Color::Black().WithAlpha(value);
    }
  }).OnComplete([image] {
    // The node has to be switched off as well; a transparent blocker would go on catching the
    // taps.
    if (auto* b = image.Get()) b->GetNode().SetActive(false);
  });
}

void ChallengePopup::PlayConfetti(const std::vector<engine::ParticleSystem*>& systems) {
  if (!services_.random) return;
  for (auto* confetti : systems) confetti->Play(*services_.random);
}

// The win, for the selected day: the step's cup grows over the dimmed screen amid confetti, the
// calendar comes back, and the cup flies into the day's cell. A day now complete then plays its
// trophy and presents its completion reward; any other day opens the gift boxes it has earned.
void ChallengePopup::ShowWin() {
  skipSelection_ = true;
  // Stays set until the cup has landed or, for a completed day, until the trophy's scene is over.
  winning_ = true;
  OnWin.Invoke();
  auto& controller = services_.controller;
  // Kept by value for the steps below, so they go on with the won day even if the selection
  // changes meanwhile.
  const CalendarDay day = controller.SelectedChallenge;
  const int cups = Cups(controller.GetDailyChallengeProgressForDate(day));
  auto& cup = layout_.bigCup;
  cup.sprite = CupPicture(cups);
  PlayConfetti(layout_.confettiTop);
  ShowBlocker(kBlockerAlpha);
  Show(layout_.calendar, false);
  cup.GetNode().SetAnchoredPosition({0, 0});
  cup.GetNode().SetLocalScale(0);
  Show(cup.GetNode(), true);
  services_.audio.PlayCongratulations();
  engine::tween::ScaleLocal(cup.GetNode(), kCupGrownScale, kCupGrowSeconds).SetEase(engine::Ease::OutBack);
  Later(kCupShown, [this] {
    PlayConfetti(layout_.confettiSides);
    services_.audio.PlayFireworks();
  });
  Later(kCupShown + kConfettiShown, [this] {
    auto& calendar = layout_.calendar;
    calendar.SetLocalScale(0);
    Show(calendar, true);
    engine::tween::ScaleLocal(calendar, 1, kCalendarBackSeconds).SetEase(engine::Ease::OutBack);
  });
  Later(kCupShown + kConfettiShown + kCalendarShown, [this, day] {
    // Looked up when the step runs, as the shown month decides which cell the day has. Without a
    // cell the cup shrinks where it is.
    const int cell = CellOf(day);
    auto& node = layout_.bigCup.GetNode();
    if (cell >= 0) {
      const glm::vec3 target = layout_.cells[static_cast<size_t>(cell)].cup.GetNode().WorldPosition();
      engine::tween::MoveWorld(node, target, kCupFlightSeconds).SetEase(engine::Ease::OutBack);
    }
    engine::tween::ScaleLocal(node, kCupFlightScale, kCupFlightSeconds).SetEase(engine::Ease::Linear);
  });
  Later(kCupShown + kConfettiShown + kCalendarShown + kCupLanded, [this, day] {
    Show(layout_.bigCup.GetNode(), false);
    auto& controller = services_.controller;
    const int cell = CellOf(day);
    if (cell >= 0) InitCell(cell, day.day, controller.GetDailyChallengeProgressForDate(day));
    HideBlocker();
    services_.audio.PlayRewardEffect();
    UpdateView();
    // Without a completion reward the win ends here and the boxes are checked. With one, HideGift
    // makes that check after the reward has been collected, so the two scenes don't overlap.
    if (!controller.HasCompletionToCollect(day)) {
      winning_ = false;
      CheckMonthlyGifts();
      return;
    }
    PlayDayComplete(day, [this, day] {
      winning_ = false;
      auto& controller = services_.controller;
      const auto reward = controller.REWARD_DailyChallengeCompletion();
      ShowGift(CellPosition(day),
               {.completion = true, .day = day, .reward = {reward.id, controller.REWARD_COINS_DailyChallenge()}});
    });
  });
}

// A complete day's trophy pops up over the calendar, rises, and drops into the day's cell; sparks
// then fly from the cell to the day's cup, which bursts as it shows the gold.
void ChallengePopup::PlayDayComplete(CalendarDay day, std::function<void()> done) {
  auto& effects = layout_.effects;
  auto& trophy =
      widgets::Picture(effects, "complete_trophy", art::events::cup_gold, widgets::Place::Centre({0, 0}, {300, 334}));
  trophy.raycastTarget = false;
  auto& node = trophy.GetNode();
  // Registered so that closing the screen in mid-scene removes the trophy; the steps that would
  // have done so are cancelled then.
  effects_.emplace_back(node);
  node.SetWorldPosition(layout_.calendar.WorldPosition());
  node.SetLocalScale(0.5f);
  Show(node, false);
  // Positions here are in world units, so the rise of 300 canvas units is divided by 192, which
  // gives about 1.56.
  const glm::vec3 rise = layout_.calendar.WorldPosition() + glm::vec3(0, 300.0f / kCanvasPerWorld, 0);
  engine::Handle<engine::Node> handle(node);
  Later(kCompleteStartDelay, [this, handle] {
    auto* trophy = handle.Get();
    if (!trophy) return;
    Show(*trophy, true);
    services_.audio.PlayCongratulations();
    engine::tween::ScaleLocal(*trophy, 1.25f, kTrophyPopSeconds / 2).SetEase(engine::Ease::Linear).OnComplete([handle] {
      if (auto* t = handle.Get()) engine::tween::ScaleLocal(*t, 1, kTrophyPopSeconds / 2).SetEase(engine::Ease::Linear);
    });
  });
  Later(kCompleteStartDelay + kTrophyPopSeconds, [handle, rise] {
    if (auto* trophy = handle.Get())
      engine::tween::MoveWorld(*trophy, rise, kTrophyMoveSeconds).SetEase(engine::Ease::Linear);
  });
  // 0.2 + 0.5 + 0.4 + 0.3 = 1.4 seconds: start delay, pop, rise and the pause at the top.
  const float drop = kCompleteStartDelay + kTrophyPopSeconds + kTrophyMoveSeconds + kTrophyMoveDelay;
  Later(drop, [this, handle, day] {
    auto* trophy = handle.Get();
    if (!trophy) return;
    engine::tween::ScaleLocal(*trophy, 0, kTrophyDropSeconds).SetEase(engine::Ease::Linear);
    engine::tween::MoveWorld(*trophy, CellPosition(day), kTrophyDropSeconds).SetEase(engine::Ease::Linear);
  });
  Later(drop + kTrophyDropSeconds, [this, handle, day] {
    if (auto* trophy = handle.Get()) trophy->Destroy();
    const int cell = CellOf(day);
    if (cell >= 0) InitCell(cell, day.day, services_.controller.GetDailyChallengeProgressForDate(day));
    auto& sparks = widgets::Add(layout_.effects, "complete_sparks", widgets::Place::Centre({0, 0}, {10, 10}));
    effects_.emplace_back(sparks);
    sparks.SetWorldPosition(CellPosition(day));
    auto& particles = sparks.Add<engine::ParticleSystem>(FillSparks());
    if (services_.random) particles.Play(*services_.random);
    // The node itself travels, carrying its particle system along. The target is read now, after
    // the calendar has come to rest.
    engine::tween::MoveWorld(sparks, layout_.dayCup.GetNode().WorldPosition(), kSparksFlightSeconds)
        .SetEase(engine::Ease::InQuad);
  });
  Later(drop + kTrophyDropSeconds + kSparksFlightSeconds, [this, done = std::move(done)] {
    // The flight is over, so its node is removed before the burst is made at the cup.
    for (auto& effect : effects_) {
      if (auto* node = effect.Get()) node->Destroy();
    }
    effects_.clear();
    auto& burst = widgets::Add(layout_.effects, "complete_burst", widgets::Place::Centre({0, 0}, {10, 10}));
    burst.SetWorldPosition(layout_.dayCup.GetNode().WorldPosition());
    auto& particles = burst.Add<engine::ParticleSystem>(FillBurst());
    if (services_.random) particles.Play(*services_.random);
    effects_.emplace_back(burst);
    engine::Handle<engine::Node> handle(burst);
    Later(kBurstSeconds, [handle] {
      if (auto* node = handle.Get()) node->Destroy();
    });
    DrawSelectedDay();
    services_.audio.PlayRewardEffect();
    // Runs as the burst begins, so the reward appears without waiting for the stars to fade. If
    // the screen closes earlier it doesn't run at all, and DeactivateContent clears winning_ in
    // its place.
    done();
  });
}

// The shown month's boxes come first; then a box left closed in another month the calendar keeps,
// as at a restart, opens in its month. A box is due from the moment its lid starts to open; until it
// is presented nothing may change the shown month, and it is presented only if it is still the
// month's next box.
void ChallengePopup::CheckMonthlyGifts() {
  Later(kMonthlyGiftDelay, [this] {
    // Tested after the delay and not when the check is requested, because a gift or a win may have
    // begun in between.
    if (Busy()) return;
    auto& controller = services_.controller;
    auto next = controller.NextGiftToOpen(calendar_.firstDay);
    if (!next) {
      const auto month = controller.MonthWithGiftToOpen();
      if (!month) return;
      // Brings the box's month into view first, since the lids and bars on the screen belong to
      // the shown month. The box is then asked for again for that month.
      ShowMonth(*month);
      next = controller.NextGiftToOpen(calendar_.firstDay);
      if (!next) return;
    }
    const int id = *next;
    // Keeps the month along with the box, so PopGift can verify both, and makes CheckOpenedGifts
    // leave this lid alone while it moves.
    giftDue_ = DueGift{calendar_.firstDay, id};
    auto& lid = layout_.gifts[static_cast<size_t>(id)].lid.GetNode();
    const float width = lid.Size().x;
    engine::tween::AnchorPosition(lid, glm::vec2{0, 85} + glm::vec2{0.5f * width, 0.1f * width}, kLidOpenSeconds);
    engine::tween::RotateLocal(lid, {0, 0, -45}, kLidOpenSeconds);
    services_.audio.PlayBoxOpen();
    Later(kPopAfterLid, [this, id] { PopGift(id); });
  });
}

void ChallengePopup::PopGift(int id) {
  // Copied and cleared at once, so a refused gift doesn't block later ones and CheckOpenedGifts
  // can put the lid back into its proper pose.
  const auto due = giftDue_;
  giftDue_.reset();
  const auto boxes = services_.controller.REWARD_DailyChallengeBoxes().rewards;
  if (!due || due->box != id || id < 0 || id >= static_cast<int>(boxes.size()) ||
      services_.controller.NextGiftToOpen(due->month) != id) {
    CheckOpenedGifts();
    return;
  }
  // The gift comes out of the lid's current place. Its day is the month's first day, which is how
  // TakeGift is told the month.
  ShowGift(layout_.gifts[static_cast<size_t>(id)].lid.GetNode().WorldPosition(),
           {.completion = false, .day = due->month, .box = id, .reward = boxes[static_cast<size_t>(id)]});
}

// Presents a reward without granting it: the buttons lead to Grant. The start position is in world
// units, so a calendar cell and a box lid serve alike.
void ChallengePopup::ShowGift(glm::vec3 from, Gift gift) {
  gift_ = gift;
  adPending_ = false;
  layout_.giftText.SetText(fmt::format("+{}", gift.reward.amount));
  layout_.giftPicture.sprite = services_.profileHandler.GetRewardIcon(gift.reward.id);
  ShowBlocker(kBlockerAlpha);
  auto& buttons = layout_.giftButtons;
  buttons.SetLocalScale(0);
  Show(buttons, true);
  engine::tween::ScaleLocal(buttons, 1, kButtonsSeconds).SetEase(engine::Ease::OutBack);
  auto& panel = layout_.giftPanel;
  panel.SetLocalScale(0);
  Show(panel, true);
  engine::tween::ScaleLocal(panel, 1, kGiftPanelSeconds).SetEase(engine::Ease::OutBack);
  // The picture comes out of where the gift was won, towards its resting place.
  auto& picture = layout_.giftPicture.GetNode();
  const glm::vec3 offset = from - panel.WorldPosition();
  // Turns the world offset into canvas units around the resting place. An offset of (0.5, -1)
  // becomes (96, -192), and with the rest at (0, 180) the picture starts at (96, -12).
  picture.SetAnchoredPosition(kGiftRest + glm::vec2(offset) * kCanvasPerWorld);
  picture.SetLocalScale(0.3f);
  engine::tween::AnchorPosition(picture, kGiftRest, kGiftMoveSeconds).SetEase(engine::Ease::OutBack);
  engine::tween::ScaleLocal(picture, 1, kGiftMoveSeconds).SetEase(engine::Ease::OutBack);
  if (layout_.multiply.label)
    SetKey(*layout_.multiply.label, "daily_challenge_multiply", services_.controller.AdsMultiplier());
  services_.audio.PlayRewardPanel();
  // The video is offered first; the plain collect beside it comes a moment later.
  adsReady_ = services_.rewardedAds.IsReady();
  Show(layout_.multiply.node, adsReady_);
  Show(layout_.collectHigh.node, !adsReady_);
  Show(layout_.collectLow.node, adsReady_);
  layout_.collectHigh.control.SetEnabled(true);
  if (adsReady_) {
    auto& low = layout_.collectLow;
    low.node.SetGroupAlpha(0);
    // Disabled as long as it is invisible, so a tap on the empty place below the video button
    // doesn't collect the plain reward.
    low.control.SetEnabled(false);
    Later(services_.controller.CollectAppearDelay(), [this] {
      layout_.collectLow.control.SetEnabled(true);
      engine::tween::GroupAlpha(layout_.collectLow.node, 1, kQuietCollectFade).SetEase(engine::Ease::Linear);
    });
  }
}

void ChallengePopup::On3x() {
  if (!gift_ || adPending_) return;
  adPending_ = true;
  engine::Handle<ChallengePopup> self(this);
  auto& dispatcher = services_.dispatcher;
  // Wraps a member function as a callback that first moves to the main thread and then looks the
  // popup up through its handle, so the popup is touched just there and just while it exists.
  auto later = [self, &dispatcher](void (ChallengePopup::*step)()) {
    return [self, &dispatcher, step] {
      dispatcher.RunOnMain([self, step] {
        if (auto* popup = self.Get()) (popup->*step)();
      });
    };
  };
  std::string result;
  services_.rewardedAds.AttemptShow(
      kMultiplyPlacement, result, later(&ChallengePopup::OnAdsRewarded),
      [self, &dispatcher] {
        dispatcher.RunOnMain([self] {
          if (auto* popup = self.Get()) popup->adPending_ = false;
        });
      },
      [self] {
        if (auto* popup = self.Get()) popup->adPending_ = false;
      });
}

void ChallengePopup::OnAdsRewarded() {
  adPending_ = false;
  // The gift may have gone while the video ran, for instance because the screen was closed and
  // opened again.
  if (!gift_) return;
  // Changes the displayed amount alone; Grant applies the same multiplication to the amount it
  // credits.
  layout_.giftText.SetText(fmt::format("+{}", services_.controller.MultipliedByAd(gift_->reward.amount)));
  Grant(true);
}

void ChallengePopup::CollectGift() {
  // A plain collect waits while a video is pending, so one gift can't be taken both ways.
  if (!gift_ || adPending_) return;
  Grant(false);
}

// The store marks the reward taken and the profile credits it in the same frame; a reward already
// taken (by a second tap, or before a restart) grants nothing.
void ChallengePopup::Grant(bool multiplied) {
  auto& controller = services_.controller;
  // Copied before the reset, which in turn comes before the crediting, so a second tap finds no
  // gift to collect.
  const Gift gift = *gift_;
  gift_.reset();
  // The credited amount comes from the controller's answer and not from the one on display. An
  // empty answer means there is nothing to grant, and the code then goes straight to clearing the
  // stage.
  std::optional<foundation::TL_Reward> reward =
      gift.completion ? controller.TakeCompletionReward(gift.day) : controller.TakeGift(gift.day, gift.box);
  if (reward) {
    if (multiplied) reward->amount = controller.MultipliedByAd(reward->amount);
    const std::vector<foundation::RewardConfig> rewards{{reward->id, reward->amount, {}}};
    auto& bar = services_.resourcesPanel;
    bar.ShowPanels({reward->id});
    if (auto* counter = bar.GetPanelCounter(reward->id)) counter->SetCounter();
    auto& audio = services_.audio;
    auto flights = profile::FlightsToBar(GetNode(), bar, rewards, {layout_.giftPicture.GetNode().WorldPosition()},
                                         [&audio] { audio.PlayCoins(); });
    services_.profileHandler.AddRewards(gift.completion ? kSource : kGiftSource, false, rewards, std::move(flights))
        .Detach();
  }
  engine::tween::ScaleLocal(layout_.giftButtons, 0, kButtonsAway);
  // Outside the test for a reward, so the stage is cleared even when nothing was granted.
  Later(kHideAfterCollect, [this] { HideGift(); });
}

void ChallengePopup::HideGift() {
  HideBlocker();
  engine::Handle<engine::Node> panel(layout_.giftPanel);
  // The panel is switched off when its shrinking ends. The handle covers the case that the panel
  // is destroyed before then.
  engine::tween::ScaleLocal(layout_.giftPanel, 0, kGiftPanelAway).SetEase(engine::Ease::InBack).OnComplete([panel] {
    if (auto* node = panel.Get()) node->SetActive(false);
  });
  Show(layout_.giftButtons, false);
  UpdateView();
  // gift_ is already empty here, so the next box that is due can open. Several earned boxes are
  // thus presented one after another, each collect leading to the next check.
  CheckMonthlyGifts();
}

ChallengePopup& BuildChallengePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                    foundation::UIStateBase& state, foundation::UIStateBase& wonState,
                                    ChallengePopup::Services services) {
  auto layout = BuildChallengeLayout(kit, canvas);
  // Refers to the node itself, which the canvas's tree holds, so it remains valid after the layout
  // is moved into the popup on the next line.
  auto& root = layout.root;
  return root.Add<ChallengePopup>(ui, state, wonState, std::move(layout), std::move(services));
}

}  // namespace events
