/*
 * Keeps the chosen index and builds the open list as nodes under the canvas, from scratch each
 * time it opens. Open adds an overlay with a backdrop button and hands it to BuildPanel, which
 * sizes the panel and makes a button row for each option. A row's click runs SetValue and then
 * Close, which destroys the overlay and drops the click subscriptions. The handle to the overlay
 * is what tells whether the list is open.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // An index that still fits is kept, a larger one falls to the last option, and with no options
  // it is 0. This change does not go through valueChanged.
  value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  RefreshCaption();
  // Rows are built only in Open, which does nothing while a list is open, so the old list has to
  // be closed first.
  if (IsOpen()) {
    Close();
    Open();
  }
}

void Dropdown::SetValue(int value, bool notify) {
  // With three options, 7 becomes 2. Choosing the current value again ends at the next line,
  // without an event.
  value = std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (value == value_) return;
  value_ = value;
  RefreshCaption();
  if (notify) valueChanged.Invoke(value_);
}

void Dropdown::SetCaption(Label& caption) {
  caption_ = caption;
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  auto* caption = caption_.Get();
  if (caption) caption->SetPlainText(options_.empty() ? std::string() : options_[value_]);
}

void Dropdown::OnClick(const PointerEvent& /*event*/) {
  if (interactable && !IsOpen()) Open();
}

void Dropdown::Open() {
  auto* canvas = GetNode().GetInParents<Canvas>();
  if (!canvas || IsOpen()) {
    if (!canvas) log::Warning("ui", "dropdown {} is not on a canvas", GetNode().Path());
    return;
  }
  Node& root = canvas->GetNode();
  Node& overlay = root.AddChild(GetNode().Name() + "_list");
  overlay.SetSortingOrder(kListSortingOrder);
  overlay.Stretch();
  // The backdrop takes every touch beside the list, so nothing under it reacts while it is open.
  auto& backdrop = overlay.Add<Button>();
  backdrop.squash = false;
  subscriptions_ += backdrop.clicked.Subscribe([this] { Close(); });
  list_ = overlay;
  BuildPanel(overlay, root);
}

Node& Dropdown::BuildPanel(Node& overlay, Node& canvas) {
  Rect own = GetNode().LocalRect();
  glm::vec3 low = canvas.InverseTransformPoint(GetNode().TransformPoint(glm::vec3(own.min, 0)));
  glm::vec3 high = canvas.InverseTransformPoint(GetNode().TransformPoint(glm::vec3(own.Max(), 0)));
  size_t shown = options_.size();
  if (displayedOptions > 0) shown = std::min(shown, static_cast<size_t>(displayedOptions));
  float height = optionHeight * static_cast<float>(shown);
  Rect room = canvas.LocalRect();
  // With low.y 300, high.y 400, a list 360 high and a canvas from 0 to 1920, a list below would
  // end at -60 and one above at 760, so it opens above. When neither side has room it opens below.
  bool below = low.y - height >= room.min.y || high.y + height > room.Max().y;
  Node& panel = overlay.AddChild("panel");
  panel.SetLayout({.pivot = {0.5f, below ? 1.0f : 0.0f},
                   .anchoredPosition = {(low.x + high.x) * 0.5f, below ? low.y : high.y},
                   .sizeDelta = {high.x - low.x, height}});
  panel.Add<TouchArea>();
  Node& rows = panel.AddChild("rows");
  rows.SetLayout({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, height}});
  if (shown < options_.size()) {
    auto& scroll = panel.Add<ScrollView>();
    scroll.SetContent(rows);
    rows.Add<ContentSizeFitter>();
  }
  auto& group = rows.Add<LayoutGroup>(LayoutGroup::Kind::Vertical);
  group.controlChildSize = {true, true};
  group.forceExpand = {true, false};
  for (size_t i = 0; i < options_.size(); ++i) {
    Node& row = rows.AddChild(GetNode().Name() + "_option_" + std::to_string(i));
    row.SetSizeDelta({high.x - low.x, optionHeight});
    row.Add<LayoutElement>().preferredSize.y = optionHeight;
    auto& button = row.Add<Button>();
    button.squash = false;
    int index = static_cast<int>(i);
    subscriptions_ += button.clicked.Subscribe([this, index] {
      SetValue(index);
      Close();
    });
    if (buildOption) buildOption(row, options_[i], index == value_);
  }
  return panel;
}

void Dropdown::Close() {
  if (auto* list = list_.Get()) list->Destroy();
  list_ = nullptr;
  subscriptions_.Clear();
}

}  // namespace engine::ui
