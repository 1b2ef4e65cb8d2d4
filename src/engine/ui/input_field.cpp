/*
 * Holds the text twice: as code points, which Type edits, and as UTF-8, which the label and the
 * events get. OnClick takes focus through the EventSystem, Update feeds typed text to Type while
 * focused, and OnLoseFocus ends the edit, whether a line break, a touch elsewhere or disabling
 * caused it. Refresh brings the label, placeholder and caret in line with the state.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/text/label.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/event_system.hpp"

namespace engine::ui {
namespace {

// Half a blink of the caret.
constexpr float kBlinkSeconds = 0.5f;

bool Controls(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029; }

}  // namespace

void InputField::SetTextLabel(Label& label) {
  label_ = label;
  Refresh();
}

void InputField::SetPlaceholder(Label& label) {
  placeholder_ = label;
  Refresh();
}

void InputField::SetCaret(Node& caret) {
  caret_ = caret;
  Refresh();
}

void InputField::SetText(std::string_view text) {
  characters_.clear();
  Type(text);
}

void InputField::Type(std::string_view typed) {
  bool edited = false;
  // With a limit of 3, typing a, b, c, d, backspace, e gives "abe": d is dropped, the backspace
  // removes c and e takes its place.
  for (char32_t c : DecodeUtf8(typed)) {
    if (c == U'\b' || c == 0x7f) {
      if (!characters_.empty()) characters_.pop_back(), edited = true;
    } else if (c == U'\n' || c == U'\r') {
      if (focused_) OnLoseFocus();
    } else if (!Controls(c) && (characterLimit == 0 || characters_.size() < characterLimit)) {
      characters_.push_back(c);
      edited = true;
    }
  }
  text_ = EncodeUtf8(characters_);
  Refresh();
  if (edited) changed.Invoke(text_);
}

void InputField::OnClick(const PointerEvent& event) {
  if (!interactable || focused_) return;
  focused_ = true;
  blink_ = 0;
  system_ = event.system;
  if (event.system) event.system->SetFocus(this);
  Refresh();
}

void InputField::OnLoseFocus() {
  if (!focused_) return;
  // Cleared before SetFocus, which calls back into this method; that second call returns at the
  // check above, so endEdit fires once.
  focused_ = false;
  if (auto* system = system_.Get(); system && system->Focus() == this) system->SetFocus(nullptr);
  Refresh();
  endEdit.Invoke(text_);
}

void InputField::OnDisable() { OnLoseFocus(); }

void InputField::Update(float deltaSeconds) {
  if (!focused_) return;
  if (!input_.TypedText().empty()) {
    blink_ = 0;
    Type(input_.TypedText());
  }
  blink_ += deltaSeconds;
  if (auto* caret = caret_.Get()) {
    // focused_ is read again because a line break in Type may have ended the edit. At blink_ 0.7
    // the caret is hidden, at 1.2 it shows.
    caret->SetActive(focused_ && std::fmod(blink_, 2 * kBlinkSeconds) < kBlinkSeconds);
  }
}

void InputField::Refresh() {
  if (auto* label = label_.Get()) label->SetPlainText(text_);
  if (auto* placeholder = placeholder_.Get()) placeholder->GetNode().SetActive(text_.empty() && !focused_);
  if (auto* caret = caret_.Get()) caret->SetActive(focused_);
  // Comes last because the caret's place is read from the label's new text.
  PlaceCaret();
}

void InputField::PlaceCaret() {
  auto* caret = caret_.Get();
  auto* label = label_.Get();
  if (!caret || !label || !focused_) return;
  Rect shown = label->TextRect();
  glm::vec3 end(shown.Max().x, label->GetNode().LocalRect().Center().y, 0);
  caret->SetWorldPosition(label->GetNode().TransformPoint(end));
}

}  // namespace engine::ui
