/*
 * Builds the small widgets that show a count or a state: the pill with its optional plus button,
 * the badge and the sliding switch. Pill and badge show plain numbers, while the switch shows a
 * localized word. The switch is put in its first position without movement, and after that it
 * follows its toggle's changed event, which also drives the caller's callback.
 */
#include "widgets/counters.hpp"

#include <algorithm>

#include "engine/tween/node_tweens.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/type.hpp"

namespace widgets {
namespace {

constexpr float kKnobSeconds = 0.15f;
constexpr float kWordMargin = 10;

}  // namespace

Pill MakePill(Kit& kit, engine::Node& parent, std::string name, const engine::SpriteFrame& icon, const Place& place,
              std::function<void()> onPlus) {
  auto& body = Picture(parent, std::move(name), art::ui::pill, place);
  auto& node = body.GetNode();
  glm::vec2 size = node.Size();
  // The icon is taller than the pill and hangs a quarter of its width over the left edge, so three
  // quarters of it take room from the number.
  float iconHeight = size.y * 1.15f;
  glm::vec2 iconSize = icon.size * (iconHeight / icon.size.y);
  auto& iconImage = Picture(node, "icon", icon, Place::At({0, 0.5f}, {-iconSize.x * 0.25f, 0}, iconSize));
  // Room kept on the right: a square for the plus, or a plain margin. In a 240 by 80 pill with a
  // square icon and a plus, the icon takes 69 and the plus 80, so the number gets 81 and its
  // centre moves 5.5 to the left.
  float right = onPlus ? size.y : 20;
  // A number, not a key: a change of language must not put the key back over the count.
  auto& value = Literal(
      kit, node, "value", "0",
      Place::Centre({(iconSize.x * 0.75f - right) / 2, 0}, {size.x - iconSize.x * 0.75f - right - 10, size.y * 0.8f}),
      {.type = Type::Heading});
  Pill pill{node, value, iconImage};
  if (onPlus) {
    auto& plus =
        Picture(node, "plus", art::ui::badge_plus, Place::At({1, 0.5f}, {size.y * 0.3f, 0}, glm::vec2(size.y)));
    plus.raycastTarget = true;
    auto& control = plus.GetNode().Add<engine::ui::Button>();
    control.touchPadding = glm::vec4((120 - size.y) / 2);
    plus.GetNode().Add<ClickBinding>(control.clicked.Subscribe(std::move(onPlus)));
    pill.plus = &control;
  }
  return pill;
}

// A negative count asks for a plus instead of a number; zero is still written as 0.
engine::Node& MakeBadge(Kit& kit, engine::Node& parent, int count, const Place& place) {
  auto& badge = Picture(parent, "badge", count < 0 ? art::ui::badge_plus : art::ui::badge_count, place);
  if (count >= 0) {
    glm::vec2 size = badge.GetNode().Size();
    Literal(kit, badge.GetNode(), "count", std::to_string(count), Place::Centre({0, size.y * 0.04f}, size * 0.7f),
            {.type = Type::Small, .lip = palette::kRed.lip});
  }
  return badge.GetNode();
}

void Switch::Awake() {
  changed_ = toggle_.changed.Subscribe([this](bool on) { Show(on, true); });
}

void Switch::Show(bool on, bool animate) {
  track_.sprite = on ? art::ui::toggle_on : art::ui::toggle_off;
  // The knob stops 2 short of the track's end. A 160 by 80 track has a knob of 84, which gives 36
  // to either side of the middle.
  float travel = GetNode().Size().x / 2 - knob_.Size().x / 2 - 2;
  float x = on ? travel : -travel;
  // A slide still running from an earlier change has to stop first, or it would go on moving the
  // knob against the new position.
  engine::TweenSystem::Current().Kill(knob_);
  if (animate) {
    engine::tween::AnchorPositionX(knob_, x, kKnobSeconds).SetEase(engine::Ease::OutCubic);
  } else {
    knob_.SetAnchoredPosition({x, knob_.AnchoredPosition().y});
  }
  // The word sits in the part of the track that the knob leaves free.
  float textX = (on ? -1.0f : 1.0f) * (knob_.Size().x / 2 - kWordMargin / 2);
  text_.GetNode().SetAnchoredPosition({textX, 0});
  if (auto* localized = text_.GetNode().Get<foundation::LocalizedLabel>()) {
    // Sets the key, not the finished word, so that the word stays tied to the localization.
    localized->SetKey(on ? "on" : "off");
  } else {
    text_.SetText(on ? "on" : "off");
  }
}

Switch& MakeSwitch(Kit& kit, engine::Node& parent, std::string name, const Place& place, bool on,
                   std::function<void(bool)> onChange) {
  auto& track = Picture(parent, std::move(name), on ? art::ui::toggle_on : art::ui::toggle_off, place);
  track.raycastTarget = true;
  auto& node = track.GetNode();
  glm::vec2 size = node.Size();
  const float knobSide = size.y * 1.05f;
  // The word takes the whole track beside the knob, so that longer words still fit.
  auto& text = Text(kit, node, "state", on ? "on" : "off",
                    Place::Centre({0, 0}, {size.x - knobSide - kWordMargin * 2, size.y * 0.6f}), {.type = Type::Small});
  auto& knob = Picture(node, "knob", art::ui::toggle_knob, Place::Centre({0, 0}, glm::vec2(knobSide)));
  auto& toggle = node.Add<engine::ui::Toggle>();
  toggle.squash = false;
  toggle.SetIsOn(on, false);
  toggle.touchPadding = {0, std::max(0.0f, (120 - size.y) / 2), 0, std::max(0.0f, (120 - size.y) / 2)};
  auto& widget = node.Add<Switch>(toggle, track, knob.GetNode(), text);
  widget.Show(on, false);
  // Subscribed only after the starting state is in place, so building the switch does not call
  // onChange.
  if (onChange) node.Add<ClickBinding>(toggle.changed.Subscribe(std::move(onChange)));
  return widget;
}

}  // namespace widgets
