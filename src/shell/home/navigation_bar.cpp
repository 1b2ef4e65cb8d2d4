/*
 * Builds the bottom navigation's node tree and sets how high the bar sits. A tap on a tab plays
 * the panel's sound and then sets the panel's state to that tab's index. The view recomputes the
 * bar's height when the safe area changes, from the bottom inset, the canvas height and whether a
 * banner shows. The root's UIBehaviour is given the states it belongs to.
 */
#include "shell/home/navigation_bar.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {

using widgets::Place;

// Also the step between tab centres, -340, 0 and 340, so the tabs touch without gaps or overlap.
constexpr float kTabWidth = 340;
// The bar's navy runs on below it, under any inset, down to the screen's edge.
constexpr float kBelow = 400;
constexpr glm::vec2 kIcon{96, 96};

// The icon is held by reference, so the sprite frame must outlive the spec.
struct TabSpec {
  const char* name;
  const char* label;
  const engine::SpriteFrame& icon;
  float x;
};

// One face of a tab: its icon above its label.
engine::Node& Face(widgets::Kit& kit, engine::Node& tab, const char* name, const TabSpec& spec, float iconY,
                   engine::Node*& icon) {
  auto& face = widgets::Add(tab, name, Place::Fill());
  face.Add<engine::ui::CanvasGroup>();
  icon = &widgets::Picture(face, "icon", spec.icon, Place::Centre({0, iconY}, kIcon)).GetNode();
  widgets::Text(kit, face, "label", spec.label, Place::Centre({0, -52}, {kTabWidth - 30, 50}),
                {.type = widgets::Type::Caption, .lip = widgets::palette::kNavyDeep});
  return face;
}

// Stacks two faces in one tab and hands them to BottomNavPanelButton, with the lit icon and the
// shine. The click subscription lives in a component on the tab's own node.
BottomNavPanelButton& Tab(widgets::Kit& kit, engine::Node& bar, const TabSpec& spec, std::function<void()> onClick) {
  auto& tab = widgets::Add(bar, std::string("tab_") + spec.name,
                           Place::At({0.5f, 0}, {spec.x, 0}, {kTabWidth, UIView_BottomNavigationBar::kBarHeight}));
  auto& button = tab.Add<engine::ui::Button>();
  button.squash = false;
  tab.Add<widgets::ClickBinding>(button.clicked.Subscribe(std::move(onClick)));
  engine::Node* plainIcon = nullptr;
  auto& inactive = Face(kit, tab, "inactive", spec, 28, plainIcon);
  // The selected tab stands up out of the bar, lit.
  auto& active = widgets::Add(tab, "active", Place::Fill());
  active.Add<engine::ui::CanvasGroup>();
  widgets::Picture(active, "raised", art::ui::tab_selected, Place::Fill({8, -24, 8, -34}));
  auto& shine = widgets::Add(active, "shine_clip", Place::Fill({20, -10, 20, -22}));
  shine.Add<engine::ui::RectClip>();
  auto& blink = widgets::Picture(shine, "shine", art::ui::shine, Place::Centre({0, 0}, {120, 300}));
  auto& blinkEffect = blink.GetNode().Add<widgets::ButtonBlink>();
  // The shine starts and ends out of sight: the clip is 340 - 40 = 300 wide, so it ends 150 from
  // the centre, while the 120 wide shine at 260 comes no nearer than 200.
  blinkEffect.startLocalPos = {-260, 0, 0};
  blinkEffect.stopLocalPos = {260, 0, 0};
  engine::Node* activeIcon = nullptr;
  auto& lit = Face(kit, active, "face", spec, 48, activeIcon);
  // The lit face sits inside the active node, which has a canvas group of its own, so the group
  // that Face added is turned off.
  lit.Get<engine::ui::CanvasGroup>()->SetEnabled(false);
  return tab.Add<BottomNavPanelButton>(BottomNavPanelButton::Faces{inactive, active, *activeIcon, blinkEffect});
}

}  // namespace

