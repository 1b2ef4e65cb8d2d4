// A choice among a few options. It shows the chosen option in its caption; a tap opens the list of
// options above everything else on its canvas, below the control or above it where the screen ends.
// Tapping an option chooses it, tapping beside the list closes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
class Label;
}

namespace engine::ui {

class Dropdown : public Component, public RaycastTarget, public PressHandler {
 public:
  // Draws over the rest of its canvas.
  static constexpr int kListSortingOrder = 30000;

  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return options_; }
  int Value() const { return value_; }
  // Chooses an option, clamped to the list; `notify` says whether `valueChanged` hears of it.
  void SetValue(int value, bool notify = true);
  void SetCaption(Label& caption);

  // Gives an option's row its look (a background, a label); rows are named after the control:
  // NAME_option_INDEX.
  std::function<void(Node& row, const std::string& option, bool chosen)> buildOption;
  float optionHeight = 120;
  // Rows shown at once; a longer list scrolls. 0 shows every row.
  int displayedOptions = 0;

  bool IsOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();
  Node* List() const { return list_.Get(); }

  Event<int> valueChanged;

  bool Interactable() const override { return interactable; }
  bool interactable = true;
  void OnClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override { Close(); }

 private:
  void RefreshCaption();
  Node& BuildPanel(Node& overlay, Node& canvas);

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Label> caption_;
  Handle<Node> list_;
  Subscriptions subscriptions_;
};

}  // namespace engine::ui
