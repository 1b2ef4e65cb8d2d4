// The few events, input-block processes and analytics calls that screens use, in their smallest
// form until the game's bus provides them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.hpp"

namespace foundation {

using SimpleEvent = engine::Event<>;

enum class GenericButtonColor { None, Green, Blue, Red };

// One button of a generic popup: its text key, what a tap does, and its colour.
struct GenericPopupButton {
  GenericPopupButton(std::string text, std::function<void()> action, GenericButtonColor color)
      : color(color), text(std::move(text)), action(std::move(action)) {}
  GenericButtonColor color = GenericButtonColor::None;
  std::string text;
  std::function<void()> action;
};

// Title key, message key and the buttons of a generic popup.
using PopupEvent = engine::Event<std::string, std::string, std::vector<GenericPopupButton>>;

// Named, overlapping holds on touch input; input is blocked while any is held.
class ProcessesVariable {
 public:
  void AddProcess(const std::string& name, int amount) {
    holds_[name] += amount;
    changed_.Invoke();
  }
  void RemoveProcess(const std::string& name, int amount) {
    auto found = holds_.find(name);
    if (found == holds_.end()) return;
    if ((found->second -= amount) <= 0) holds_.erase(found);
    changed_.Invoke();
  }
  bool IsEmpty() const { return holds_.empty(); }
  [[nodiscard]] engine::Subscription Subscribe(std::function<void()> listener) {
    return changed_.Subscribe(std::move(listener));
  }

 private:
  std::map<std::string, int> holds_;
  engine::Event<> changed_;
};

// One analytics parameter: a name with a text or a whole number.
struct Parameter {
  std::string name;
  std::variant<std::string, int64_t> value;
};

// Where analytics events go; none drops them.
using AnalyticsLog = std::function<void(std::string_view name, std::vector<Parameter> parameters)>;

}  // namespace foundation
