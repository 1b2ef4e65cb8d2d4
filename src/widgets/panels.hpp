// Cards, ribbons and the popup frame: the cream card under a coloured ribbon, over a dimmed screen,
// that every popup of the game is made of. A popup scales in when it opens and out when it closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/task/task.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/layout.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace widgets {

enum class RibbonColor { Blue, Orange };

// A cream card.
engine::Image& Card(engine::Node& parent, std::string name, const Place& place);
// A dark translucent panel, for groups on a coloured ground.
engine::Image& Panel(engine::Node& parent, std::string name, const Place& place);
// A title banner with folded ends.
engine::Label& Ribbon(Kit& kit, engine::Node& parent, std::string_view title, RibbonColor color, const Place& place);

struct PopupSpec {
  std::string name = "popup";
  std::string title;
  RibbonColor ribbon = RibbonColor::Blue;
  glm::vec2 size{900, 1000};
  // The close control, and the back key; none means the popup has no close button.
  std::function<void()> onClose;
  // Built into the parent itself rather than into a new child of it.
  bool intoParent = false;
};

class PopupFrame {
 public:
  PopupFrame(Kit& kit, engine::Node& parent, const PopupSpec& spec);

  engine::Node& Root() const { return root_; }
  // The column under the title that the popup's content goes in, top to bottom.
  engine::Node& Body() const { return body_; }
  // The title on the ribbon, for popups whose title changes as they open.
  engine::Label& Title() const { return *title_; }

  // A paragraph of text in the body.
  engine::Label& Text(std::string_view text);
  // A row of buttons across the body.
  std::vector<GameButton> Row(std::vector<ButtonSpec> buttons);

  // Scales the card in over the dimmed screen; scales it out and then removes the popup.
  void Open();
  engine::Task<> Close();

 private:
  Kit& kit_;
  engine::Node& root_;
  engine::Node& card_;
  engine::Node& body_;
  engine::Image& dim_;
  engine::Label* title_ = nullptr;
};

}  // namespace widgets
