// Debug screens described in code: a tree of plain `Element`s, with optional styles, that one call
// turns into live nodes of the engine's UI toolkit. An element is a description until it is
// instantiated; afterwards it refers to the nodes it made, which live on with the scene. Sizes and
// positions are in the canvas units of the root screen (1080 x 1920).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace debug::ui {

class Element;

// What a style is for is told by its kind; a tag lets one element ask for one of several.
class Style {
 public:
  explicit Style(std::string tag = {}) : tag(std::move(tag)) {}
  virtual ~Style() = default;
  std::string tag;
};

class Styles {
 public:
  Styles() = default;
  Styles(std::initializer_list<std::shared_ptr<const Style>> styles) : styles(styles) {}

  // The style of kind T tagged `tag`, else the first of kind T, else none.
  template <class T>
  const T* GetStyle(std::string_view tag = {}) const {
    const T* first = nullptr;
    for (const auto& style : styles) {
      const auto* kind = dynamic_cast<const T*>(style.get());
      if (!kind) continue;
      if (!tag.empty() && kind->tag == tag) return kind;
      if (!first) first = kind;
    }
    return first;
  }

  std::vector<std::shared_ptr<const Style>> styles;
};

// A new list: every style of `first`, then every style of `second`; look-ups take the first match,
// so `first` wins.
Styles With(const Styles& first, const Styles& second);

// Hands code the element being built, so that an inner element of a composite can be reached later.
class RefElementBase {
 public:
  virtual ~RefElementBase() = default;
  Element* element = nullptr;
};

template <class T>
class RefElement : public RefElementBase {
 public:
  // The referenced element as a T; none when it is not one.
  T* Value() const { return dynamic_cast<T*>(element); }
};

// Where an element stands in its parent; each absent value takes the element's default.
struct Vectors {
  std::optional<glm::vec2> anchorPosition;
  std::optional<glm::vec2> anchorMin;
  std::optional<glm::vec2> anchorMax;
  std::optional<glm::vec2> pivot;
  std::optional<glm::vec2> sizeDelta;
};

using Children = std::vector<std::shared_ptr<Element>>;

struct ElementParts {
  std::string name;
  Children children;
  Vectors vectors;
  bool active = true;
  RefElementBase* ref = nullptr;
  Styles styles;
};

class Element {
 public:
  // The defaults stretch an element over its parent.
  static constexpr glm::vec2 kAnchorMin{0, 0}, kAnchorMax{1, 1}, kPivot{0.5f, 0.5f};

  explicit Element(ElementParts parts);
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  // Builds the element's subtree under `parent`, with the styles handed down from above. A root
  // screen goes under the scene's root.
  virtual void Instantiate(engine::Node& parent, const Styles& inherited = {});
  // Children must be added before instantiation.
  virtual void AddChild(std::shared_ptr<Element> child);

  // The node made for the element; asked for before instantiation it throws "Component not
  // instantiated yet".
  engine::Node& SceneObject() const;
  bool IsInstantiated() const { return instantiated_; }
  const std::string& Name() const { return name_; }
  const Children& ChildElements() const { return children_; }

  // Fired once the element and its subtree exist.
  std::function<void(engine::Node&)> onInstantiated;

 protected:
  // Makes the node and sets its rectangle; kinds that extend it put their components in place
  // before the children are built.
  virtual void InstantiateComponent(engine::Node& parent, const Styles& styles);
  virtual void InstantiateChildren(const Styles& styles);
  virtual void ApplyStyling(const Styles& /*styles*/) {}

  std::string name_;
  Children children_;
  bool active_;
  Styles styles_;
  glm::vec2 anchorPosition_;
  glm::vec2 anchorMin_;
  glm::vec2 anchorMax_;
  glm::vec2 pivot_;
  glm::vec2 sizeDelta_;
  glm::vec3 localScale_{1};

 private:
  engine::Handle<engine::Node> node_;
  bool instantiated_ = false;
};

// Takes `value`'s place where it is given, else the default.
inline glm::vec2 Or(const std::optional<glm::vec2>& value, glm::vec2 fallback) { return value.value_or(fallback); }

// Builds an element of kind T, ready to be a child.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace debug::ui
