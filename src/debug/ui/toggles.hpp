// Two-state controls of the code-built library: a text button that stays on or off, and a checkbox
// with its label.
#pragma once

#include "debug/ui/controls.hpp"

namespace debug::ui {

class ToggleButtonStyle : public Style {
 public:
  std::optional<ButtonStyle> activeStyle;
  std::optional<ButtonStyle> inactiveStyle;
};

class ToggleStyle : public Style {
 public:
  std::optional<ImageStyle> backgroundSprite;
  std::optional<ImageStyle> checkmarkBackgroundSprite;
  std::optional<ImageStyle> checkmarkSprite;
  std::optional<TextStyle> textStyle;
};

struct ToggleButtonWithTextParts {
  std::function<void(bool)> onToggled;
  bool initialState = false;
  std::string text;
  // Given, a click only runs it and the state stays; absent, a click flips the state.
  std::function<void()> onClick;
  std::string name;
  Children children;
  std::optional<engine::SpriteFrame> sprite;
  std::optional<engine::Color> color;
  std::optional<engine::Color> textColor;
  Vectors vectors;
  RefElementBase* ref = nullptr;
};

class ToggleButtonWithText : public ButtonWithText {
 public:
  explicit ToggleButtonWithText(ToggleButtonWithTextParts parts);

  bool IsActive() const { return isActive_; }
  // Changes nothing when the state is the same; `userAction` says whether `onToggled` hears of it.
  void SetState(bool active, bool userAction);

 protected:
  void ApplyStyling(const Styles& styles) override;

 private:
  void ApplyStateStyling();

  std::function<void(bool)> onToggled_;
  bool isActive_;
  std::optional<ButtonStyle> activeStyle_, inactiveStyle_;
};

struct ToggleParts {
  std::string label;
  bool value = false;
  std::string name;
  Vectors vectors;
  std::function<void(bool)> onValueChanged;
  bool active = true;
  RefElementBase* ref = nullptr;
};

// A checkbox over the left quarter, its label beside it; a tap anywhere on it flips it.
class Toggle : public Element {
 public:
  explicit Toggle(ToggleParts parts);
  bool Value() const { return value_; }

 protected:
  void Instantiate(engine::Node& parent, const Styles& inherited) override;

 private:
  void Flip();

  std::shared_ptr<Text> label_;
  std::shared_ptr<Button> clickDetector_;
  std::shared_ptr<Image> checkmarkBackground_;
  std::shared_ptr<Image> checkmark_;
  std::function<void(bool)> onValueChanged_;
  bool value_;
};

}  // namespace debug::ui
