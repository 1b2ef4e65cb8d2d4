/*
 * Turns pages by sliding one long row behind a clipping window, with `currentPage` as the single
 * state that the row, arrows and dots follow. Arrow clicks and swipes both go through ArrowClick,
 * which clamps the index, starts the slide, refreshes the controls and tells the listener. Update
 * recognises a swipe from one press and its release, and only after Activate. MakePagedView builds
 * the nodes and joins them to the component; its caller fills the returned pages and calls
 * Activate to let swipes in.
 */
#include "widgets/scroll_pagination.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"

namespace widgets {

void ScrollViewPagination::Start() {
  UpdateArrows();
  UpdateDots();
}

void ScrollViewPagination::Activate() {
  activated_ = true;
  parts_.root.SetAnchoredPosition({0, 0});
  // A zero duration places the row at once, with no slide. `currentPage` is kept, so a view
  // activated again shows the page it was left on.
  MovePage(0);
}

// Moves the row to `currentPage` without touching the arrows or dots; code that sets `currentPage`
// itself must also call UpdateArrows and UpdateDots. With pages 1440 wide, page 2 puts the row at
// x = -2880.
void ScrollViewPagination::MovePage(float duration) {
  if (services_.whoosh) services_.whoosh();
  auto& root = parts_.root;
  // Whole canvas units, so that the page's text lands on the pixel grid.
  float x = std::round(-static_cast<float>(currentPage) * pageSize);
  // A slide from an earlier turn would pull the row towards its old target, so it is stopped
  // first. The new slide starts from wherever the row then stands.
  engine::TweenSystem::Current().Kill(root);
  if (duration <= 0) {
    root.SetAnchoredPosition({x, root.AnchoredPosition().y});
    return;
  }
  engine::tween::AnchorPositionX(root, x, duration).SetEase(engine::Ease::InOutSine);
}

// Takes a step, not a page number: -1 goes back and 1 goes on. Both limits are inclusive, and
// `minPage` must not exceed `pagesCount`, as std::clamp requires. A step past either end leaves
// the page as it was, yet the whoosh and `pageChanged` still run, so a listener should read
// `currentPage`.
void ScrollViewPagination::ArrowClick(int index) {
  currentPage = std::clamp(currentPage + index, minPage, pagesCount);
  MovePage(kArrowSeconds);
  UpdateArrows();
  UpdateDots();
  if (pageChanged) pageChanged();
}

void ScrollViewPagination::UpdateArrows() {
  auto show = [](const std::array<engine::Node*, 2>& arrows, bool atEnd) {
    if (arrows[0]) arrows[0]->SetActive(atEnd);
    if (arrows[1]) arrows[1]->SetActive(!atEnd);
  };
  // With a single page both conditions hold, and both sides show the dimmed arrow.
  show(parts_.leftArrows, currentPage == minPage);
  show(parts_.rightArrows, currentPage == pagesCount);
}

void ScrollViewPagination::UpdateDots() {
  if (parts_.activeDots.empty() || parts_.inactiveDots.empty()) return;
  for (size_t i = 0; i < parts_.activeDots.size(); ++i) {
    // The inactive dots stay visible throughout. The active dot over each one is shown or hidden
    // by its alpha alone.
    parts_.activeDots[i]->SetGroupAlpha(static_cast<int>(i) == currentPage ? 1.0f : 0.0f);
  }
}

bool ScrollViewPagination::SwipesAllowed() const {
  if (!activated_) return false;
  return !services_.uiSystem || services_.uiSystem->CurrentState() == services_.activeState;
}

void ScrollViewPagination::Update(float /*deltaSeconds*/) {
  if (!SwipesAllowed()) {
    // Losing permission in the middle of a press drops it, so a release after permission returns
    // is not taken for a swipe.
    checkSwipe_ = false;
    return;
  }
  const auto& input = services_.input;
  // Press and release are tested separately, so both may arrive in one frame; the travel is then
  // zero and no page turns.
  if (input.PointerDown()) {
    startPos_ = input.PointerPosition();
    startTime_ = services_.clock.RealTime();
    checkSwipe_ = true;
  }
  if (!input.PointerUp() || !checkSwipe_) return;
  checkSwipe_ = false;
  float travel = input.PointerPosition().x - startPos_.x;
  // Travel of 350 pixels within 0.3 seconds turns the page. The same travel in 0.6 seconds does
  // not, nor does travel of exactly 300.
  if (services_.clock.RealTime() - startTime_ > kSwipeSeconds || std::abs(travel) <= kSwipePixels) return;
  // A finger moving right pulls the previous page into view.
  ArrowClick(travel > 0 ? -1 : 1);
}

namespace {

constexpr float kArrowSize = 120;
constexpr float kDotSize = 30;
constexpr float kDotGap = 22;
constexpr float kControlsHeight = 140;

// The page-turning arrow and, in its place at the end of the range, a dimmed one that does nothing.
std::array<engine::Node*, 2> Arrows(Kit& kit, engine::Node& parent, const char* name, float side,
                                    std::function<void()> turn) {
  Place place = Place::At({side < 0 ? 0.0f : 1.0f, 0.5f}, {0, 0}, glm::vec2(kArrowSize));
  // Under the window, at either end of the row of dots.
  auto end = MakeRoundButton(
      kit, parent,
      {.name = std::string(name) + "_end", .color = ButtonColor::Grey, .place = place, .icon = art::ui::icon_chevron});
  end.control.SetInteractable(false);
  auto arrow = MakeRoundButton(
      kit, parent,
      {.name = name, .color = ButtonColor::Blue, .place = place, .icon = art::ui::icon_chevron, .onClick = turn});
  // The chevron points right; the left arrow shows it mirrored.
  for (auto* icon : {end.icon, arrow.icon}) {
    if (icon && side < 0) icon->GetNode().SetLocalScale({-1, 1, 1});
  }
  // The order matters: UpdateArrows takes element 0 for the end of the range and element 1 for the
  // arrow that turns.
  return {&end.node, &arrow.node};
}

void Dots(engine::Node& parent, int pages, ScrollViewPagination::Parts& parts) {
  // Three pages give 3 * 30 + 2 * 22 = 134 units, with dots starting at 0, 52 and 104.
  float width = static_cast<float>(pages) * kDotSize + static_cast<float>(pages - 1) * kDotGap;
  auto& row = Add(parent, "dots", Place::Centre({0, 0}, {width, kDotSize}));
  for (int i = 0; i < pages; ++i) {
    Place at = Place::At({0, 0.5f}, {static_cast<float>(i) * (kDotSize + kDotGap), 0}, glm::vec2(kDotSize));
    parts.inactiveDots.push_back(&Picture(row, "dot", art::ui::mask_circle, at, palette::kCreamRow).GetNode());
    parts.activeDots.push_back(&Picture(row, "dot_on", art::ui::mask_circle, at, palette::kBlue.bottom).GetNode());
  }
}

}  // namespace

// Expects at least one page, since the highest index is set to `spec.pages - 1`.
PagedView MakePagedView(Kit& kit, engine::Node& parent, const PagedViewSpec& spec,
                        ScrollViewPagination::Services services) {
  auto& frame = Add(parent, spec.name, spec.place);
  // The window is measured from the size written in the spec, so `spec.place` must carry a real
  // size taller than the 140 units kept for the controls.
  glm::vec2 window{spec.place.size.x, spec.place.size.y - kControlsHeight};
  auto& viewport = Add(frame, "window", Place::At({0.5f, 1}, {0, 0}, window));
  viewport.Add<engine::ui::RectClip>();
  auto& row = Add(viewport, "row", Place::At({0, 0.5f}, {0, 0}, {window.x * static_cast<float>(spec.pages), window.y}));
  // The left edge is the row's origin, so x = 0 shows page 0 and each page further on is one
  // window width to the left.
  row.SetPivot({0, 0.5f});
  auto& controls = Add(frame, "controls", Place::At({0.5f, 0}, {0, 0}, {window.x, kControlsHeight}));
  std::vector<engine::Node*> pages;
  for (int i = 0; i < spec.pages; ++i) {
    pages.push_back(&Add(row, "page", Place::At({0, 0.5f}, {window.x * static_cast<float>(i), 0}, window)));
    pages.back()->SetPivot({0, 0.5f});
  }
  ScrollViewPagination::Parts parts{.root = row};
  Dots(controls, spec.pages, parts);
  // The arrows live under the frame, so the frame's pager outlives them.
  auto* self = &frame;
  // The pager does not exist yet, because it needs these arrows in its parts. The click therefore
  // looks it up on the frame when it happens.
  parts.leftArrows = Arrows(kit, controls, spec.previousName.c_str(), -1, [self] {
    if (auto* p = self->Get<ScrollViewPagination>()) p->ArrowClick(-1);
  });
  parts.rightArrows = Arrows(kit, controls, spec.nextName.c_str(), 1, [self] {
    if (auto* p = self->Get<ScrollViewPagination>()) p->ArrowClick(1);
  });
  auto* pagination = &frame.Add<ScrollViewPagination>(std::move(services), std::move(parts));
  // The slide distance must equal the spacing of the pages above, so both use the window's width.
  pagination->pageSize = window.x;
  pagination->pagesCount = spec.pages - 1;
  return PagedView{*pagination, std::move(pages)};
}

}  // namespace widgets
