/*
 * Builds a scrolling column and a scrolling row from the same pieces: a viewport holding the
 * content, and a bar with its handle. The constructors assemble the element tree, and Instantiate
 * passes the finished nodes to the shared Scroll function, which adds the native scroll view and
 * applies the style. Children added later go to the content, not to the scroll itself. With
 * `centerElements_` set, the content gets a minimum size taken from the viewport, so that a short
 * list can be centred in it.
 */
#include "debug/ui/scrolls.hpp"

#include "engine/ui/scroll_view.hpp"

namespace debug::ui {
namespace {

constexpr engine::Color kBarColor{0, 0, 0, 0.5f};

// The bar, its sliding area and its handle.
std::shared_ptr<Image> MakeBar(Vectors vectors, std::shared_ptr<Image>& handle) {
  // The handle is returned through the reference, as the caller needs it later beside the bar, for
  // SetScrollbar and for styling.
  handle = Make<Image>(ImageParts{.name = "handle"});
  auto area = Make<Element>(ElementParts{.name = "sliding area", .children = {handle}});
  return Make<Image>(ImageParts{.name = "scrollbar", .children = {area}, .color = kBarColor, .vectors = vectors});
}

// The nodes and native pictures must exist already, so both callers run Element::Instantiate
// first. `style` may be null.
void Scroll(engine::Node& scroll, engine::Node& viewport, engine::Node& content, engine::ui::ScrollView::Axis axis,
            Image& bar, Image& handle, const ScrollStyle* style) {
  // The scroll's own picture draws nothing; the viewport clips what scrolls in it.
  scroll.Add<engine::Image>(engine::SpriteFrame{}, engine::Color::Clear());
  auto& view = viewport.Add<engine::ui::ScrollView>(axis);
  view.movement = engine::ui::ScrollView::Movement::Clamped;
  view.SetContent(content);
  auto& fitter = content.Add<engine::ui::ContentSizeFitter>();
  const bool vertical = axis == engine::ui::ScrollView::Axis::Vertical;
  // The content takes its preferred size along the scrolling axis only; across it the size is left
  // to the anchors. A column thus grows in height with its children and keeps the viewport's
  // width.
  fitter.vertical =
      vertical ? engine::ui::ContentSizeFitter::Fit::Preferred : engine::ui::ContentSizeFitter::Fit::Unconstrained;
  fitter.horizontal =
      vertical ? engine::ui::ContentSizeFitter::Fit::Unconstrained : engine::ui::ContentSizeFitter::Fit::Preferred;
  view.SetScrollbar(bar.SceneObject(), handle.SceneObject());
  if (!style) return;
  if (style->handleSprite) Apply(*style->handleSprite, handle.Native());
  if (style->backgroundSprite) Apply(*style->backgroundSprite, bar.Native());
}

}  // namespace

VerticalScroll::VerticalScroll(VerticalScrollParts parts)
    : Element({.name = std::move(parts.name), .ref = parts.ref}), centerElements_(parts.centerElements) {
  // Given content is used as it is, and the children, padding and spacing apply only to the column
  // made here. That column is anchored to the top edge with its pivot there, so it grows
  // downwards. The explicit 0 keeps the group's default spacing of 50 out.
  content_ =
      parts.content
          ? std::move(parts.content)
          : Make<VerticalGroup>(GroupParts{
                .name = "content",
                .children = std::move(parts.children),
                .padding = parts.contentPadding,
                .spacing = parts.spacing.value_or(0),
                .vectors = {.anchorMin = glm::vec2(0, 1), .anchorMax = glm::vec2(1, 1), .pivot = glm::vec2(0.5f, 1)}});
  viewport_ = Make<Element>(ElementParts{.name = "viewport", .children = {content_}});
  // Both anchors are on the right edge and so is the pivot: the bar is 25 wide, lies inside the
  // scroll and runs its full height.
  scrollbar_ = MakeBar({.anchorMin = glm::vec2(1, 0),
                        .anchorMax = glm::vec2(1, 1),
                        .pivot = glm::vec2(1, 1),
                        .sizeDelta = glm::vec2(kScrollWidth, 0)},
                       handle_);
  // The qualified call matters: this class's own AddChild forwards to the content, which would put
  // the viewport inside its own content.
  Element::AddChild(viewport_);
  Element::AddChild(scrollbar_);
}

void VerticalScroll::AddChild(std::shared_ptr<Element> child) { content_->AddChild(std::move(child)); }

void VerticalScroll::Instantiate(engine::Node& parent, const Styles& inherited) {
  Element::Instantiate(parent, inherited);
  auto& content = content_->SceneObject();
  Scroll(SceneObject(), viewport_->SceneObject(), content, engine::ui::ScrollView::Axis::Vertical, *scrollbar_,
         *handle_, With(styles_, inherited).GetStyle<VerticalScrollStyle>());
  // Without a minimum, a short column is only as tall as its children and stays at the top. In a
  // view 800 high, a column of 300 is made 800 high, and the group's default middle alignment then
  // centres the children.
  if (centerElements_) {
    content.Add<engine::ui::LayoutElement>().minSize = {-1, viewport_->SceneObject().Size().y};
  }
}

HorizontalScroll::HorizontalScroll(HorizontalScrollParts parts)
    : Element({.name = std::move(parts.name)}), centerElements_(parts.centerElements) {
  // Anchored to the left edge with its pivot there, the row grows to the right and keeps the
  // viewport's height. `ref` is attached to this row, not to the scroll.
  content_ = Make<HorizontalGroup>(
      GroupParts{.name = "content",
                 .children = std::move(parts.children),
                 .padding = {.left = 50, .right = 50, .top = 0, .bottom = 0},
                 .spacing = parts.spacing.value_or(0),
                 .vectors = {.anchorMin = glm::vec2(0, 0), .anchorMax = glm::vec2(0, 1), .pivot = glm::vec2(0, 0.5f)},
                 .ref = parts.ref});
  // Shorter than the scroll by the bar, and raised by half of it, so that the bar has the bottom.
  viewport_ = Make<Element>(ElementParts{
      .name = "viewport",
      .children = {content_},
      .vectors = {.anchorPosition = glm::vec2(0, kScrollWidth / 2), .sizeDelta = glm::vec2(0, -kScrollWidth)}});
  // A bar 25 high along the bottom edge. In a scroll 200 high the viewport is 175 high and raised
  // by 12.5, so it spans 25 to 200 and the bar fills 0 to 25.
  scrollbar_ = MakeBar({.anchorMin = glm::vec2(0, 0),
                        .anchorMax = glm::vec2(1, 0),
                        .pivot = glm::vec2(0, 0),
                        .sizeDelta = glm::vec2(0, kScrollWidth)},
                       handle_);
  Element::AddChild(viewport_);
  Element::AddChild(scrollbar_);
}

void HorizontalScroll::AddChild(std::shared_ptr<Element> child) { content_->AddChild(std::move(child)); }

void HorizontalScroll::Instantiate(engine::Node& parent, const Styles& inherited) {
  Element::Instantiate(parent, inherited);
  auto& content = content_->SceneObject();
  auto& viewport = viewport_->SceneObject();
  Scroll(SceneObject(), viewport, content, engine::ui::ScrollView::Axis::Horizontal, *scrollbar_, *handle_,
         With(styles_, inherited).GetStyle<HorizontalScrollStyle>());
  if (!centerElements_) return;
  // The row is at least as wide as the view, whatever the view's width becomes.
  auto& element = content.Add<engine::ui::LayoutElement>();
  // The starting width has to be set here, because the listener's first pass only records the size
  // and calls nobody.
  element.minSize = {viewport.Size().x, -1};
  auto& listener = viewport.Add<RectTransformChangeListener>();
  // The id is not kept, as the listener sits on the viewport whose size it reports. The callback
  // holds handles instead of references and checks both, since either object may be gone when it
  // runs.
  listener.Subscribe(
      [row = engine::Handle<engine::ui::LayoutElement>(element), view = engine::Handle<engine::Node>(viewport)] {
        auto* least = row.Get();
        auto* node = view.Get();
        if (least && node) least->minSize.x = node->Size().x;
      });
}

}  // namespace debug::ui
