// A row of pages seen one at a time through a window: arrows either side turn the page, a dot per
// page shows where the reader is, and a quick swipe across the window turns it too. The rules popups
// show their illustrated pages in one, and the match's screens may use it as well.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "foundation/ui/ui_state.hpp"
#include "widgets/kit.hpp"

namespace widgets {

class ScrollViewPagination : public engine::Component {
 public:
  // A swipe turns a page when it travels further than this within the window of time below.
  static constexpr float kSwipePixels = 300;
  static constexpr double kSwipeSeconds = 0.5;
  static constexpr float kArrowSeconds = 0.5f;

  struct Services {
    const engine::Input& input;
    const engine::Clock& clock;
    std::function<void()> whoosh;
    // Swipes count only while this state is the current one; none means always.
    const foundation::UISystem* uiSystem = nullptr;
    const foundation::UIStateBase* activeState = nullptr;
  };

  struct Parts {
    // The moving row of pages.
    engine::Node& root;
    // Element 0 is the look at the end of the range, element 1 the arrow that turns the page.
    std::array<engine::Node*, 2> leftArrows{};
    std::array<engine::Node*, 2> rightArrows{};
    std::vector<engine::Node*> inactiveDots;
    std::vector<engine::Node*> activeDots;
  };

  ScrollViewPagination(Services services, Parts parts) : services_(std::move(services)), parts_(std::move(parts)) {}

  float pageSize = 1440;
  // The highest page index.
  int pagesCount = 1;
  int minPage = 0;
  int currentPage = 0;
  // Told after every turn of the page.
  std::function<void()> pageChanged;

  bool Activated() const { return activated_; }
  // Back at the start of the row, then at once on the current page.
  void Activate();
  void Deactivate() { activated_ = false; }
  void ArrowClick(int index);
  void MovePage(float duration);
  void UpdateArrows();
  void UpdateDots();

 protected:
  void Start() override;
  void Update(float deltaSeconds) override;

 private:
  bool SwipesAllowed() const;

  Services services_;
  Parts parts_;
  glm::vec2 startPos_{0};
  double startTime_ = 0;
  bool checkSwipe_ = false;
  bool activated_ = false;
};

struct PagedViewSpec {
  std::string name = "pages";
  Place place;
  int pages = 1;
  // The arrows' control names.
  std::string previousName = "page_left";
  std::string nextName = "page_right";
};

struct PagedView {
  ScrollViewPagination& pagination;
  // One empty node per page, the window's size, in order.
  std::vector<engine::Node*> pages;
};

// The window with its row of pages, and under it the dots between the two arrows.
PagedView MakePagedView(Kit& kit, engine::Node& parent, const PagedViewSpec& spec,
                        ScrollViewPagination::Services services);

}  // namespace widgets
