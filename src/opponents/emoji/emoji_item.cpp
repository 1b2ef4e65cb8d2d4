/*
 * Builds the buttons of the emoji panel and turns a press into a send. Both builders put an
 * EmojiItem on the button's node, with whichever of its icon and text does not apply set to None,
 * and then call Bind, which links the click to that item's ButtonAction. The item passes its three
 * values to the stored callback; with an empty callback a press does nothing.
 */
#include "opponents/emoji/emoji_item.hpp"

#include "engine/ui/button.hpp"
#include "opponents/emoji/emoji_helper.hpp"
#include "widgets/binding.hpp"
#include "widgets/buttons.hpp"
#include "widgets/type.hpp"

namespace opponents {

void EmojiItem::ButtonAction() const {
  if (send_) send_(EType, EIcon, EText);
}

namespace {

// The builders add the EmojiItem before calling this, since Get has to find it here.
void Bind(engine::Node& node, engine::ui::Button& control) {
  auto& item = *node.Get<EmojiItem>();
  node.Add<widgets::ClickBinding>(control.clicked.Subscribe([&item] { item.ButtonAction(); }));
}

}  // namespace

engine::Node& MakeTextItem(widgets::Kit& kit, engine::Node& parent, const EmojiHelper& helper,
                           EmojiItem::EmojiText text, const widgets::Place& place, EmojiItem::Send send) {
  auto key = std::string(helper.GetEmojiMessage(text));
  // The node name keeps the key from after its first underscore: `x_wow` gives `emoji_wow`.
  // Without an underscore npos + 1 wraps to 0 and the whole key stays.
  auto button = widgets::MakeButton(kit, parent,
                                    {.name = "emoji_" + key.substr(key.find('_') + 1),
                                     .label = key,
                                     .color = widgets::ButtonColor::Blue,
                                     .place = place,
                                     .type = widgets::Type::Caption});
  button.node.Add<EmojiItem>(EmojiItem::EmojiType::Text, EmojiItem::EmojiIcon::None, text, std::move(send));
  Bind(button.node, button.control);
  return button.node;
}

engine::Node& MakeIconItem(engine::Node& parent, const EmojiHelper& helper, EmojiItem::EmojiIcon icon,
                           const widgets::Place& place, EmojiItem::Send send) {
  auto& node = widgets::Add(parent, std::string("emoji_icon_") + std::to_string(static_cast<int>(icon)), place);
  // The icon's own picture, as the bubble will show it.
  auto* picture = helper.GetEmojiIcon(node, icon);
  if (picture) picture->raycastTarget = true;
  auto& control = node.Add<engine::ui::Button>();
  // Widens the touch area to 120 across: a width of 80 gets 20 on every side, a width of 160 gets
  // 0.
  control.touchPadding = glm::vec4(std::max(0.0f, (120 - place.size.x) / 2));
  node.Add<EmojiItem>(EmojiItem::EmojiType::Icon, icon, EmojiItem::EmojiText::None, std::move(send));
  Bind(node, control);
  return node;
}

}  // namespace opponents
