// The daily challenge's screen. It shows the month's calendar with the selected day, that day's cups
// and next step, and the month's gift bars. Today's challenge is played for free; an earlier day of
// the shown months is bought with coins or a rewarded video, and can then be played. After a won
// match the screen plays the win: the step's cup grows, flies to the day's cell, and a complete day
// presents its completion reward; then every gift box the month's cups have earned opens, one after
// another, each once, and so does one left closed in another month the calendar keeps. A reward is
// granted by its collect (multiplied after the video), in the same frame as the store marks it
// taken, so that it is had exactly once.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/routines.hpp"
#include "events/daily_challenge/challenge_layout.hpp"
#include "events/daily_challenge/daily_challenge_controller.hpp"
#include "foundation/ads/framework_handlers.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/remote/resource.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/resources_top_panel.hpp"

namespace events {

class ChallengePopup : public foundation::UIBehaviour {
 public:
  static constexpr const char* kBuyPlacement = "daily_challenge_buy";
  static constexpr const char* kMultiplyPlacement = "daily_challenge_multiply";
  static constexpr const char* kSource = "daily_challenge";
  static constexpr const char* kGiftSource = "daily_challenge_giftbox";
  // The fill of the day's bar for 0 to 3 cups.
  static constexpr std::array<float, 4> kProgressFills = {0, 0.25f, 0.66f, 1};

  struct Services {
    DailyChallenge_Controller& controller;
    profile::ProfileHandler& profileHandler;
    profile::UI_ResourcesTopPanel& resourcesPanel;
    foundation::AudioController& audio;
    foundation::TL_RewardedAdsHandler& rewardedAds;
    foundation::MainDispatcher& dispatcher;
    foundation::Resource& coins;
    foundation::UIStateBase& shopState;
    foundation::UIStateBase& homeState;
    // Starts the match of a step (0 to 2) of a day.
    std::function<void(CalendarDay day, int step)> play;
    const foundation::Localizer* localizer = nullptr;
    // The source of the confetti and sparks; none plays them.
    engine::Random* random = nullptr;
    std::function<bool()> rightToLeft;
  };

  // `state` opens the screen; `wonState` opens it after a won match of the challenge.
  ChallengePopup(foundation::UISystem& ui, foundation::UIStateBase& state, foundation::UIStateBase& wonState,
                 ChallengeLayout layout, Services services);

  void UISystem_OnStateWillTransition(foundation::UIStateBase* oldState, foundation::UIStateBase& newState) override;
  void ActivateContent() override;
  void DeactivateContent() override;

  void UpdateView();
  void ShowWin();
  void PlayClick();
  void PlayVideoClick();
  void PlayCoinsClick();
  void On3x();
  void CollectGift();
  void AddCalendarOffset(int offset);
  void ResetCalendarOffset();
  void SelectDay(int day);

  // Raised when the win starts to play.
  foundation::SimpleEvent OnWin;

  const MonthCalendar& Calendar() const { return calendar_; }
  const ChallengeLayout& Layout() const { return layout_; }
  // The day of each grid cell, -1 for one that cannot be clicked.
  int CellDay(int cell) const { return cellDays_[static_cast<size_t>(cell)]; }
  bool ShowingGift() const { return gift_.has_value(); }
  // A gift box whose lid is opening, presented a moment later.
  bool GiftDue() const { return giftDue_.has_value(); }

 protected:
  void Awake() override;

 private:
  struct Gift {
    bool completion = false;
    // The completed day, or a day of the box's month.
    CalendarDay day;
    int box = 0;
    foundation::TL_Reward reward;
  };
  struct DueGift {
    CalendarDay month;
    int box = 0;
  };
  struct Playing {
    CalendarDay day;
    int step = 0;
  };

  void Opened(bool afterWin);
  void DisplayDays();
  void InitCell(int cell, int day, const DayProgress& progress);
  void DisableCell(int cell);
  void UpdateCell(int cell);
  void SetSelectedChallenge(bool fromOpening);
  // Shows the month of `day`, held to the months the calendar shows; whether it is that month.
  bool ShowMonthOf(CalendarDay day);
  // Shows a day's month and selects the day.
  void ShowDay(CalendarDay day);
  // Shows a day's month, held to the months the calendar shows, keeping the selection in it.
  void ShowMonth(CalendarDay anyDayOfMonth);
  void KeepSelectionShown();
  void WatchDate();
  void FollowToday();
  bool Busy() const { return gift_ || giftDue_ || winning_; }
  void PlayConfetti(const std::vector<engine::ParticleSystem*>& systems);
  void PlayDayComplete(CalendarDay day, std::function<void()> done);
  void AnimateRibbon();
  void PulseToday();
  void StopPulse();
  void DrawTitles();
  void DrawSelectedDay();
  void DrawGifts();
  void CheckOpenedGifts();
  void CheckMonthlyGifts();
  void PopGift(int id);
  void ShowGift(glm::vec3 from, Gift gift);
  void OnAdsRewarded();
  void Grant(bool multiplied);
  void HideGift();
  void ShowBlocker(float alpha);
  void HideBlocker();
  // The cell of a day of the shown month, -1 for another month's.
  int CellOf(CalendarDay day) const;
  glm::vec3 CellPosition(CalendarDay day) const;
  const engine::SpriteFrame& CupPicture(int cups) const;
  void Later(double seconds, std::function<void()> step);

  foundation::UIStateBase& wonState_;
  ChallengeLayout layout_;
  Services services_;
  MonthCalendar calendar_;
  std::vector<int> cellDays_;
  std::vector<int> cellIndex_;
  bool set_ = false;
  bool skipSelection_ = false;
  bool adsReady_ = false;
  bool openingAfterWin_ = false;
  bool active_ = false;
  bool adPending_ = false;
  bool winning_ = false;
  std::optional<Playing> playing_;
  std::optional<Gift> gift_;
  std::optional<DueGift> giftDue_;
  std::vector<engine::Handle<engine::Node>> effects_;
  float ribbonWidth_ = 0;
  std::vector<engine::RoutineHandle> steps_;
  engine::Subscriptions clicks_;
  engine::Subscription selected_;
};

ChallengePopup& BuildChallengePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                    foundation::UIStateBase& state, foundation::UIStateBase& wonState,
                                    ChallengePopup::Services services);

}  // namespace events
