// The language popup: one button for each language the game speaks. Choosing one stores it as the
// current language, which every text on screen follows at once, and marks that button as chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "foundation/localization/language.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/kit.hpp"

namespace shell {

class LanguageSelectButton : public engine::Component {
 public:
  struct Parts {
    engine::ui::Button& button;
    engine::Label& text;
    engine::Node& background;
  };

  LanguageSelectButton(Parts parts, const foundation::Localizer& localizer, foundation::Language language)
      : parts_(parts), localizer_(localizer), language_(language) {}

  engine::Color selectedColorText = engine::Color::White();
  engine::Color deselectedColorText = engine::Color::Black();
  // A fixed label that replaces the language's name in every language.
  std::string customText;

  foundation::Language Language() const { return language_; }
  void Init(std::function<void(foundation::Language)> onClick);
  void SetLanguage(foundation::Language language) { language_ = language; }
  void UpdateVisuals(foundation::Language currentLanguage);

 private:
  Parts parts_;
  const foundation::Localizer& localizer_;
  foundation::Language language_;
  engine::Subscription clicked_;
};

class LanguageSelectPopupController : public foundation::UIBehaviour {
 public:
  LanguageSelectPopupController(foundation::UISystem& system, std::vector<const foundation::UIStateBase*> states,
                                foundation::LanguageVariable& languageVariable,
                                std::vector<LanguageSelectButton*> buttons)
      : UIBehaviour(system, std::move(states), foundation::PopupTransition(0.25f, "card_root")),
        languageVariable_(languageVariable),
        buttons_(std::move(buttons)) {}

  void OnOpened() override;
  void OnClick(foundation::Language newLanguage);
  void UpdateButtons(foundation::Language language);

 protected:
  void Awake() override;

 private:
  foundation::LanguageVariable& languageVariable_;
  std::vector<LanguageSelectButton*> buttons_;
};

// Builds the popup for its state, one button for each language in `kLanguages`.
LanguageSelectPopupController& BuildLanguagePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                  foundation::UIStatePopup& state,
                                                  foundation::LanguageVariable& languageVariable);

}  // namespace shell
