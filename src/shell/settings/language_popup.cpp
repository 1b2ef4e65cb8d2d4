/*
 * Builds the language popup and keeps its buttons in step with the stored language. The controller
 * gives each button a callback when it wakes; a click passes the button's language to OnClick,
 * which stores it and redraws all the buttons. Opening the popup redraws them too, from the stored
 * value. The buttons hold no chosen state of their own: each compares its language with the one it
 * is handed.
 */
#include "shell/settings/language_popup.hpp"

#include "art/sprites.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace shell {

// An empty callback leaves the button as it is. The language is read at the click, so a later
// SetLanguage counts, and keeping the subscription in `clicked_` lets a second Init take the place
// of the first.
void LanguageSelectButton::Init(std::function<void(foundation::Language)> onClick) {
  if (!onClick) return;
  clicked_ = parts_.button.clicked.Subscribe([this, onClick = std::move(onClick)] { onClick(language_); });
}

void LanguageSelectButton::UpdateVisuals(foundation::Language currentLanguage) {
  if (!customText.empty()) {
    parts_.text.SetText(customText);
  } else {
    // A name key that is missing shows the key itself, the language's name in lower case.
    localizer_.Localize(foundation::LanguageName(language_), parts_.text);
  }
  bool selected = language_ == currentLanguage;
  parts_.background.SetActive(selected);
  parts_.text.SetColor(selected ? selectedColorText : deselectedColorText);
}

void LanguageSelectPopupController::Awake() {
  UIBehaviour::Awake();
  for (auto* button : buttons_) button->Init([this](foundation::Language language) { OnClick(language); });
}

// The language may have changed while the popup was closed, so the marks are drawn anew at each
// opening.
void LanguageSelectPopupController::OnOpened() {
  UIBehaviour::OnOpened();
  UpdateButtons(languageVariable_.Value());
}

void LanguageSelectPopupController::OnClick(foundation::Language newLanguage) {
  // Stored first, so the names drawn next are looked up with the new language already current.
  languageVariable_.SetValue(newLanguage);
  UpdateButtons(newLanguage);
}

void LanguageSelectPopupController::UpdateButtons(foundation::Language language) {
  for (auto* button : buttons_) button->UpdateVisuals(language);
}

namespace {

using widgets::Place;

constexpr glm::vec2 kSize{860, 1080};
constexpr float kButtonHeight = 140;

LanguageSelectButton& LanguageButton(widgets::Kit& kit, engine::Node& body, foundation::Language language) {
  std::string name(foundation::LanguageName(language));
  auto& row = widgets::Picture(body, name, art::ui::row, Place::Centre({0, 0}, {body.Size().x, kButtonHeight}));
  row.raycastTarget = true;
  auto& node = row.GetNode();
  auto& button = node.Add<engine::ui::Button>();
  auto& background = widgets::Picture(node, "selected", art::ui::row_selected, Place::Fill()).GetNode();
  // The check is a child of the highlight, so UpdateVisuals shows or hides both with one
  // SetActive.
  widgets::Picture(background, "check", art::ui::icon_check, Place::At({1, 0.5f}, {-40, 4}, {72, 72}));
  // Filled by the button itself, in the current language, each time the popup draws it.
  auto& text = widgets::Literal(kit, node, "label", "", Place::Centre({0, 4}, {node.Size().x - 240, 70}),
                                {.type = widgets::Type::Heading, .color = widgets::palette::kInk});
  auto& widget =
      node.Add<LanguageSelectButton>(LanguageSelectButton::Parts{button, text, background}, *kit.localizer, language);
  widget.selectedColorText = widgets::palette::kWhite;
  widget.deselectedColorText = widgets::palette::kInk;
  return widget;
}

}  // namespace

LanguageSelectPopupController& BuildLanguagePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                  foundation::UIStatePopup& state,
                                                  foundation::LanguageVariable& languageVariable) {
  auto& root = widgets::Add(canvas, "language_popup", Place::Fill());
  auto back = [&ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "language", .size = kSize, .onClose = back});
  std::vector<LanguageSelectButton*> buttons;
  for (auto language : foundation::kLanguages) buttons.push_back(&LanguageButton(kit, popup.Body(), language));
  // Added after the buttons, since the controller needs the full list and hands out the callbacks
  // when it wakes.
  return root.Add<LanguageSelectPopupController>(ui, std::vector<const foundation::UIStateBase*>{&state},
                                                 languageVariable, std::move(buttons));
}

}  // namespace shell
