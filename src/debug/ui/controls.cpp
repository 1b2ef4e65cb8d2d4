/*
 * Each control first has its base class make the node, then adds its own engine component to that
 * node and keeps a handle to it, which `Native` and `NativeButton` read. Constructors only store
 * settings, because the toolkit can be looked up only from a node that already stands under a
 * screen. Images and buttons add their component before their children are built, while a text
 * adds its label after its whole subtree. The `Apply` functions restyle live components, so they
 * must run after instantiation.
 */
#include "debug/ui/controls.hpp"

#include <stdexcept>

namespace debug::ui {
namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// One non-zero side is enough to count as a border.
bool HasBorder(const engine::SpriteFrame& sprite) { return sprite.border != glm::vec4(0); }

}  // namespace

// Returns a reference into the `Toolkit` component, so it holds only as long as that component
// lives.
const ToolkitParts& ToolkitOf(const engine::Node& node) {
  if (auto* toolkit = node.GetInParents<Toolkit>()) return toolkit->parts;
  throw std::logic_error("A code-built control stands under no screen with a toolkit");
}

void Apply(const ImageStyle& style, engine::Image& image) {
  // Without a sprite the current picture stays, but the colour is overwritten either way, with
  // white if the style sets none. A borderless sprite leaves the mode as it was.
  if (style.sprite) {
    image.sprite = *style.sprite;
    if (HasBorder(*style.sprite)) image.mode = engine::Image::Mode::Sliced;
  }
  image.color = style.color;
}

// Margins are taken off the label's current rectangle, so applying a style twice insets it twice.
// With a centred pivot, margins of left 10, top 4, right 30, bottom 6 shrink it by 40 x 10 and
// move it by (-10, 1), which leaves exactly those gaps on each side.
void Apply(const TextStyle& style, engine::Label& label) {
  label.SetFont(style.bold ? engine::FontWeight::Black : style.fontStyle.weight);
  label.SetColor(style.color);
  auto& node = label.GetNode();
  // Margins inset the text inside its rectangle: left, top, right, bottom.
  node.SetSizeDelta(node.SizeDelta() - glm::vec2(style.margin.x + style.margin.z, style.margin.y + style.margin.w));
  node.SetAnchoredPosition(node.AnchoredPosition() +
                           glm::vec2(style.margin.x - style.margin.z, style.margin.w - style.margin.y) * 0.5f);
}

Image::Image(ImageParts parts)
    : Element({.name = std::move(parts.name),
               .children = std::move(parts.children),
               .vectors = parts.vectors,
               .ref = parts.ref}),
      sprite_(parts.sprite),
      color_(parts.color.value_or(engine::Color::White())),
      imageType_(parts.imageType) {}

engine::Image& Image::Native() const { return Instantiated(image_); }

void Image::InstantiateComponent(engine::Node& parent, const Styles& styles) {
  Element::InstantiateComponent(parent, styles);
  auto& node = SceneObject();
  // The white fallback is chosen here and not in the constructor, since the texture store is
  // reached through the node's parents.
  const auto sprite = sprite_.value_or(ToolkitOf(node).textures.White());
  auto& image = node.Add<engine::Image>(sprite, color_);
  // An explicit `imageType` wins; otherwise the sprite's border decides.
  image.mode = imageType_.value_or(HasBorder(sprite) ? engine::Image::Mode::Sliced : engine::Image::Mode::Simple);
  image_ = engine::Handle<engine::Image>(image);
}

// Both anchors default to the centre, unlike an element's stretching defaults, so that `sizeDelta`
// is the button's real size: 400 x 125 when none is given.
Button::Button(ButtonParts parts)
    : Image({.name = std::move(parts.name),
             .children = std::move(parts.children),
             .sprite = parts.sprite,
             .color = parts.color,
             .vectors = {.anchorPosition = parts.vectors.anchorPosition,
                         .anchorMin = parts.vectors.anchorMin.value_or(kCentre),
                         .anchorMax = parts.vectors.anchorMax.value_or(kCentre),
                         .pivot = parts.vectors.pivot,
                         .sizeDelta = parts.vectors.sizeDelta.value_or(kDefaultSize)},
             .ref = parts.ref}),
      onClick_(std::move(parts.onClick)),
      interactable_(parts.interactable) {}

