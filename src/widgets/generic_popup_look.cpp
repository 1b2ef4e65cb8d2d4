/*
 * Makes a new popup frame for each SetTexts and keeps the buttons in a list, from which the whole
 * row is rebuilt after each change. SetTexts has to come before the buttons: it empties the list,
 * and without a frame no row is built.
 */
#include "widgets/generic_popup_look.hpp"

namespace widgets {
namespace {

ButtonColor ColorOf(foundation::GenericButtonColor color) {
  switch (color) {
    case foundation::GenericButtonColor::Green:
      return ButtonColor::Green;
    case foundation::GenericButtonColor::Blue:
      return ButtonColor::Blue;
    case foundation::GenericButtonColor::Red:
      return ButtonColor::Red;
    case foundation::GenericButtonColor::None:
      break;
  }
  // None has no tone of its own and ends up grey.
  return ButtonColor::Grey;
}

}  // namespace

GenericPopupLook::GenericPopupLook(Kit& kit, engine::Node& root)
    : kit_(kit), content_(Add(root, "Content", Place::Fill())) {}

void GenericPopupLook::SetTexts(std::string_view title, std::string_view message) {
  for (size_t i = 0; i < content_.ChildCount(); ++i) content_.Child(i).Destroy();
  frame_ = std::make_unique<PopupFrame>(kit_, content_,
                                        PopupSpec{.title = std::string(title), .size = {900, 760}, .intoParent = true});
  frame_->Text(message);
  buttons_.clear();
}

void GenericPopupLook::ClearButtons() {
  buttons_.clear();
  BuildRow();
}

void GenericPopupLook::AddButton(std::string_view text, foundation::GenericButtonColor color,
                                 std::function<void()> onClick) {
  buttons_.push_back(Button(std::string(text), ColorOf(color), std::move(onClick)));
  BuildRow();
}

void GenericPopupLook::BuildRow() {
  if (auto* row = row_.Get()) row->Destroy();
  row_ = {};
  if (!frame_ || buttons_.empty()) return;
  // A copy, so the new name does not stick: when a second button is added, the first is rebuilt
  // under its own name.
  auto buttons = buttons_;
  // A popup's only button closes it without spending: it goes by the name that does so everywhere.
  if (buttons.size() == 1) buttons.front().name = "continue";
  auto made = frame_->Row(buttons);
  // Row returns only the buttons, so the row's node is reached through the first, which exists
  // because an empty list returned above.
  row_ = made.front().node.Parent();
}

}  // namespace widgets
