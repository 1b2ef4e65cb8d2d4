// A single line of typed text. A tap gives it focus; while focused it takes the text typed since the
// last frame, a backspace ("\b" in the typed text) removes the last character and a line break ends
// the edit, as does a touch anywhere else. What the player types is shown exactly as typed: the label
// is set in plain mode, so markup in it is never read. An empty field shows its placeholder.
#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
class Label;
}

namespace engine::ui {

class InputField : public Component, public RaycastTarget, public PressHandler, public FocusHandler {
 public:
  explicit InputField(Input& input) : input_(input) {}

  // The label that shows the text, the one shown while it is empty, and a caret node; the caret is
  // moved in the text label's space to the end of the text.
  void SetTextLabel(Label& label);
  void SetPlaceholder(Label& label);
  void SetCaret(Node& caret);

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  bool Focused() const { return focused_; }
  // The most characters (code points) the field holds; 0 for no limit.
  size_t characterLimit = 0;

  Event<const std::string&> changed;
  Event<const std::string&> endEdit;

  bool Interactable() const override { return interactable; }
  bool interactable = true;
  void OnClick(const PointerEvent& event) override;
  void OnLoseFocus() override;

 protected:
  void Start() override { Refresh(); }
  void Update(float deltaSeconds) override;
  void OnDisable() override;

 private:
  void Type(std::string_view typed);
  void Refresh();
  void PlaceCaret();

  Input& input_;
  std::u32string characters_;
  std::string text_;
  Handle<Label> label_;
  Handle<Label> placeholder_;
  Handle<Node> caret_;
  Handle<EventSystem> system_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace engine::ui
