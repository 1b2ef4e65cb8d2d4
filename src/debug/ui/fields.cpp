/*
 * Builds a one-line text input and a dropdown as element trees, then gives each its engine
 * component once the scene nodes exist. The constructors only make child elements and keep
 * settings. Instantiate lets Image go first, adds the native component to the node, hands it the
 * child labels and lays the styles over the defaults. The handle to the native component is set
 * there, so NativeField, NativeDropdown and SetOptions belong after Instantiate.
 */
#include "debug/ui/fields.hpp"

#include <stdexcept>

#include "engine/ui/canvas.hpp"

namespace debug::ui {
namespace {

constexpr engine::Color kInk{0.2f, 0.2f, 0.2f, 1};

// Anchors at opposite corners with no size delta: the element fills its parent and follows its
// size.
Vectors Stretched() { return {.anchorMin = glm::vec2(0), .anchorMax = glm::vec2(1), .sizeDelta = glm::vec2(0)}; }

}  // namespace

InputField::InputField(InputFieldParts parts)
    : Image({.name = std::move(parts.name), .vectors = parts.vectors, .ref = parts.ref}),
      value_(std::move(parts.value)),
      onEndEdit_(std::move(parts.onEndEdit)) {
  // The text has no italic face: the placeholder is told apart by its paler ink.
  placeholder_ = Make<Text>(TextParts{.text = std::move(parts.placeholder),
                                      .name = "placeholder",
                                      .color = engine::Color(0.2f, 0.2f, 0.2f, 0.5f),
                                      .alignment = engine::HorizontalAlign::Left,
                                      .vectors = Stretched()});
  // Reads `value_`, not `parts.value`, which the initializer list has already moved from.
  text_ = Make<Text>(TextParts{.text = value_,
                               .name = "text",
                               .color = kInk,
                               .alignment = engine::HorizontalAlign::Left,
                               .vectors = Stretched()});
  // Both texts fill the same area, so the placeholder lies exactly where typed text will. The
  // negative size leaves a margin between them and the field's edge.
  textArea_ = Make<Element>(ElementParts{
      .name = "text area", .children = {placeholder_, text_}, .vectors = {.sizeDelta = glm::vec2(-40, -30)}});
  AddChild(textArea_);
}

void InputField::Instantiate(engine::Node& parent, const Styles& inherited) {
  Image::Instantiate(parent, inherited);
  auto& node = SceneObject();
  auto* input = ToolkitOf(node).input;
  // The toolkit's input is a pointer that a screen may leave null, so it is checked before it is
  // dereferenced below.
  if (!input) throw std::logic_error("An input field stands under a screen that reads no typing");
  Native().raycastTarget = true;
  textArea_->SceneObject().Add<engine::ui::RectClip>();
  auto& field = node.Add<engine::ui::InputField>(*input);
  field.SetTextLabel(text_->Native());
  field.SetPlaceholder(placeholder_->Native());
  field.SetText(value_);
  // Subscribed after SetText, so that setting the initial value cannot reach `onEndEdit_`. The
  // callback is optional, and calling an empty std::function would throw.
  endEdit_ = field.endEdit.Subscribe([this](const std::string& text) {
    if (onEndEdit_) onEndEdit_(text);
  });
  field_ = engine::Handle<engine::ui::InputField>(field);
  // Comes after the labels got their constructor colours, so a style overrides them; a part the
  // style lacks keeps its default.
  if (const auto* style = With(styles_, inherited).GetStyle<InputStyle>()) {
    if (style->imageStyle) Apply(*style->imageStyle, Native());
    if (style->placeholderStyle) Apply(*style->placeholderStyle, placeholder_->Native());
    if (style->textStyle) Apply(*style->textStyle, text_->Native());
  }
}

engine::ui::InputField& InputField::NativeField() const { return Instantiated(field_); }

// The vectors are copied one by one because only the size has a fallback here; the others are
// passed on as given.
Dropdown::Dropdown(DropdownParts parts)
    : Image({.name = std::move(parts.name),
             .vectors = {.anchorPosition = parts.vectors.anchorPosition,
                         .anchorMin = parts.vectors.anchorMin,
                         .anchorMax = parts.vectors.anchorMax,
                         .pivot = parts.vectors.pivot,
                         .sizeDelta = parts.vectors.sizeDelta.value_or(kDefaultSize)},
             .ref = parts.ref}),
      displayedOptions_(parts.displayedOptions),
      row_(parts.listSizeDelta.value_or(kDefaultRow)) {
  caption_ = Make<Text>(TextParts{.text = "", .vectors = Stretched()});
  AddChild(caption_);
}

void Dropdown::Instantiate(engine::Node& parent, const Styles& inherited) {
  Image::Instantiate(parent, inherited);
  auto& node = SceneObject();
  Native().raycastTarget = true;
  // This pointer is used only during the call. What the rows need later is copied: the text style
  // into `rowText_`, the items style into the callback.
  const auto* style = With(styles_, inherited).GetStyle<DropdownStyle>();
  if (style && style->toggleStyle) Apply(*style->toggleStyle, Native());
  if (style && style->textStyle) Apply(*style->textStyle, caption_->Native());
  if (style) rowText_ = style->textStyle;
  auto& dropdown = node.Add<engine::ui::Dropdown>();
  dropdown.optionHeight = row_.y;
  dropdown.displayedOptions = displayedOptions_;
  dropdown.SetCaption(caption_->Native());
  // Each row is a plain picture with its option's text, in the dropdown's own look.
  dropdown.buildOption = [this, items = style ? style->itemsStyle : std::nullopt](
                             engine::Node& row, const std::string& option, bool /*chosen*/) {
    const auto& toolkit = ToolkitOf(SceneObject());
    auto& picture = row.Add<engine::Image>(toolkit.textures.White());
    picture.raycastTarget = true;
    if (items) Apply(*items, picture);
    auto& text = row.AddChild("text");
    text.Stretch();
    auto& label = text.Add<engine::Label>(toolkit.text);
    // Half the row's height: 75 for the default row of 150. The text style, applied last, may
    // change it.
    label.SetSize(row_.y * 0.5f);
    label.SetMinSize(Text::kSmallest);
    label.SetColor(Text::kDefaultTextColor);
    label.SetPlainText(option);
    if (rowText_) Apply(*rowText_, label);
  };
  dropdown_ = engine::Handle<engine::ui::Dropdown>(dropdown);
  // Needs `dropdown_` set, since it goes through NativeDropdown. On a first run the list is empty,
  // so the dropdown starts with the "No options..." row.
  SetOptions(options_);
}

engine::ui::Dropdown& Dropdown::NativeDropdown() const { return Instantiated(dropdown_); }

void Dropdown::SetOptions(const std::vector<std::string>& options) {
  // Instantiate passes `options_` itself, which makes this a self-assignment; a vector keeps its
  // contents through it.
  options_ = options;
  NativeDropdown().SetOptions(options.empty() ? std::vector<std::string>{kNoOptions} : options);
}

}  // namespace debug::ui
