// The home screen's tutorial bubble and pointing hand, which the live events' tutorials raise and
// take down through four events. The bubble shows a text beside the mascot, its two text containers
// taking turns so that each new text pops in; the hand points at a target and nods towards it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "foundation/events/tutorial_events.hpp"
#include "foundation/localization/localizer.hpp"
#include "widgets/tutorial/tutorial_character.hpp"

namespace shell {

class NMTutorialTextContainer : public engine::Component {
 public:
  struct Parts {
    std::vector<engine::Label*> textViews;
    engine::Image* logoView = nullptr;
    widgets::TutorialCharacterController* tutorialCharacter = nullptr;
    engine::Node& textRoot;
  };
  NMTutorialTextContainer(Parts parts, const foundation::Localizer& localizer)
      : parts_(std::move(parts)), localizer_(localizer) {}

  // A key, or a key with one or two values behind ";"; an empty text shows no mascot and no text.
  void SetData(const std::string& text);
  void Hide();

 private:
  Parts parts_;
  const foundation::Localizer& localizer_;
};

class NMTutorialTextPanel : public engine::Component {
 public:
  NMTutorialTextPanel(NMTutorialTextContainer& first, NMTutorialTextContainer& second)
      : textContainer1_(first), textContainer2_(second) {}

  float textPanelScaleDuration = 0.25f;

  void SetData(const std::string& text);
  void HideImmediately();
  int ActiveContainer() const { return activeContainer_; }

 private:
  NMTutorialTextContainer& textContainer1_;
  NMTutorialTextContainer& textContainer2_;
  int activeContainer_ = 0;
};

class NMTutorialHelper : public engine::Component {
 public:
  static constexpr float kHandTravel = 40;
  static constexpr float kHandSeconds = 0.75f;

  struct Parts {
    foundation::TutorialHelperEvents& events;
    NMTutorialTextPanel& tutorialTextPanel;
    engine::Node& helper;
    engine::Node& helperDefaultPosition;
    engine::Node& handHelper;
    // How far the bubble reaches to either side of its centre at scale 1, so that it stays whole
    // inside its parent wherever it is asked to show; 0 leaves it where it is asked.
    float halfReach = 0;
  };
  explicit NMTutorialHelper(Parts parts) : parts_(parts) {}

  void ShowHelper(const foundation::ShowTutorialHelperData& data);
  void HideHelper();
  void ShowHandHelper(const foundation::ShowTutorialHandData& data);
  void HideHandHelper();
  bool IsTutorialActive() const { return isActive_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Parts parts_;
  bool isActive_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace shell
