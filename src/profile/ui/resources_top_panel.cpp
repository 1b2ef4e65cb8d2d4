/*
 * Keeps a bar of resource pills that waits out of sight, slides in when asked and leaves by itself
 * after a while. ShowPanels picks the pills, then starts the slide in and the delayed slide out,
 * each held as a tween so that a later showing can cancel it. The builder makes one pill for the
 * coins and one for each stock, and the panel finds them by reward name.
 */
#include "profile/ui/resources_top_panel.hpp"

#include <algorithm>

#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout.hpp"
#include "profile/reward_names.hpp"
#include "widgets/counters.hpp"

namespace profile {
namespace {
constexpr glm::vec2 kPillSize{230, 84};
constexpr float kBarHeight = 130;
// Four pills take 4 * 230 + 3 * 26 = 998 of the bar's 1040; a fifth shown at once would not fit.
constexpr float kSpacing = 26;

bool Named(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

UI_ResourcesTopPanel::UI_ResourcesTopPanel(engine::Node& root, std::map<std::string, Panel, std::less<>> panels)
    : root_(root), panels_(std::move(panels)) {
  root.SetAnchoredPosition({0, kHiddenY});
}

void UI_ResourcesTopPanel::ShowPanels(const std::vector<std::string>& panelsToShow,
                                      const std::vector<std::string>& invisiblePanels) {
  for (auto& [name, panel] : panels_) {
    panel.node->SetActive(false);
    // Alpha hides a pill without switching it off, so one that is also in panelsToShow is active
    // but unseen. The alpha is set on every call, which clears an earlier 0.
    if (auto* group = panel.node->Get<engine::ui::CanvasGroup>()) group->SetAlpha(Named(invisiblePanels, name) ? 0 : 1);
  }
  for (const auto& name : panelsToShow) {
    // Names that have no pill are passed over, so callers may hand in the full list of rewards.
    if (auto it = panels_.find(name); it != panels_.end()) it->second.node->SetActive(true);
  }
  ShowRoot();
  // Must follow ShowRoot, which kills any waiting hide: in the other order the bar would stay
  // down.
  HideRoot(kShowSeconds);
}

void UI_ResourcesTopPanel::ShowRoot() {
  // The root is held by a handle and may be gone by now; then there is nothing to move.
  auto* root = root_.Get();
  if (!root) return;
  // A showing that follows another within its time keeps the bar down for its own full time.
  slide_.Kill();
  hide_.Kill();
  slide_ = engine::tween::AnchorPosition(*root, {0, kShownY}, kSlideSeconds).SetEase(engine::Ease::OutSine);
}

void UI_ResourcesTopPanel::HideRoot(float delay) {
  auto* root = root_.Get();
  if (!root) return;
  hide_.Kill();
  // The delay runs from this call, so the time of the slide in is part of it.
  hide_ = engine::tween::AnchorPosition(*root, {0, kHiddenY}, kSlideSeconds).Delay(delay).SetEase(engine::Ease::InSine);
}

engine::Node* UI_ResourcesTopPanel::GetPanel(std::string_view name) const {
  auto it = panels_.find(name);
  // Gives the icon inside the pill, not the pill itself.
  return it == panels_.end() ? nullptr : it->second.icon;
}

widgets::UI_AnimatedResourceCounter* UI_ResourcesTopPanel::GetPanelCounter(std::string_view name) const {
  auto it = panels_.find(name);
  return it == panels_.end() ? nullptr : it->second.counter;
}

UI_ResourcesTopPanel& BuildResourcesTopPanel(widgets::Kit& kit, engine::Node& parent, Inventory& inventory,
                                             const std::array<const engine::SpriteFrame*, 9>& icons) {
  auto& root = widgets::Add(parent, "resources_top_panel",
                            {.anchor = {0.5f, 1}, .size = {1040, kBarHeight}, .pivot = {0.5f, 1}});
  auto& row = root.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Horizontal);
  row.spacing = kSpacing;
  row.childAlignment = engine::ui::align::kMiddleCenter;
  std::map<std::string, UI_ResourcesTopPanel::Panel, std::less<>> panels;
  auto add = [&](const std::string& name, foundation::Resource& resource) {
    // The name must have an index from 0 to 8 in icons, as the lookup is not checked.
    auto pill = widgets::MakePill(kit, root, name, *icons[static_cast<size_t>(RewardIconIndex(name))],
                                  widgets::Place::Centre({0, 0}, kPillSize));
    pill.node.Add<engine::ui::CanvasGroup>();
    auto& counter = pill.node.Add<widgets::UI_AnimatedResourceCounter>(resource, &pill.value);
    // Set while the pill is being built, so it does not start out with the placeholder.
    counter.SetCounter();
    pill.node.SetActive(false);
    panels[name] = {&pill.node, &pill.icon.GetNode(), &counter};
  };
  // The pills stand in the row in the order they are added, coins first; the map's sorting by name
  // serves only the lookup.
  add("coins", inventory.Coins());
  for (int i = 0; i < kStocks; ++i)
    add(std::string(StockName(static_cast<Stock>(i))), inventory.Get(static_cast<Stock>(i)));
  return root.Add<UI_ResourcesTopPanel>(root, std::move(panels));
}

}  // namespace profile
