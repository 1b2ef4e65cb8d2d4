// Fields of the code-built library: a one-line text input and a dropdown of options.
#pragma once

#include "debug/ui/controls.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"

namespace debug::ui {

// Each part is optional by itself: an absent one leaves that part of the field as its constructor
// made it.
class InputStyle : public Style {
 public:
  std::optional<ImageStyle> imageStyle;
  std::optional<TextStyle> placeholderStyle;
  std::optional<TextStyle> textStyle;
};

// `textStyle` serves both the caption and the row labels, `toggleStyle` the closed control's
// picture and `itemsStyle` the picture behind each row.
class DropdownStyle : public Style {
 public:
  std::optional<TextStyle> textStyle;
  std::optional<ImageStyle> toggleStyle;
  std::optional<ImageStyle> itemsStyle;
};

struct InputFieldParts {
  std::string name;
  std::string value;
  std::string placeholder;
  Vectors vectors;
  // Receives the text when the native field reports the end of an edit; may be empty.
  std::function<void(const std::string&)> onEndEdit;
  RefElementBase* ref = nullptr;
};

class InputField : public Image {
 public:
  explicit InputField(InputFieldParts parts);
  void Instantiate(engine::Node& parent, const Styles& inherited) override;
  engine::ui::InputField& NativeField() const;

 private:
  // The starting text only. It is not updated by typing, so the current text has to be asked of
  // the native field.
  std::string value_;
  std::function<void(const std::string&)> onEndEdit_;
  std::shared_ptr<Element> textArea_;
  std::shared_ptr<Text> placeholder_, text_;
  engine::Handle<engine::ui::InputField> field_;
  // Its handler captures `this`, so the subscription is held by the element it calls into.
  engine::Subscription endEdit_;
};

struct DropdownParts {
  std::string name;
  int displayedOptions = 3;
  Vectors vectors;                         // an absent size is 300 x 75
  std::optional<glm::vec2> listSizeDelta;  // a row: 900 x 150 when absent
  RefElementBase* ref = nullptr;
};

class Dropdown : public Image {
 public:
  static constexpr glm::vec2 kDefaultSize{300, 75};
  static constexpr glm::vec2 kDefaultRow{900, 150};
  static constexpr const char* kNoOptions = "No options...";

  explicit Dropdown(DropdownParts parts);
  void Instantiate(engine::Node& parent, const Styles& inherited) override;
  engine::ui::Dropdown& NativeDropdown() const;

  // After instantiation. An empty list shows a single "No options..." and keeps no options.
  void SetOptions(const std::vector<std::string>& options);
  const std::vector<std::string>& GetOptions() const { return options_; }

 private:
  int displayedOptions_;
  // The height sets the native option height and, halved, the row's text size.
  glm::vec2 row_;
  std::shared_ptr<Text> caption_;
  // Kept for rows built after Instantiate has returned.
  std::optional<TextStyle> rowText_;
  // Holds what the caller gave, without the "No options..." row.
  std::vector<std::string> options_;
  engine::Handle<engine::ui::Dropdown> dropdown_;
};

}  // namespace debug::ui
