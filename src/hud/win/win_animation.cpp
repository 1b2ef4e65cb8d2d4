/*
 * Plays a won game's celebration as two timed slides, one before and one after the win screen
 * opens. The first part slides its block in, and when that fade completes it starts the slide
 * back, activates the win screen and asks for the interstitial, in that order. The second part
 * starts from the win screen's own activation and chains its button to the end of its slide. The
 * process named by kWinScreenProcess links them: Play adds it to the input blocker and ShowButton
 * removes it.
 */
#include "hud/win/win_animation.hpp"

#include "engine/scene/routines.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hud {
namespace {
// Adds the group on first use, so a block built without one can still fade.
engine::ui::CanvasGroup& GroupOf(engine::Node& node) {
  auto* group = node.Get<engine::ui::CanvasGroup>();
  return group ? *group : node.Add<engine::ui::CanvasGroup>();
}

// Moves the block and fades its group together, both owned by the block.
engine::TweenRef SlideAndFade(engine::Node& content, glm::vec2 to, float alpha, float seconds) {
  // Both tweens get the same length, so completion of the returned fade stands for the end of the
  // whole move.
  engine::tween::AnchorPosition(content, to, seconds);
  auto& group = GroupOf(content);
  return engine::tween::Float(content, group.Alpha(), alpha, seconds, [&group](float a) { group.SetAlpha(a); });
}

void Reset(engine::Node& content, glm::vec2 start) {
  // The kill comes first, since a slide still running would write over the alpha and position set
  // below.
  engine::TweenSystem::Current().Kill(content);
  GroupOf(content).SetAlpha(0);
  content.SetAnchoredPosition(start);
}
}  // namespace

UI_WinAnimationFirstPart::UI_WinAnimationFirstPart(std::function<void(const std::string&)> showInterstitial,
                                                   foundation::UIStateBase& winScreen, engine::Node& content,
                                                   foundation::ProcessesVariable& inputBlocker, WinSlide slide)
    : showInterstitial_(std::move(showInterstitial)),
      winScreen_(winScreen),
      content_(content),
      inputBlocker_(inputBlocker),
      slide_(slide) {}

void UI_WinAnimationFirstPart::Play() {
  ResetAnimation();
  if (auto* content = content_.Get()) content->SetActive(true);
  // One hold however often it plays, since the win screen lets go of one each time it opens.
  if (!inputBlocker_.Find(kWinScreenProcess)) inputBlocker_.AddProcess(kWinScreenProcess);
  // With the default slide the block moves from y 900 to 720 in two seconds, and only then does
  // ShowAd run.
  Slide(slide_.contentEndPos, 1, [this] { ShowAd(); });
}

void UI_WinAnimationFirstPart::ResetAnimation() {
  if (auto* content = content_.Get()) Reset(*content, slide_.contentStartPos);
}

void UI_WinAnimationFirstPart::Start() {
  ResetAnimation();
  // Nothing of it shows over the game until it plays.
  if (auto* content = content_.Get()) content->SetActive(false);
}

void UI_WinAnimationFirstPart::ShowAd() {
  ShowWinScreen();
  if (showInterstitial_) showInterstitial_("gameplay_end");
}

void UI_WinAnimationFirstPart::ShowWinScreen() {
  Slide(slide_.contentStartPos, 0, [this] {
    if (auto* content = content_.Get()) content->SetActive(false);
  });
  // This does not wait for the slide above, so the screen opens while the block is still leaving.
  winScreen_.Activate();
}

void UI_WinAnimationFirstPart::Slide(glm::vec2 to, float alpha, std::function<void()> done) {
  auto* content = content_.Get();
  if (!content) return;
  auto fade = SlideAndFade(*content, to, alpha, slide_.animationDuration);
  if (done) fade.OnComplete(std::move(done));
}

UI_WinAnimationSecondPart::UI_WinAnimationSecondPart(engine::Node& content, engine::Node& button,
                                                     foundation::ProcessesVariable& inputBlocker, WinSlide slide)
    : content_(content), button_(button), inputBlocker_(inputBlocker), slide_(slide) {}

void UI_WinAnimationSecondPart::Activated() {
  UIBehaviour_Component::Activated();
  ResetAnimation();
  auto* content = content_.Get();
  if (!content) return;
  SlideAndFade(*content, slide_.contentEndPos, 1, slide_.animationDuration).OnComplete([this] { ShowButton(); });
}

void UI_WinAnimationSecondPart::ResetAnimation() {
  if (auto* content = content_.Get()) Reset(*content, slide_.contentStartPos);
  if (auto* button = button_.Get()) {
    engine::TweenSystem::Current().Kill(*button);
    // At scale zero the button stays unseen until ShowButton; the kill above stops growth left
    // from an earlier opening.
    button->SetLocalScale(0);
  }
}

void UI_WinAnimationSecondPart::ShowButton() {
  // Touches come back before the growth, so the button can be pressed during its half second.
  inputBlocker_.RemoveProcess(kWinScreenProcess);
  if (auto* button = button_.Get()) {
    engine::tween::ScaleLocal(*button, 1, kButtonAnimationDuration).SetEase(engine::Ease::OutBack);
  }
}

void UI_WinScreenCollectibles::Activated() {
  UIBehaviour_Component::Activated();
  if (!askForTokens_) return;
  engine::Routines::Current().After(*this, 0, [this] {
    if (askForTokens_) askForTokens_();
  });
}

}  // namespace hud
