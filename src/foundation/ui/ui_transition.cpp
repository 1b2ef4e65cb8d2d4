/*
 * Builds the tweens with which a root's content appears and goes. Open puts the content in its
 * starting look at once and returns the tweens that lead on from there; Close sets no starting
 * look. The objects keep only their settings and nothing about a node, so the caller has to hold
 * the tweens to stop them. Duration must cover the longest tween, since the root may hide the
 * content once it has passed.
 */
#include "foundation/ui/ui_transition.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace foundation {

namespace {

namespace tw = engine::tween;

// Small enough that the card still reads as itself while it grows.
constexpr float kPopupStartScale = 0.8f;

class Instant : public UITransition {
 public:
  float Duration() const override { return 0; }
  std::vector<engine::TweenRef> Open(engine::Node& content) override {
    // Another transition may have closed this content and left its alpha at 0, as Fade does, so it
    // is restored here.
    content.SetGroupAlpha(1);
    return {};
  }
  std::vector<engine::TweenRef> Close(engine::Node&) override { return {}; }
};

class Fade : public UITransition {
 public:
  explicit Fade(float seconds) : seconds_(seconds) {}
  float Duration() const override { return seconds_; }
  std::vector<engine::TweenRef> Open(engine::Node& content) override {
    content.SetGroupAlpha(0);
    return {tw::GroupAlpha(content, 1, seconds_).SetEase(engine::Ease::OutSine)};
  }
  std::vector<engine::TweenRef> Close(engine::Node& content) override {
    return {tw::GroupAlpha(content, 0, seconds_).SetEase(engine::Ease::InSine)};
  }

 private:
  float seconds_;
};

class Slide : public UITransition {
 public:
  // The sign sets the direction. From the right in a parent 1080 wide, the content starts at x =
  // 1080, stops at 0 and leaves towards -1080; from the left, both signs flip.
  Slide(float seconds, bool fromRight) : seconds_(seconds), side_(fromRight ? 1.0f : -1.0f) {}
  float Duration() const override { return seconds_; }
  std::vector<engine::TweenRef> Open(engine::Node& content) override {
    content.SetGroupAlpha(1);
    content.SetAnchoredPosition({side_ * Width(content), 0});
    return {tw::AnchorPositionX(content, 0, seconds_).SetEase(engine::Ease::OutCubic)};
  }
  std::vector<engine::TweenRef> Close(engine::Node& content) override {
    return {tw::AnchorPositionX(content, -side_ * Width(content), seconds_).SetEase(engine::Ease::InCubic)};
  }

 private:
  // Read at each opening and closing, so a resized parent is followed. Content without a parent
  // uses 1080.
  static float Width(engine::Node& content) { return content.Parent() ? content.Parent()->Size().x : 1080; }
  float seconds_;
  float side_;
};

class Popup : public UITransition {
 public:
  Popup(float seconds, std::string card) : seconds_(seconds), card_(std::move(card)) {}
  float Duration() const override { return seconds_; }
  std::vector<engine::TweenRef> Open(engine::Node& content) override {
    content.SetGroupAlpha(0);
    // The fade ends before the scaling: at 0.25 s in all, the alpha is full after 0.15 s.
    std::vector<engine::TweenRef> tweens{tw::GroupAlpha(content, 1, seconds_ * 0.6f)};
    if (auto* card = Card(content)) {
      card->SetLocalScale(kPopupStartScale);
      // OutBack overshoots the full scale briefly before settling on it. Without a card, only the
      // fade runs.
      tweens.push_back(tw::ScaleLocal(*card, 1.0f, seconds_).SetEase(engine::Ease::OutBack));
    }
    return tweens;
  }
  std::vector<engine::TweenRef> Close(engine::Node& content) override {
    std::vector<engine::TweenRef> tweens{tw::GroupAlpha(content, 0, seconds_)};
    if (auto* card = Card(content)) tweens.push_back(tw::ScaleLocal(*card, kPopupStartScale, seconds_));
    return tweens;
  }

 private:
  // The first node of that name in the content, depth first, so a frame built by a kit can hold it.
  engine::Node* Card(engine::Node& node) const {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
      engine::Node& child = node.Child(i);
      if (child.Name() == card_) return &child;
      // A child's whole subtree is searched before its next sibling. The content node itself is
      // never compared.
      if (auto* found = Card(child)) return found;
    }
    return nullptr;
  }
  float seconds_;
  std::string card_;
};

}  // namespace

std::shared_ptr<UITransition> InstantTransition() { return std::make_shared<Instant>(); }
std::shared_ptr<UITransition> FadeTransition(float seconds) { return std::make_shared<Fade>(seconds); }
std::shared_ptr<UITransition> SlideTransition(float seconds, bool fromRight) {
  return std::make_shared<Slide>(seconds, fromRight);
}
std::shared_ptr<UITransition> PopupTransition(float seconds, std::string card) {
  return std::make_shared<Popup>(seconds, std::move(card));
}

}  // namespace foundation
