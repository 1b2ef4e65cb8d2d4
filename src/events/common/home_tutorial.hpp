// The live events' tutorials on home. Each event has a step that points at its tile once it opens:
// a `HomeTutorialStep` watches for its moment while home is up, and a `HomeTutorialPrompt` shows the
// bubble and the highlight until the player's next tap on one of home's buttons.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/routines.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/button.hpp"
#include "foundation/events/payloads.hpp"
#include "foundation/events/tutorial_events.hpp"
#include "foundation/ui/home_screen.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace events {

class HomeTutorialPrompt {
 public:
  struct Parts {
    foundation::TutorialHelperEvents& helper;
    foundation::HighlightObjectEvent& highlight;
    foundation::SimpleEvent& endHighlight;
    // Home's buttons: the first tap on any of them ends the prompt.
    std::function<std::vector<engine::ui::Button*>()> homeButtons;
  };

  explicit HomeTutorialPrompt(Parts parts) : parts_(std::move(parts)) {}

  // The bubble with `text` (a key, or a key and its values behind ";") over `helperAt`, and `targets`
  // lifted above the fader, where a touch still reaches them.
  void Show(const std::string& text, const engine::Node& helperAt, std::vector<engine::Handle<engine::Node>> targets);
  void End();
  bool Showing() const { return !taps_.empty(); }

 private:
  Parts parts_;
  std::vector<engine::Subscription> taps_;
};

// Watches, while home is up, for the moment of one step: it shows the step only while home is the
// current state and not busy, its target shows and no other step's prompt is up, and then marks
// home busy. One chain of checks runs at a time, and none once home has closed, so a step never
// starts over another screen.
class HomeTutorialStep : public foundation::UIBehaviour_Component {
 public:
  static constexpr std::chrono::milliseconds kPeriod{200};

  struct Parts {
    foundation::UI_HomeScreen& home;
    const foundation::UISystem& ui;
    const foundation::UIStateBase& mainState;
    std::function<bool()> shouldShow;
    std::function<void()> show;
    // What the step points at: it waits while that is hidden (its tile left out of the hub).
    engine::Handle<engine::Node> target;
    // The prompt the steps share: one step's bubble is never replaced by another's.
    const HomeTutorialPrompt* prompt = nullptr;
    std::chrono::milliseconds period = kPeriod;
  };

  explicit HomeTutorialStep(Parts parts) : parts_(std::move(parts)) {}

  void Activated() override;
  void Deactivated() override;
  // Starts the chain again, as a change of what the step waits for does.
  void Recheck();
  // Home's awaitable check on arrival: shows the step when it should and then answers false, which
  // holds home's later checks; true at once otherwise.
  engine::Task<bool> CheckTrigger();

 private:
  bool TryShow();
  // Home shows, and the step's target with it, and no prompt is up.
  bool CanShow() const;

  Parts parts_;
  engine::RoutineHandle chain_;
};

}  // namespace events
