/*
 * Builds the popup that shows a mode's rules page by page before a match, and picks the right set
 * when it opens. Three paged views lie in one slot, and Activated hides them all, then shows the
 * one for the current mode and sets the title to match. The views are found by position in an
 * array, so the builder and Activated must agree on its order. The play button closes the popup
 * and then starts the match.
 */
#include "shell/rules/match_enter.hpp"

#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "shell/rules/rule_pages.hpp"
#include "widgets/panels.hpp"

namespace shell {

void UIMatchEnter::Activated() {
  UIBehaviour_Component::Activated();
  // All views are put away first, including the one from the last visit, as the mode may have
  // changed since.
  for (auto* view : scrollViews_) {
    view->Deactivate();
    view->GetNode().SetActive(false);
  }
  // All Fives is set up in advance, which is why its case below has nothing to do.
  const char* key = "mode_all_fives";
  selectedScrollView_ = scrollViews_[0];
  switch (currentMode_()) {
    case match::EMode::Draw:
      selectedScrollView_ = scrollViews_[1];
      key = "mode_draw";
      break;
    case match::EMode::Block:
      selectedScrollView_ = scrollViews_[2];
      key = "mode_block";
      break;
    case match::EMode::AllFives:
      break;
  }
  if (auto* localized = title_.GetNode().Get<foundation::LocalizedLabel>()) localized->SetKey(key);
  // The node is switched on before its view is activated, the reverse of the order used for
  // hiding.
  selectedScrollView_->GetNode().SetActive(true);
  selectedScrollView_->Activate();
}

namespace {

using widgets::Place;

constexpr glm::vec2 kSize{960, 1260};
constexpr float kOpenSeconds = 0.25f;

widgets::ScrollViewPagination* ModePages(widgets::Kit& kit, engine::Node& body, match::EMode mode,
                                         const widgets::ScrollViewPagination::Services& services) {
  auto rules = ModeRules(mode);
  auto view = widgets::MakePagedView(kit, body,
                                     {.name = "pages",
                                      .place = Place::Centre({0, 0}, {body.Size().x, RuleSectionHeight() + 150}),
                                      .pages = static_cast<int>(rules.size())},
                                     services);
  // Each section has a page to itself, so its offset is 0 rather than a place in a column.
  for (size_t i = 0; i < rules.size(); ++i) BuildRuleSection(kit, *view.pages[i], rules[i], 0);
  return &view.pagination;
}

}  // namespace

UIMatchEnter& BuildMatchEnterPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   foundation::UIStatePopup& state, MatchEnterSetup setup) {
  auto& root = widgets::Add(canvas, "match_enter", Place::Fill());
  auto back = [&ui] { ui.OnBack(); };
  // The title here only fills the label; Activated replaces its key with the current mode's.
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "mode_draw", .size = kSize, .onClose = back});
  // The three views share the body's one slot; only the chosen mode's shows.
  auto& slot =
      widgets::Add(popup.Body(), "rules", Place::Centre({0, 0}, {popup.Body().Size().x, RuleSectionHeight() + 150}));
  std::array<widgets::ScrollViewPagination*, 3> views{};
  // These indices are the ones Activated reads: 0 for All Fives, 1 for Draw, 2 for Block.
  for (auto [index, mode] :
       {std::pair{0, match::EMode::AllFives}, std::pair{1, match::EMode::Draw}, std::pair{2, match::EMode::Block}}) {
    views[static_cast<size_t>(index)] = ModePages(kit, slot, mode, setup.pages);
  }
  // Copied into the button's handler, because `setup` is gone once this function returns.
  auto start = setup.startMatch;
  auto play = widgets::Button("continue", widgets::ButtonColor::Green, [&ui, start] {
    // The popup leaves the history before the match's screen takes over.
    ui.OnBack();
    if (start) start();
  });
  play.label = "lets_play";
  popup.Row({play});
  auto& enter = root.Add<UIMatchEnter>(setup.currentMode, popup.Title(), views);
  root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&state},
                                    foundation::PopupTransition(kOpenSeconds, "card_root"));
  return enter;
}

}  // namespace shell
