// The rules of the chosen mode, shown before its match: a title by mode over the mode's pages, and
// a button that goes on to the match.
#pragma once

#include <array>
#include <functional>

#include "engine/text/label.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "match/mode.hpp"
#include "widgets/kit.hpp"
#include "widgets/scroll_pagination.hpp"

namespace shell {

class UIMatchEnter : public foundation::UIBehaviour_Component {
 public:
  // The paged views in the order All Fives, Draw, Block.
  // `currentMode` reads the mode of the match about to start from the match hub.
  UIMatchEnter(std::function<match::EMode()> currentMode, engine::Label& title,
               std::array<widgets::ScrollViewPagination*, 3> scrollViews)
      : currentMode_(std::move(currentMode)), title_(title), scrollViews_(scrollViews) {}

  void Activated() override;
  widgets::ScrollViewPagination* SelectedScrollView() const { return selectedScrollView_; }

 private:
  std::function<match::EMode()> currentMode_;
  engine::Label& title_;
  std::array<widgets::ScrollViewPagination*, 3> scrollViews_;
  widgets::ScrollViewPagination* selectedScrollView_ = nullptr;
};

struct MatchEnterSetup {
  std::function<match::EMode()> currentMode;
  widgets::ScrollViewPagination::Services pages;
  // Goes on to the match once the popup has closed.
  std::function<void()> startMatch;
};

UIMatchEnter& BuildMatchEnterPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   foundation::UIStatePopup& state, MatchEnterSetup setup);

}  // namespace shell
