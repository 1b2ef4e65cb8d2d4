// The code-built library's controls: images, buttons with and without text, texts and separators,
// and the style kinds that restyle them. Each builds its inner elements when constructed and puts
// the toolkit's components in place when instantiated, under a screen that carries a `Toolkit`.
#pragma once

#include <stdexcept>

#include "debug/ui/element.hpp"
#include "engine/input/input.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/text/label.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/button.hpp"

namespace debug::ui {

// What the controls are made with. A screen carries it for every element below it.
struct ToolkitParts {
  engine::TextSystem& text;
  engine::TextureStore& textures;
  // What input fields read typing from; a screen without it holds no input field.
  engine::Input* input = nullptr;
};

class Toolkit : public engine::Component {
 public:
  explicit Toolkit(ToolkitParts parts) : parts(parts) {}
  ToolkitParts parts;
};

// The toolkit of the nearest screen above `node`; throws when there is none.
const ToolkitParts& ToolkitOf(const engine::Node& node);

// Value records that styles are made of.
struct ImageStyle {
  std::optional<engine::SpriteFrame> sprite;
  engine::Color color = engine::Color::White();
  float pixelsPerUnitMultiplier = 1;
};

struct FontStyle {
  engine::FontWeight weight = engine::FontWeight::Bold;
};

struct TextStyle {
  bool bold = false;
  engine::Color color = engine::Color::White();
  glm::vec4 margin{0};  // left, top, right, bottom
  FontStyle fontStyle;
};

// Style kinds.
class ButtonStyle : public Style {
 public:
  std::optional<ImageStyle> imageStyle;
  std::optional<TextStyle> textStyle;
};

class SeparatorStyle : public Style {
 public:
  float preferredHeight = 0;
  std::optional<TextStyle> textStyle;
};

void Apply(const ImageStyle& style, engine::Image& image);
void Apply(const TextStyle& style, engine::Label& label);

// A control's own component of the toolkit; throws "Component not instantiated" before then.
template <class T>
T& Instantiated(const engine::Handle<T>& handle) {
  auto* native = handle.Get();
  if (!native) throw std::logic_error("Component not instantiated");
  return *native;
}

struct ImageParts {
  std::string name;
  Children children;
  std::optional<engine::SpriteFrame> sprite;
  std::optional<engine::Color> color;  // white when absent
  Vectors vectors;
  RefElementBase* ref = nullptr;
  std::optional<engine::Image::Mode> imageType;
};

class Image : public Element {
 public:
  explicit Image(ImageParts parts);
  // Throws "Component not instantiated" before instantiation.
  engine::Image& Native() const;

 protected:
  void InstantiateComponent(engine::Node& parent, const Styles& styles) override;

 private:
  std::optional<engine::SpriteFrame> sprite_;
  engine::Color color_;
  std::optional<engine::Image::Mode> imageType_;
  engine::Handle<engine::Image> image_;
};

struct ButtonParts {
  std::function<void()> onClick;
  std::string name;
  Children children;
  std::optional<engine::SpriteFrame> sprite;
  std::optional<engine::Color> color;
  Vectors vectors;
  RefElementBase* ref = nullptr;
  bool interactable = true;
};

class Button : public Image {
 public:
  static constexpr glm::vec2 kDefaultSize{400, 125};

  explicit Button(ButtonParts parts);
  engine::ui::Button& NativeButton() const;
  // What a click runs from now on.
  void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

 protected:
  void InstantiateComponent(engine::Node& parent, const Styles& styles) override;

 private:
  std::function<void()> onClick_;
  bool interactable_;
  engine::Handle<engine::ui::Button> button_;
  engine::Subscription clicked_;
};

struct TextParts {
  std::string text;
  std::string name = "text";
  Children children;
  std::optional<engine::Color> color;  // kDefaultTextColor when absent
  engine::HorizontalAlign alignment = engine::HorizontalAlign::Center;
  FontStyle fontStyle;
  Vectors vectors;
  bool active = true;
  RefElementBase* ref = nullptr;
};

class Text : public Element {
 public:
  static constexpr engine::Color kDefaultTextColor{0.15f, 0.15f, 0.15f, 1};
  // The text fits itself between these sizes.
  static constexpr float kSmallest = 1, kLargest = 1000;

  explicit Text(TextParts parts);
  // Adds the label after the whole element is built.
  void Instantiate(engine::Node& parent, const Styles& inherited) override;
  engine::Label& Native() const;
  // Replaces the text shown; what the element was built with stays as it was.
  void UpdateText(std::string_view text);
  const std::string& BuiltText() const { return text_; }

 private:
  std::string text_;
  engine::Color color_;
  engine::HorizontalAlign alignment_;
  FontStyle fontStyle_;
  engine::Handle<engine::Label> label_;
};

class Separator : public Text {
 public:
  explicit Separator(TextParts parts) : Text(std::move(parts)) {}
  void Instantiate(engine::Node& parent, const Styles& inherited) override;
};

struct ButtonWithTextParts {
  std::function<void()> onClick;
  std::string text;
  std::string name;
  Children children;
  std::optional<engine::SpriteFrame> sprite;
  std::optional<engine::Color> color;
  std::optional<engine::Color> textColor;
  Vectors vectors;
  RefElementBase* ref = nullptr;
};

class ButtonWithText;
// Restyles a text button's picture and text, each where the style has it.
void Apply(const ButtonStyle& style, ButtonWithText& button);

class ButtonWithText : public Button {
 public:
  explicit ButtonWithText(ButtonWithTextParts parts);
  Text& Label() const { return *text_; }

 protected:
  void ApplyStyling(const Styles& styles) override;

 private:
  std::shared_ptr<Text> text_;
};

}  // namespace debug::ui
