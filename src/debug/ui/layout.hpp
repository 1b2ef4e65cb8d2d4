// The code-built library's layout and screen elements: a layout element's sizes, horizontal and
// vertical groups, the safe area, and the screens that hold everything else.
#pragma once

#include "debug/ui/element.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/ui/safe_area.hpp"

namespace debug::ui {

struct LayoutElementParts {
  std::string name;
  Children children;
  float preferredWidth = 0, preferredHeight = 0, flexibleWidth = 0, flexibleHeight = 0;
  RefElementBase* ref = nullptr;
};

class LayoutElement : public Element {
 public:
  explicit LayoutElement(LayoutElementParts parts);

 protected:
  void InstantiateComponent(engine::Node& parent, const Styles& styles) override;

 private:
  glm::vec2 preferred_, flexible_;
};

struct GroupParts {
  std::string name;
  Children children;
  engine::ui::Padding padding;
  std::optional<glm::vec2> childAlignment;  // middle centre when absent
  std::optional<float> spacing;             // 50 when absent
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;
  Vectors vectors;
  RefElementBase* ref = nullptr;
};

// A row or a column of its children, by the toolkit's layout group.
class LineGroup : public Element {
 public:
  static constexpr float kDefaultSpacing = 50;

  LineGroup(engine::ui::LayoutGroup::Kind kind, GroupParts parts);

 protected:
  void InstantiateComponent(engine::Node& parent, const Styles& styles) override;

 private:
  engine::ui::LayoutGroup::Kind kind_;
  engine::ui::Padding padding_;
  glm::vec2 childAlignment_;
  float spacing_;
  glm::bvec2 control_, expand_;
};

class HorizontalGroup : public LineGroup {
 public:
  explicit HorizontalGroup(GroupParts parts) : LineGroup(engine::ui::LayoutGroup::Kind::Horizontal, std::move(parts)) {}
};

class VerticalGroup : public LineGroup {
 public:
  explicit VerticalGroup(GroupParts parts) : LineGroup(engine::ui::LayoutGroup::Kind::Vertical, std::move(parts)) {}
};

// Fits itself to the part of the screen the device leaves uncovered: through the app's safe-area
// system when one is given, else on its own.
class SafeArea : public Element {
 public:
  SafeArea(std::string name, foundation::SafeAreaSystem* system, Children children, RefElementBase* ref = nullptr);

 protected:
  void InstantiateComponent(engine::Node& parent, const Styles& styles) override;

 private:
  foundation::SafeAreaSystem* system_;
};

struct ScreenParts {
  std::string name;
  int order = 0;  // the canvas's sorting order
  // What the controls below are made with; a screen without it can hold only layout.
  engine::TextSystem* text = nullptr;
  engine::TextureStore* textures = nullptr;
  engine::Input* input = nullptr;
  Children children;
  RefElementBase* ref = nullptr;
  Styles styles;
  bool interactable = true;
};

// A canvas of its own over the whole screen, at the reference resolution.
class Screen : public Element {
 public:
  explicit Screen(ScreenParts parts);

 protected:
  void InstantiateComponent(engine::Node& parent, const Styles& styles) override;

 private:
  int order_;
  bool interactable_;
  engine::TextSystem* text_;
  engine::TextureStore* textures_;
  engine::Input* input_;
};

// A screen whose only child is a safe area named "safe area", which holds the given children.
class ScreenWithSafeArea : public Screen {
 public:
  ScreenWithSafeArea(foundation::SafeAreaSystem* system, ScreenParts parts);
};

// Runs its callbacks whenever its node's rectangle changes size.
class RectTransformChangeListener : public engine::Component {
 public:
  using Callback = std::function<void()>;
  // Unsubscribe by the id that Subscribe returned.
  int Subscribe(Callback callback);
  void Unsubscribe(int id);

 protected:
  void LateUpdate(float deltaSeconds) override;

 private:
  std::vector<std::pair<int, Callback>> callbacks_;
  int nextId_ = 0;
  std::optional<glm::vec2> size_;
};

}  // namespace debug::ui
