// The tournament screen's tutorial in three stages: the qualifications on the first visit (the
// cup, the qualify button, the points to reach, the timer and the play button, one tap each), being
// qualified once the rewards popup has gone, and the quarter-final. Each stage's flag is set and
// saved as it starts, so a stage shows once even when the player leaves in its middle.
#pragma once

#include <vector>

#include "engine/render/image.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "events/tournaments/tournaments_system.hpp"
#include "foundation/events/payloads.hpp"
#include "foundation/events/tutorial_events.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace events {

struct TournamentTutorialParts {
  TournamentsSystem& tournaments;
  foundation::RecordVariable<TournamentTutorialData>& tutorialData;
  foundation::HighlightObjectEvent& onHighlightObject;
  foundation::SimpleEvent& onDeactivateHighlight;
  foundation::ShowTutorialHelperEvent& onShowTutorialHelper;
  foundation::SimpleEvent& onHideHelper;
  engine::Node& qualifyButtonContainer;
  engine::ui::Button& qualifyButton;
  engine::Node& timer;
  engine::Node& playButtonContainer;
  engine::ui::Button& playButton;
  std::vector<engine::Node*> highlightObjectsQualificationsIntro;
  std::vector<engine::Node*> highlightObjectsReachPoints;
  engine::Image& faderQualified;
  engine::Image& faderQuarterFinals;
  // Where the bubble stands at each step: beside the thing it speaks of.
  engine::Node& helperQualificationsIntro;
  engine::Node& helperQualifyButton;
  engine::Node& helperReachPoints;
  engine::Node& helperTimer;
  engine::Node& helperPlay;
  engine::Node& helperQualified;
  engine::Node& helperQuarterFinals;
  // Whether the rewards popup is up, which the qualified stage waits to see gone.
  std::function<bool()> rewardScreenShown;
  float faderOpacity = 0.6f;
  float fadeDuration = 0.3f;
  double transitionSeconds = 0.25;
};

class UI_TournamentTutorialTournamentScreen : public foundation::UIBehaviour_Component {
 public:
  static constexpr auto kRewardScreenPoll = std::chrono::milliseconds(100);

  explicit UI_TournamentTutorialTournamentScreen(TournamentTutorialParts parts) : parts_(std::move(parts)) {}

  void Activated() override;
  void Deactivated() override;
  void TryUpdateView();

 private:
  bool QualificationsDue() const;
  bool QualifiedDue() const;
  bool QuarterFinalsDue(bool acceptFirstRoundUnlock) const;
  void ShowHelper(std::string text, engine::Node& at, float scale = 1);
  void Highlight(std::vector<engine::Node*> objects, std::function<void()> onFader, bool addRaycaster,
                 std::optional<float> opacity = std::nullopt, bool instant = false);
  void SaveFlags(void (*set)(TournamentTutorialData&));
  void EndStep();

  void StartTutorialQualifications();
  void OnClickAnywhereQualificationsIntro();
  void QualifyButtonClicked();
  void OnClickAnywhereReachPoints();
  void OnClickAnywhereTimer();
  void OnClickAnywhereQualificationsPlayButton();
  static engine::Task<> StartTutorialQualified(UI_TournamentTutorialTournamentScreen* self,
                                               engine::CancellationToken token);
  void ClickAnywhereQualifiedTutorial();
  void StartTutorialQuarterFinals();
  void ClickAnywhereQuarterFinalsTutorial();
  void ClickAnywhereQuarterFinalsTutorialPlay();

  TournamentTutorialParts parts_;
  engine::Subscription changed_;
  engine::Subscription buttonListener_;
  engine::TweenRef faderTween_;
  bool running_ = false;
};

}  // namespace events
