/*
 * Runs three tutorial stages over the tournament screen: the qualifications, having qualified, and
 * the quarter-finals. Opening the screen and changes to the tournament data both look for a due
 * stage, and `running_` keeps a second one from starting meanwhile. Each stage saves its shown
 * flag near its start, then moves from step to step through the callbacks of the highlight and the
 * buttons, showing texts and highlights by invoking events. EndStep closes a stage, whether the
 * player finishes it or the screen is deactivated.
 */
#include "events/tournaments/tournament_tutorial.hpp"

#include "engine/scene/routines.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"

namespace events {
namespace {
// Appends the values to the key after semicolons, so key "k" with 5 and 100 gives "k;5;100".
std::string WithValues(const char* key, int first) { return std::string(key) + ";" + std::to_string(first); }
std::string WithValues(const char* key, int first, int second) {
  return WithValues(key, first) + ";" + std::to_string(second);
}
}  // namespace

void UI_TournamentTutorialTournamentScreen::Activated() {
  UIBehaviour_Component::Activated();
  // The subscription is live before the delay below ends, so a data change can start a stage
  // early; the delayed callback then finds `running_` set and returns.
  changed_ = parts_.tournaments.OnTournamentDataChanged.Subscribe([this] { TryUpdateView(); });
  // The stages wait for the screen's opening before they start.
  engine::Routines::Current().After(GetNode(), parts_.transitionSeconds, [this] {
    if (!IsActive() || running_) return;
    if (QualificationsDue()) {
      StartTutorialQualifications();
    } else if (QualifiedDue()) {
      StartTutorialQualified(this, LifetimeToken()).Detach();
    } else if (QuarterFinalsDue(false)) {
      // On opening, only InRound starts this stage; FirstRoundUnlock is accepted only when a data
      // change arrives, through TryUpdateView.
      StartTutorialQuarterFinals();
    }
  });
}

void UI_TournamentTutorialTournamentScreen::Deactivated() {
  UIBehaviour_Component::Deactivated();
  changed_ = {};
  // A stage cut short here has normally saved its flag already, so it does not begin again at the
  // next opening.
  if (running_) EndStep();
}

void UI_TournamentTutorialTournamentScreen::TryUpdateView() {
  if (!IsActive() || running_) return;
  if (QualificationsDue()) {
    StartTutorialQualifications();
  } else if (QualifiedDue()) {
    StartTutorialQualified(this, LifetimeToken()).Detach();
  } else if (QuarterFinalsDue(true)) {
    StartTutorialQuarterFinals();
  }
}

bool UI_TournamentTutorialTournamentScreen::QualificationsDue() const {
  return parts_.tournaments.TournamentState() == TournamentState::Unlocked &&
         !parts_.tutorialData.Value().tutorialUnlockedShown;
}

bool UI_TournamentTutorialTournamentScreen::QualifiedDue() const {
  // The result popup must have been shown first, so this stage does not come before the player has
  // seen the result.
  return parts_.tournaments.TournamentState() == TournamentState::Qualified &&
         !parts_.tutorialData.Value().tutorialQualifiedShown && parts_.tournaments.Data().resultPopupShown;
}

bool UI_TournamentTutorialTournamentScreen::QuarterFinalsDue(bool acceptFirstRoundUnlock) const {
  const auto state = parts_.tournaments.TournamentState();
  const bool inRound =
      state == TournamentState::InRound || (acceptFirstRoundUnlock && state == TournamentState::FirstRoundUnlock);
  return inRound && parts_.tournaments.CurrentRound() == kQuarterFinal &&
         !parts_.tutorialData.Value().tutorialQuarterFinalsShown;
}

void UI_TournamentTutorialTournamentScreen::ShowHelper(std::string text, engine::Node& at, float scale) {
  parts_.onShowTutorialHelper.Invoke(std::move(text), at.WorldPosition(), scale);
}

void UI_TournamentTutorialTournamentScreen::Highlight(std::vector<engine::Node*> objects, std::function<void()> onFader,
                                                      bool addRaycaster, std::optional<float> opacity, bool instant) {
  std::vector<engine::Handle<engine::Node>> handles;
  for (auto* object : objects) {
    // Null entries are skipped, so a list may have gaps; an empty list still invokes the event,
    // which the stages without a highlighted object rely on for their click callback.
    if (object) handles.emplace_back(*object);
  }
  parts_.onHighlightObject.Invoke(std::move(handles), std::move(onFader), addRaycaster, opacity, instant, true);
}

// `set` is a plain function pointer, so the lambdas passed in cannot capture anything. The edit is
// serialised at once, which keeps the flag even if the stage is never finished.
void UI_TournamentTutorialTournamentScreen::SaveFlags(void (*set)(TournamentTutorialData&)) {
  set(parts_.tutorialData.Edit());
  parts_.tutorialData.ForceSerialize();
}

void UI_TournamentTutorialTournamentScreen::EndStep() {
  buttonListener_ = {};
  parts_.onDeactivateHighlight.Invoke();
  parts_.onHideHelper.Invoke();
  // Cleared last: while the two events above are invoked, a data change they cause still finds a
  // stage running and starts none.
  running_ = false;
}

void UI_TournamentTutorialTournamentScreen::StartTutorialQualifications() {
  running_ = true;
  Highlight(parts_.highlightObjectsQualificationsIntro, [this] { OnClickAnywhereQualificationsIntro(); }, false);
  ShowHelper("", parts_.helperQualificationsIntro, 0.75f);
  SaveFlags([](TournamentTutorialData& data) { data.tutorialUnlockedShown = true; });
}

void UI_TournamentTutorialTournamentScreen::OnClickAnywhereQualificationsIntro() {
  parts_.onDeactivateHighlight.Invoke();
  parts_.onHideHelper.Invoke();
  ShowHelper("tournament_tutorial_2", parts_.helperQualifyButton);
  // The fader gets no callback here, so only a click on the qualify button leads to the next step.
  Highlight({&parts_.qualifyButtonContainer}, {}, true);
  buttonListener_ = parts_.qualifyButton.clicked.Subscribe([this] { QualifyButtonClicked(); });
}

void UI_TournamentTutorialTournamentScreen::QualifyButtonClicked() {
  // Dropping the listener keeps another click on the button from running this step again.
  buttonListener_ = {};
  const auto config = parts_.tournaments.TournamentConfig();
  // Entry 0 of the config's per-round arrays belongs to the qualifications.
  ShowHelper(WithValues("tournament_tutorial_3", config.targetScore[0]), parts_.helperReachPoints);
  Highlight(parts_.highlightObjectsReachPoints, [this] { OnClickAnywhereReachPoints(); }, false);
}

void UI_TournamentTutorialTournamentScreen::OnClickAnywhereReachPoints() {
  parts_.onDeactivateHighlight.Invoke();
  ShowHelper("tournament_tutorial_4", parts_.helperTimer);
  Highlight({&parts_.timer}, [this] { OnClickAnywhereTimer(); }, false);
}

void UI_TournamentTutorialTournamentScreen::OnClickAnywhereTimer() {
  parts_.onDeactivateHighlight.Invoke();
  const auto config = parts_.tournaments.TournamentConfig();
  // The text takes the matches first and the target second: 3 matches and a target of 50 give
  // "tournament_tutorial_5;3;50".
  ShowHelper(WithValues("tournament_tutorial_5", config.matchesPerRound[0], config.targetScore[0]), parts_.helperPlay);
  Highlight({&parts_.playButtonContainer}, [this] { OnClickAnywhereQualificationsPlayButton(); }, true);
  // The fader and the play button share one handler, so either click ends the stage; EndStep then
  // drops this listener.
  buttonListener_ = parts_.playButton.clicked.Subscribe([this] { OnClickAnywhereQualificationsPlayButton(); });
}

void UI_TournamentTutorialTournamentScreen::OnClickAnywhereQualificationsPlayButton() {
  EndStep();
  parts_.tutorialData.ForceSerialize();
}

engine::Task<> UI_TournamentTutorialTournamentScreen::StartTutorialQualified(
    UI_TournamentTutorialTournamentScreen* self, engine::CancellationToken token) {
  // Set before the first wait, so data changes that arrive while the rewards popup is up cannot
  // start a second copy of this coroutine.
  self->running_ = true;
  self->SaveFlags([](TournamentTutorialData& data) { data.tutorialQualifiedShown = true; });
  // Polls until the popup is gone; when no `rewardScreenShown` function is set, the loop is
  // skipped and the stage starts at once.
  while (self->parts_.rewardScreenShown && self->parts_.rewardScreenShown()) {
    co_await engine::Delay(kRewardScreenPoll, token);
  }
  // The screen may have closed while the popup was up; the stage then never starts, its flag
  // already saved.
  if (!self->IsActive()) {
    self->running_ = false;
    co_return;
  }
  self->ShowHelper("tournament_tutorial_6", self->parts_.helperQualified);
  // Nothing is highlighted and the opacity is 0, so the highlight serves to catch the click while
  // `faderQualified`, faded in below, does the darkening.
  self->Highlight({}, [self] { self->ClickAnywhereQualifiedTutorial(); }, false, 0.0f);
  auto& fader = self->parts_.faderQualified;
  fader.GetNode().SetActive(true);
  self->faderTween_ = engine::tween::Float(fader.GetNode(), fader.color.a, self->parts_.faderOpacity,
                                           self->parts_.fadeDuration, [&fader](float a) { fader.color.a = a; });
}

void UI_TournamentTutorialTournamentScreen::ClickAnywhereQualifiedTutorial() {
  // The fade-in must stop first, or two tweens would write the same alpha. The fade-out starts
  // from the current value, so a click at alpha 0.3 fades from 0.3 to 0.
  faderTween_.Kill();
  auto& fader = parts_.faderQualified;
  engine::tween::Float(fader.GetNode(), fader.color.a, 0, parts_.fadeDuration,
                       [&fader](float a) { fader.color.a = a; });
  EndStep();
  parts_.tutorialData.ForceSerialize();
}

void UI_TournamentTutorialTournamentScreen::StartTutorialQuarterFinals() {
  running_ = true;
  auto& fader = parts_.faderQuarterFinals;
  fader.GetNode().SetActive(true);
  faderTween_ = engine::tween::Float(fader.GetNode(), fader.color.a, parts_.faderOpacity, parts_.fadeDuration,
                                     [&fader](float a) { fader.color.a = a; });
  const auto config = parts_.tournaments.TournamentConfig();
  // The match count is read at the quarter-final's own index, unlike the qualification texts,
  // which read entry 0.
  ShowHelper(WithValues("tournament_tutorial_7", config.matchesPerRound[kQuarterFinal]), parts_.helperQuarterFinals);
  Highlight({}, [this] { ClickAnywhereQuarterFinalsTutorial(); }, false, 0.0f);
  SaveFlags([](TournamentTutorialData& data) { data.tutorialQuarterFinalsShown = true; });
}

void UI_TournamentTutorialTournamentScreen::ClickAnywhereQuarterFinalsTutorial() {
  faderTween_.Kill();
  // The alpha drops to 0 at once instead of fading, matching the next highlight, which is
  // requested as instant.
  parts_.faderQuarterFinals.color.a = 0;
  parts_.onDeactivateHighlight.Invoke();
  ShowHelper("tournament_tutorial_8", parts_.helperPlay);
  Highlight(
      {&parts_.playButtonContainer}, [this] { ClickAnywhereQuarterFinalsTutorialPlay(); }, true, std::nullopt, true);
  buttonListener_ = parts_.playButton.clicked.Subscribe([this] { ClickAnywhereQuarterFinalsTutorialPlay(); });
}

// Reached from the fader or the play button; EndStep releases the listener, hides the helper and
// highlight, and lets later stages start.
void UI_TournamentTutorialTournamentScreen::ClickAnywhereQuarterFinalsTutorialPlay() { EndStep(); }

}  // namespace events
