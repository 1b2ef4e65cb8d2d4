/*
 * Builds the how-to-play popup with four scrolling pages stacked in one slot, and chooses which of
 * them shows. The pages are built once, one for each mode and one for the general rules. Each time
 * the content is activated, the gameplay flag and the current mode decide the visible page, and
 * the scrolling starts over.
 */
#include "shell/rules/how_to_play.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "shell/rules/rule_pages.hpp"
#include "widgets/panels.hpp"

namespace shell {

UI_HowToPlayPopup::UI_HowToPlayPopup(foundation::UISystem& system, std::vector<const foundation::UIStateBase*> states,
                                     std::function<match::EMode()> currentMode,
                                     const foundation::BoolVariable& isGameplayActive, Pages pages)
    : UIBehaviour(system, std::move(states), foundation::PopupTransition(0.25f, "card_root")),
      currentMode_(std::move(currentMode)),
      isGameplayActive_(isGameplayActive),
      pages_(pages) {}

void UI_HowToPlayPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  bool playing = isGameplayActive_.Value();
  // Called even when no match is running, so the callback must be set; an empty std::function
  // throws when called.
  auto mode = currentMode_();
  // The conditions exclude one another, so two pages never show in the shared slot together.
  pages_.allFives.root->SetActive(playing && mode == match::EMode::AllFives);
  pages_.draw.root->SetActive(playing && mode == match::EMode::Draw);
  pages_.block.root->SetActive(playing && mode == match::EMode::Block);
  pages_.rules.root->SetActive(!playing);
  // Hidden pages are rewound too, so a page left half scrolled starts from its first section when
  // its turn comes.
  for (auto* page : {&pages_.allFives, &pages_.draw, &pages_.block, &pages_.rules}) {
    page->content->SetAnchoredPosition({0, 0});
  }
}

namespace {

using widgets::Place;

constexpr glm::vec2 kSize{960, 1640};

// A window that scrolls a column of sections up and down under a finger.
UI_HowToPlayPopup::Page ScrolledPage(widgets::Kit& kit, engine::Node& slot, const char* name,
                                     std::span<const RuleSection> sections) {
  auto& page = widgets::Add(slot, name, Place::Fill());
  page.Add<engine::ui::RectClip>();
  // Sections are equally tall: three of height h make a column of 3h, with offsets 0, h and 2h
  // below.
  float height = RuleSectionHeight() * static_cast<float>(sections.size());
  // Built at offset zero, the same position ActivateContent puts it back to.
  auto& content = widgets::Add(page, "content", Place::At({0.5f, 1}, {0, 0}, {slot.Size().x, height}));
  for (size_t i = 0; i < sections.size(); ++i) {
    BuildRuleSection(kit, content, sections[i], RuleSectionHeight() * static_cast<float>(i));
  }
  auto& scroll = page.Add<engine::ui::ScrollView>(engine::ui::ScrollView::Axis::Vertical);
  scroll.SetContent(content);
  // Plain pointers into the node tree; the popup keeps them to switch and rewind the page, so the
  // nodes must live as long as it does.
  return {&page, &content};
}

}  // namespace

UI_HowToPlayPopup& BuildHowToPlayPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStatePopup& state, std::function<match::EMode()> currentMode,
                                       const foundation::BoolVariable& isGameplayActive) {
  auto& root = widgets::Add(canvas, "how_to_play", Place::Fill());
  auto back = [&ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "how_to_play", .size = kSize, .onClose = back});
  auto& body = popup.Body();
  auto& slot = widgets::Add(body, "rules", Place::Centre({0, 0}, {body.Size().x, body.Size().y - 186}));
  UI_HowToPlayPopup::Pages pages{.allFives = ScrolledPage(kit, slot, "all_fives", ModeRules(match::EMode::AllFives)),
                                 .draw = ScrolledPage(kit, slot, "draw", ModeRules(match::EMode::Draw)),
                                 .block = ScrolledPage(kit, slot, "block", ModeRules(match::EMode::Block)),
                                 .rules = ScrolledPage(kit, slot, "general", GeneralRules())};
  auto ok = widgets::Button("continue", widgets::ButtonColor::Green, back);
  ok.label = "ok";
  popup.Row({ok});
  // Added last, when the frame, pages and button are in place, because the root takes its content
  // as it stands when it wakes.
  return root.Add<UI_HowToPlayPopup>(ui, std::vector<const foundation::UIStateBase*>{&state}, std::move(currentMode),
                                     isGameplayActive, pages);
}

}  // namespace shell