// Measured in screen pixels: on a screen 2000 high, a safe area that starts at 100 and is 1800
// high ends at 1900, which gives 100 / 2000 = 0.05. It is 0 without a bar or canvas, or when the
// screen has no height to divide by.
float UIView_BottomNavigationBar::SafeBottomAnchor() const {
  auto* bar = bar_.Get();
  auto* canvas = bar ? bar->GetInParents<engine::ui::Canvas>() : nullptr;
  if (!canvas || canvas->Screen().pixels.y <= 0) return 0;
  const glm::vec4 area = safeArea_.safeArea;  // from the top left
  const float screenHeight = canvas->Screen().pixels.y;
  return (screenHeight - (area.y + area.w)) / screenHeight;
}

// Relative to the bottom of the safe area. With an anchor of 0.05 and a content height of 1920 the
// inset is 96 units, so the offset is 50 - 96 = -46 and the bar ends 50 above the screen's edge. A
// banner or no inset gives 0.
float UIView_BottomNavigationBar::YOffset() const {
  const float anchor = SafeBottomAnchor();
  if ((banner_ && banner_()) || anchor <= 0) return 0;
  const float height = content_ ? content_->Size().y : 0;
  return kInsetLift - anchor * height;
}

void UIView_BottomNavigationBar::UpdateView() {
  auto* bar = bar_.Get();
  if (!bar) return;
  bar->SetAnchoredPosition({bar->AnchoredPosition().x, YOffset()});
}

// The first update goes through a routine with no delay, later ones through the safe area's event.
// Nothing here listens for the banner, so when one comes or goes UpdateView has to be called.
void UIView_BottomNavigationBar::Activated() {
  UIBehaviour_Component::Activated();
  changed_ = safeArea_.onSafeAreaChanged.Subscribe([this] { UpdateView(); });
  engine::Routines::Current().After(*this, 0, [this] { UpdateView(); });
}

void UIView_BottomNavigationBar::Deactivated() {
  UIBehaviour_Component::Deactivated();
  changed_.Reset();
}

BottomNavigation BuildBottomNavigation(widgets::Kit& kit, engine::Node& canvas, BottomNavigationParts parts) {
  auto& root = widgets::Add(canvas, "bottom_navigation", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  auto& safe = widgets::Add(content, "safe_area", Place::Fill());
  safe.Add<foundation::SafeAreaBehaviour>(parts.safeAreaSystem);
  auto& bar = widgets::Add(
      safe, "bar", {.anchor = {0.5f, 0}, .size = {0, UIView_BottomNavigationBar::kBarHeight}, .pivot = {0.5f, 0}});
  bar.SetAnchors({0, 0}, {1, 0});
  // Set after the anchors: with the bar stretched from side to side, a width delta of 0 means the
  // parent's full width.
  bar.SetSizeDelta({0, UIView_BottomNavigationBar::kBarHeight});
  auto& back = widgets::Picture(bar, "bar_back", art::ui::tab_bar, Place::Fill({0, -kBelow, 0, 0}));
  back.raycastTarget = true;  // touches on the bar stop at it
  // The panel comes before the tabs because their click handlers capture it, and gets its buttons
  // once all of them exist.
  auto& panel = bar.Add<BottomNavPanel>(parts.panel, parts.states);
  // The order matters: a tab's index here is the state passed to SetState, and there must be an
  // entry for each of kTabs.
  const TabSpec specs[] = {{"collections", "collections", art::ui::icon_collections, -kTabWidth},
                           {"home", "home", art::ui::icon_home, 0},
                           {"shop", "shop", art::ui::icon_shop, kTabWidth}};
  BottomNavPanel::Buttons buttons{};
  for (int i = 0; i < BottomNavPanel::kTabs; ++i) {
    buttons[i] = &Tab(kit, bar, specs[i], [&panel, i] {
      panel.PlaySound();
      panel.SetState(i);
    });
  }
  panel.SetButtons(buttons);
  auto& view = content.Add<UIView_BottomNavigationBar>(
      UIView_BottomNavigationBar::Parts{bar, root, parts.safeAreaSystem, std::move(parts.bannerShowing)});
  std::vector<const foundation::UIStateBase*> shown;
  // States may be null for tabs without a screen; those are left out.
  for (auto* state : parts.states) {
    if (state) shown.push_back(state);
  }
  root.Add<foundation::UIBehaviour>(parts.panel.uiSystem, std::move(shown));
  return {root, panel, view};
}

}  // namespace shell
