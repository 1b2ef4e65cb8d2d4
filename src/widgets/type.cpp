/*
 * Turns a named style into label settings and builds labels from them. Text goes through Literal,
 * which goes through ApplyType, so a style is applied the same way on every path. Spec is the
 * single table of weights and sizes.
 */
#include "widgets/type.hpp"

#include <algorithm>

namespace widgets {
namespace {

// Text never shrinks below this, the smallest size that reads on a phone held at arm's length.
constexpr float kSmallestReadable = 30;
// The lip's outline and drop, as a share of the text's size.
constexpr float kOutlineShare = 0.08f;
constexpr float kShadowShare = 0.06f;

}  // namespace

TypeSpec Spec(Type type) {
  using engine::FontWeight;
  switch (type) {
    case Type::Logo:
      return {FontWeight::Black, 138};
    case Type::Title:
      return {FontWeight::Black, 72};
    case Type::Large:
      return {FontWeight::Black, 70};
    case Type::Button:
      return {FontWeight::Black, 54};
    case Type::Heading:
      return {FontWeight::Black, 48};
    case Type::Body:
      return {FontWeight::Bold, 42};
    case Type::Caption:
      return {FontWeight::Black, 36};
    case Type::Small:
      return {FontWeight::Black, 32};
  }
  // Reached only by a value outside the enum, which gets the Body style.
  return {FontWeight::Bold, 42};
}

// Outline and shadow scale with the nominal size: a Button at 54 gets an outline of 4.32 and a
// drop of 3.24.
void ApplyType(engine::Label& label, const TextSpec& spec) {
  TypeSpec type = Spec(spec.type);
  label.SetFont(type.weight);
  label.SetSize(type.size);
  label.SetMinSize(std::min(type.size, kSmallestReadable));
  label.SetWrap(spec.wrap);
  label.SetAlignment(spec.align, engine::VerticalAlign::Middle);
  label.SetColor(spec.color);
  if (spec.lip) {
    label.SetOutline(type.size * kOutlineShare, *spec.lip);
    label.SetShadow({0, -type.size * kShadowShare}, *spec.lip);
  } else {
    // Clears the lip a label may still carry from an earlier style.
    label.SetOutline(0, engine::Color::Clear());
    label.SetShadow({0, 0}, engine::Color::Clear());
  }
}

engine::Label& Literal(Kit& kit, engine::Node& parent, std::string name, std::string_view text, const Place& place,
                       const TextSpec& spec) {
  auto& label = Add(parent, std::move(name), place).Add<engine::Label>(kit.text);
  ApplyType(label, spec);
  label.SetText(text);
  return label;
}

engine::Label& Text(Kit& kit, engine::Node& parent, std::string name, std::string_view key, const Place& place,
                    const TextSpec& spec) {
  // The key itself is the first text, so it is what shows when the kit has no localizer or no
  // language signal.
  auto& label = Literal(kit, parent, std::move(name), key, place, spec);
  if (kit.localizer && kit.languageChanged) {
    label.GetNode().Add<foundation::LocalizedLabel>(*kit.localizer, *kit.languageChanged).SetKey(std::string(key));
  }
  return label;
}

}  // namespace widgets
