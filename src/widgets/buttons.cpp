/*
 * Builds buttons from a spec: first the touchable body with its control, then the icon, label and
 * subtitle, placed by the body's size. The makers all go through MakeBody, so touch padding and
 * click wiring are the same for each kind. The returned GameButton points only at the parts that
 * were made and leaves the others null, which ShowButtonIcon relies on when it places the label
 * again.
 */
#include "widgets/buttons.hpp"

#include "widgets/art.hpp"
#include "widgets/binding.hpp"

namespace widgets {
namespace {

// The face of a body sits above the middle of its picture: the lip and the shadow take the bottom.
constexpr float kFaceRaise = 0.085f;
// Every touch area is at least this big, whatever the picture.
constexpr float kMinTouch = 120;

// Adds half of the missing length on each side: a button of 80 by 140 gets 20 left and right and
// nothing above or below. The size is read once, so a node enlarged or shrunk later keeps its old
// padding.
void EnsureTouchArea(engine::Node& node, engine::ui::Button& control) {
  glm::vec2 size = node.Size();
  float padX = std::max(0.0f, (kMinTouch - size.x) / 2);
  float padY = std::max(0.0f, (kMinTouch - size.y) / 2);
  control.touchPadding = {padX, padY, padX, padY};
}

engine::ui::Button& MakeControl(engine::Node& node, const ButtonSpec& spec) {
  auto& control = node.Add<engine::ui::Button>();
  if (spec.onClick) {
    // The subscription lives as long as the button's node.
    node.Add<ClickBinding>(control.clicked.Subscribe(spec.onClick));
  }
  EnsureTouchArea(node, control);
  return control;
}

}  // namespace

ButtonSpec Button(std::string name, ButtonColor color, std::function<void()> onClick) {
  ButtonSpec spec;
  // Copied before the next line moves the name away; in the other order the label would read a
  // moved-from string.
  spec.label = name;
  spec.name = std::move(name);
  spec.color = color;
  spec.onClick = std::move(onClick);
  return spec;
}

namespace {
// The body that a touch presses, with its control.
GameButton MakeBody(engine::Node& parent, const ButtonSpec& spec, const engine::SpriteFrame& picture) {
  auto& body = Picture(parent, spec.name, picture, spec.place);
  body.raycastTarget = true;
  auto& node = body.GetNode();
  return GameButton{node, MakeControl(node, spec), body};
}
}  // namespace

namespace {
constexpr float kTextLeft = 40;
constexpr float kIconGap = 30;
constexpr float kTextRight = 90;
// A share of the button's height, unlike the three lengths above, which are in layout units.
constexpr float kLineHeight = 0.62f;

// The width is what remains between the text's left edge and the right margin: a 400 wide button
// with text at 40 leaves 270.
Place LabelBesideIcon(glm::vec2 size, float textLeft, float top, float lineHeight) {
  return Place::At({0, 0.5f}, {textLeft, top}, {size.x - textLeft - kTextRight, lineHeight});
}
Place LabelAlone(glm::vec2 size, float raise, float lineHeight) {
  return Place::Centre({0, raise}, {size.x - 60, lineHeight});
}
}  // namespace

GameButton MakeButton(Kit& kit, engine::Node& parent, const ButtonSpec& spec) {
  GameButton button = MakeBody(parent, spec, ButtonBody(spec.color));
  auto& node = button.node;
  const ButtonTone& tone = palette::Tone(spec.color);
  glm::vec2 size = node.Size();
  float raise = size.y * kFaceRaise;
  float textLeft = kTextLeft;
  if (spec.icon) {
    // At most 70% of the button's height and never larger than the picture itself: on a 140 high
    // button a tall icon shrinks to 98, while one of 60 stays at 60.
    float iconSize = std::min(size.y * 0.7f, spec.icon->size.y);
    glm::vec2 iconBox = spec.label.empty() ? glm::vec2(iconSize) : spec.icon->size * (iconSize / spec.icon->size.y);
    // An icon alone sits in the middle. Beside a label its centre is worked out so that its left
    // edge stands 40 in from the button's left edge.
    glm::vec2 at = spec.label.empty() ? glm::vec2(0, raise) : glm::vec2(-size.x / 2 + kTextLeft + iconBox.x / 2, raise);
    button.icon = &Picture(node, "icon", *spec.icon, Place::Centre(at, iconBox));
    textLeft = kTextLeft + iconBox.x + kIconGap;
  }
  if (!spec.label.empty()) {
    // Beside an icon, or over a subtitle, the label reads from the left.
    bool beside = spec.icon.has_value() || !spec.subtitle.empty();
    TextSpec text{.type = spec.type,
                  .lip = tone.lip,
                  .align = beside ? engine::HorizontalAlign::Left : engine::HorizontalAlign::Center};
    // With a subtitle the two lines share the face, and their boxes just meet. On a 140 high
    // button the label is 58.8 high and centred 19.6 above the raised middle, the subtitle 36.4
    // high and 28 below it, so both end 9.8 below that middle.
    float lineHeight = spec.subtitle.empty() ? size.y * kLineHeight : size.y * 0.42f;
    float top = spec.subtitle.empty() ? raise : raise + size.y * 0.14f;
    Place place = beside ? LabelBesideIcon(size, textLeft, top, lineHeight) : LabelAlone(size, raise, lineHeight);
    button.label = &Text(kit, node, "label", spec.label, place, text);
    if (!spec.subtitle.empty()) {
      Place below = Place::At({0, 0.5f}, {textLeft, raise - size.y * 0.2f}, {size.x - textLeft - 90, size.y * 0.26f});
      button.subtitle = &Text(kit, node, "subtitle", spec.subtitle, below,
                              {.type = Type::Caption, .lip = tone.lip, .align = engine::HorizontalAlign::Left});
    }
  }
  return button;
}

void ShowButtonIcon(const GameButton& button, bool shown) {
  if (!button.icon) return;
  button.icon->GetNode().SetActive(shown);
  // Beside a subtitle the label is left-aligned with or without an icon, so only the picture
  // changes there.
  if (!button.label || button.subtitle) return;
  const glm::vec2 size = button.node.Size();
  const float raise = size.y * kFaceRaise;
  const float lineHeight = size.y * kLineHeight;
  // Uses the same sum and the same placing helpers as MakeButton, so hiding the icon and showing
  // it again brings the label back to where it was built.
  const float textLeft = kTextLeft + button.icon->GetNode().Size().x + kIconGap;
  Put(button.label->GetNode(),
      shown ? LabelBesideIcon(size, textLeft, raise, lineHeight) : LabelAlone(size, raise, lineHeight));
  button.label->SetAlignment(shown ? engine::HorizontalAlign::Left : engine::HorizontalAlign::Center,
                             engine::VerticalAlign::Middle);
}

GameButton MakeRoundButton(Kit& kit, engine::Node& parent, const ButtonSpec& spec) {
  GameButton button = MakeBody(parent, spec, RoundBody(spec.color));
  auto& node = button.node;
  glm::vec2 size = node.Size();
  float raise = size.y * kFaceRaise * 0.6f;
  if (spec.icon) {
    // Shrinks a wide icon to 55% of the button's width and never enlarges a small one: on a 120
    // wide button the limit is 66, so a 132 wide icon is halved. An icon takes precedence; the
    // label is made only without one.
    glm::vec2 iconSize = spec.icon->size * std::min(1.0f, size.x * 0.55f / spec.icon->size.x);
    button.icon = &Picture(node, "icon", *spec.icon, Place::Centre({0, raise}, iconSize));
  } else if (!spec.label.empty()) {
    button.label = &Text(kit, node, "label", spec.label, Place::Centre({0, raise}, size * 0.7f),
                         {.type = spec.type, .lip = palette::Tone(spec.color).lip});
  }
  return button;
}

GameButton MakeCloseButton(engine::Node& parent, std::string name, const Place& place, std::function<void()> onClick) {
  return MakeBody(parent, {.name = std::move(name), .place = place, .onClick = std::move(onClick)}, art::ui::close);
}

}  // namespace widgets
