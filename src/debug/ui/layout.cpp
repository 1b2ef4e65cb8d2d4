/*
 * Turns descriptions of layout groups, safe areas and screens into engine components. The
 * constructors only store values; each InstantiateComponent calls Element's version first, after
 * which SceneObject can be used, and then adds its own component to that node. A Screen also puts
 * a Toolkit on its node, through which the controls below it reach text, textures and input. The
 * change listener differs from the rest: it is a component that compares its node's size in
 * LateUpdate and calls its subscribers.
 */
#include "debug/ui/layout.hpp"

#include "debug/ui/controls.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

namespace debug::ui {

LayoutElement::LayoutElement(LayoutElementParts parts)
    : Element({.name = std::move(parts.name), .children = std::move(parts.children), .ref = parts.ref}),
      preferred_(parts.preferredWidth, parts.preferredHeight),
      flexible_(parts.flexibleWidth, parts.flexibleHeight) {}

void LayoutElement::InstantiateComponent(engine::Node& parent, const Styles& styles) {
  Element::InstantiateComponent(parent, styles);
  auto& element = SceneObject().Add<engine::ui::LayoutElement>();
  // Written even when the caller set nothing: an unset size goes in as 0, not as the component's
  // own default.
  element.preferredSize = preferred_;
  element.flexibleSize = flexible_;
}

// Alignment and spacing are optional so that a given zero differs from an absent value: spacing 0
// stays 0, as the scrolls rely on, while an absent one becomes 50.
LineGroup::LineGroup(engine::ui::LayoutGroup::Kind kind, GroupParts parts)
    : Element({.name = std::move(parts.name),
               .children = std::move(parts.children),
               .vectors = parts.vectors,
               .ref = parts.ref}),
      kind_(kind),
      padding_(parts.padding),
      childAlignment_(parts.childAlignment.value_or(engine::ui::align::kMiddleCenter)),
      spacing_(parts.spacing.value_or(kDefaultSpacing)),
      control_(parts.childControlWidth, parts.childControlHeight),
      expand_(parts.childForceExpandWidth, parts.childForceExpandHeight) {}

void LineGroup::InstantiateComponent(engine::Node& parent, const Styles& styles) {
  Element::InstantiateComponent(parent, styles);
  auto& group = SceneObject().Add<engine::ui::LayoutGroup>(kind_);
  group.childAlignment = childAlignment_;
  group.padding = padding_;
  group.spacing = spacing_;
  group.controlChildSize = control_;
  group.forceExpand = expand_;
}

SafeArea::SafeArea(std::string name, foundation::SafeAreaSystem* system, Children children, RefElementBase* ref)
    : Element({.name = std::move(name),
               .children = std::move(children),
               .vectors = {.anchorPosition = glm::vec2(0),
                           .anchorMin = glm::vec2(0),
                           .anchorMax = glm::vec2(1),
                           .pivot = glm::vec2(0),
                           .sizeDelta = glm::vec2(0)},
               .ref = ref}),
      system_(system) {}

void SafeArea::InstantiateComponent(engine::Node& parent, const Styles& styles) {
  Element::InstantiateComponent(parent, styles);
  auto& node = SceneObject();
  // Without a system the simple behaviour works alone, and none of the waking order below matters.
  if (!system_) {
    node.Add<foundation::SimpleSafeArea>();
    return;
  }
  // Off while the behaviour is added, so that it first wakes with its system already known.
  const bool active = node.ActiveSelf();
  node.SetActive(false);
  node.Add<foundation::SafeAreaBehaviour>(*system_);
  // Puts back the earlier state instead of plain true, so a node that was inactive stays inactive.
  node.SetActive(active);
}

Screen::Screen(ScreenParts parts)
    : Element({.name = std::move(parts.name),
               .children = std::move(parts.children),
               .ref = parts.ref,
               .styles = std::move(parts.styles)}),
      order_(parts.order),
      interactable_(parts.interactable),
      text_(parts.text),
      textures_(parts.textures),
      input_(parts.input) {}

void Screen::InstantiateComponent(engine::Node& parent, const Styles& styles) {
  Element::InstantiateComponent(parent, styles);
  auto& node = SceneObject();
  // The canvas scales the reference resolution to the screen, as every screen of the game does.
  node.Add<engine::ui::Canvas>(order_);
  auto& group = node.Add<engine::ui::CanvasGroup>();
  // One flag drives both settings: a screen that is not interactable also lets touches through to
  // what lies beneath it.
  group.interactable = interactable_;
  group.blocksRaycasts = interactable_;
  // Text and textures are dereferenced, so both must be present. Input is handed on as a pointer
  // and may be null, in which case an InputField on this screen throws when instantiated while a
  // Dropdown does not ask for it.
  if (text_ && textures_) node.Add<Toolkit>(ToolkitParts{.text = *text_, .textures = *textures_, .input = input_});
}

// The caller's children move into the safe area, and the screen gets that as its one child. The
// remaining parts are passed on by hand, so a field added to ScreenParts must be added here too or
// it is lost.
ScreenWithSafeArea::ScreenWithSafeArea(foundation::SafeAreaSystem* system, ScreenParts parts)
    : Screen({.name = std::move(parts.name),
              .order = parts.order,
              .text = parts.text,
              .textures = parts.textures,
              .input = parts.input,
              .children = {Make<SafeArea>("safe area", system, std::move(parts.children))},
              .ref = parts.ref,
              .styles = std::move(parts.styles),
              .interactable = parts.interactable}) {}

int RectTransformChangeListener::Subscribe(Callback callback) {
  // The counter is raised before use, so the first id is 1. Ids are not handed out again after
  // Unsubscribe.
  callbacks_.emplace_back(++nextId_, std::move(callback));
  return nextId_;
}

// An id that is not in the list changes nothing.
void RectTransformChangeListener::Unsubscribe(int id) {
  std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

void RectTransformChangeListener::LateUpdate(float /*deltaSeconds*/) {
  const glm::vec2 size = GetNode().Size();
  if (size_ && *size_ == size) return;
  // The first pass only records the size. With widths of 800, 900 and 900 on successive passes and
  // the same height, the callbacks run once, on the second.
  const bool changed = size_.has_value();
  size_ = size;
  if (!changed) return;
  // A copy: a callback may unsubscribe.
  const auto callbacks = callbacks_;
  // Since the loop runs over the copy, a callback removed during the pass is still called in it,
  // and one added during the pass waits for the next change.
  for (const auto& [id, callback] : callbacks) callback();
}

}  // namespace debug::ui