engine::ui::Button& Button::NativeButton() const { return Instantiated(button_); }

void Button::InstantiateComponent(engine::Node& parent, const Styles& styles) {
  Image::InstantiateComponent(parent, styles);
  // `Native` throws until the base call above has stored the image's handle.
  Native().raycastTarget = true;
  auto& button = SceneObject().Add<engine::ui::Button>();
  button.SetInteractable(interactable_);
  // The handler reads `onClick_` at each click, so `SetOnClick` works without subscribing again,
  // and an empty function makes a click do nothing.
  clicked_ = button.clicked.Subscribe([this] {
    if (onClick_) onClick_();
  });
  button_ = engine::Handle<engine::ui::Button>(button);
}

// By default the text covers the middle 80% of its parent each way: 320 x 100 inside a 400 x 125
// button.
Text::Text(TextParts parts)
    : Element({.name = std::move(parts.name),
               .children = std::move(parts.children),
               .vectors = {.anchorPosition = parts.vectors.anchorPosition,
                           .anchorMin = parts.vectors.anchorMin.value_or(glm::vec2(0.1f)),
                           .anchorMax = parts.vectors.anchorMax.value_or(glm::vec2(0.9f)),
                           .pivot = parts.vectors.pivot,
                           .sizeDelta = parts.vectors.sizeDelta},
               .active = parts.active,
               .ref = parts.ref}),
      text_(std::move(parts.text)),
      color_(parts.color.value_or(kDefaultTextColor)),
      alignment_(parts.alignment),
      fontStyle_(parts.fontStyle) {}

void Text::Instantiate(engine::Node& parent, const Styles& inherited) {
  // This call also runs `ApplyStyling` and `onInstantiated`, so neither can use `Native` yet: the
  // label is added only afterwards.
  Element::Instantiate(parent, inherited);
  auto& node = SceneObject();
  auto& label = node.Add<engine::Label>(ToolkitOf(node).text);
  label.SetFont(fontStyle_.weight);
  label.SetSize(kLargest);
  label.SetMinSize(kSmallest);
  label.SetAlignment(alignment_, engine::VerticalAlign::Middle);
  label.SetColor(color_);
  label.SetPlainText(text_);
  label_ = engine::Handle<engine::Label>(label);
}

engine::Label& Text::Native() const { return Instantiated(label_); }

void Text::UpdateText(std::string_view text) { Native().SetPlainText(text); }

void Separator::Instantiate(engine::Node& parent, const Styles& inherited) {
  Text::Instantiate(parent, inherited);
  // The styles are merged again, own ones first, because the label did not exist when
  // `ApplyStyling` ran.
  const auto* style = With(styles_, inherited).GetStyle<SeparatorStyle>();
  if (!style) return;
  if (style->textStyle) Apply(*style->textStyle, Native());
  auto& node = SceneObject();
  // Set after the text style, whose margins also change the size: with a preferred height of 80
  // and vertical margins of 4 and 6, the height value ends at 80, not 70.
  node.SetSizeDelta({node.SizeDelta().x, style->preferredHeight});
}

ButtonWithText::ButtonWithText(ButtonWithTextParts parts)
    : Button({.onClick = std::move(parts.onClick),
              .name = std::move(parts.name),
              .children = std::move(parts.children),
              .sprite = parts.sprite,
              .color = parts.color,
              .vectors = parts.vectors,
              .ref = parts.ref}),
      text_(Make<Text>(TextParts{.text = std::move(parts.text),
                                 .color = parts.textColor,
                                 .vectors = {.anchorMin = glm::vec2(0), .anchorMax = glm::vec2(1)}})) {
  // The same text object is both a child, built with the others, and `text_`, which gives typed
  // access to it. It comes after the children passed in.
  AddChild(text_);
}

// Runs once the children are built, so the inner text already has the label that the style
// changes.
void ButtonWithText::ApplyStyling(const Styles& styles) {
  Button::ApplyStyling(styles);
  if (const auto* style = styles.GetStyle<ButtonStyle>()) Apply(*style, *this);
}

void Apply(const ButtonStyle& style, ButtonWithText& button) {
  if (style.imageStyle) Apply(*style.imageStyle, button.Native());
  if (style.textStyle) Apply(*style.textStyle, button.Label().Native());
}

}  // namespace debug::ui
