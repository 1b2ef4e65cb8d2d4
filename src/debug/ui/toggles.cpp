/*
 * Implements a text button that stays on or off and a checkbox with a label. Both keep their state
 * in a bool and change it before the caller's callback runs, so the callback already sees the new
 * value. The button shows its state by applying one of two button styles; the checkbox does so by
 * switching the checkmark's node on and off.
 */
#include "debug/ui/toggles.hpp"

namespace debug::ui {
ToggleButtonWithText::ToggleButtonWithText(ToggleButtonWithTextParts parts)
    : ButtonWithText({.text = std::move(parts.text),
                      .name = std::move(parts.name),
                      .children = std::move(parts.children),
                      .sprite = parts.sprite,
                      .color = parts.color,
                      .textColor = parts.textColor,
                      .vectors = parts.vectors,
                      .ref = parts.ref}),
      onToggled_(std::move(parts.onToggled)),
      isActive_(parts.initialState) {
  // A click handler from the caller replaces the flip. The state then changes only when someone
  // calls SetState.
  if (parts.onClick) {
    SetOnClick(std::move(parts.onClick));
  } else {
    SetOnClick([this] { SetState(!isActive_, true); });
  }
}

void ToggleButtonWithText::SetState(bool active, bool userAction) {
  // Stops a repeated state early, so a callback that sets the state it was just given does not
  // start another round.
  if (active == isActive_) return;
  isActive_ = active;
  ApplyStateStyling();
  if (userAction && onToggled_) onToggled_(isActive_);
}

void ToggleButtonWithText::ApplyStyling(const Styles& styles) {
  ButtonWithText::ApplyStyling(styles);
  // A toggle style wins over a plain button style. With only the latter, both states get the same
  // look.
  if (const auto* toggle = styles.GetStyle<ToggleButtonStyle>()) {
    activeStyle_ = toggle->activeStyle;
    inactiveStyle_ = toggle->inactiveStyle;
  } else if (const auto* button = styles.GetStyle<ButtonStyle>()) {
    activeStyle_ = *button;
    inactiveStyle_ = *button;
  }
  ApplyStateStyling();
}

void ToggleButtonWithText::ApplyStateStyling() {
  // Both styles are required, even though one is applied: a toggle style with only one of them set
  // leaves the button's basic look. Before instantiation SetState records the flag and changes no
  // look.
  if (!IsInstantiated() || !activeStyle_ || !inactiveStyle_) return;
  Apply(isActive_ ? *activeStyle_ : *inactiveStyle_, *this);
}

Toggle::Toggle(ToggleParts parts)
    : Element({.name = std::move(parts.name), .vectors = parts.vectors, .active = parts.active, .ref = parts.ref}),
      onValueChanged_(std::move(parts.onValueChanged)),
      value_(parts.value) {
  // The label starts at a quarter of the width, where the checkmark's background ends: in a toggle
  // 400 wide, the background has the first 100.
  label_ = Make<Text>(TextParts{.text = std::move(parts.label),
                                .name = "label",
                                .color = engine::Color(0.2f, 0.2f, 0.2f, 1),
                                .alignment = engine::HorizontalAlign::Left,
                                .vectors = {.anchorMin = glm::vec2(0.25f, 0), .sizeDelta = glm::vec2(-15, -15)}});
  // The anchors are relative to the background, and leave a tenth of it free on each side.
  checkmark_ = Make<Image>(ImageParts{.name = "checkmark",
                                      .color = engine::Color(0.2f, 0.2f, 0.2f, 1),
                                      .vectors = {.anchorMin = glm::vec2(0.1f), .anchorMax = glm::vec2(0.9f)}});
  checkmarkBackground_ = Make<Image>(
      ImageParts{.name = "background", .children = {checkmark_}, .vectors = {.anchorMax = glm::vec2(0.25f, 1)}});
  // The label hangs inside the click detector, so that a tap on it toggles too.
  clickDetector_ = Make<Button>(
      ButtonParts{.onClick = [this] { Flip(); },
                  .name = "click detector",
                  .children = {checkmarkBackground_, label_},
                  .color = engine::Color(0.8f, 0.8f, 0.8f, 1),
                  .vectors = {.anchorMin = glm::vec2(0), .anchorMax = glm::vec2(1), .sizeDelta = glm::vec2(0)}});
  AddChild(clickDetector_);
}

void Toggle::Instantiate(engine::Node& parent, const Styles& inherited) {
  Element::Instantiate(parent, inherited);
  // Needs the node, so it follows Element::Instantiate. It stands before the style check because
  // an unstyled toggle must show its starting value too.
  checkmark_->SceneObject().SetActive(value_);
  const auto* style = With(styles_, inherited).GetStyle<ToggleStyle>();
  if (!style) return;
  if (style->backgroundSprite) Apply(*style->backgroundSprite, clickDetector_->Native());
  if (style->checkmarkBackgroundSprite) Apply(*style->checkmarkBackgroundSprite, checkmarkBackground_->Native());
  if (style->checkmarkSprite) Apply(*style->checkmarkSprite, checkmark_->Native());
  if (style->textStyle) Apply(*style->textStyle, label_->Native());
}

// Called by the click detector, so the checkmark's node exists by then. The callback comes last
// and finds both Value and the checkmark up to date.
void Toggle::Flip() {
  value_ = !value_;
  checkmark_->SceneObject().SetActive(value_);
  if (onValueChanged_) onValueChanged_(value_);
}

}  // namespace debug::ui
