// The bar of counters that slides down from the top while rewards fly to it: one pill a reward name
// (the coins and each stock), each with its icon as the flights' target and a counter that counts up
// when they land. It slides back up a few seconds after it was shown.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "profile/inventory.hpp"
#include "widgets/counting/animated_counter.hpp"
#include "widgets/kit.hpp"

namespace profile {

class UI_ResourcesTopPanel : public engine::Component {
 public:
  struct Panel {
    engine::Node* node = nullptr;
    engine::Node* icon = nullptr;
    widgets::UI_AnimatedResourceCounter* counter = nullptr;
  };
  // Where the bar rests out of view, and where it shows.
  static constexpr float kHiddenY = 300;
  static constexpr float kShownY = -10;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kShowSeconds = 4;

  UI_ResourcesTopPanel(engine::Node& root, std::map<std::string, Panel, std::less<>> panels);

  // Shows the named panels, those also named in `invisiblePanels` fully transparent, and slides the
  // bar in and, four seconds later, out.
  void ShowPanels(const std::vector<std::string>& panelsToShow, const std::vector<std::string>& invisiblePanels = {});
  void ShowRoot();
  void HideRoot(float delay);
  // The named panel's icon, where its rewards fly to; none for a name with no panel.
  engine::Node* GetPanel(std::string_view name) const;
  widgets::UI_AnimatedResourceCounter* GetPanelCounter(std::string_view name) const;

 private:
  engine::Handle<engine::Node> root_;
  std::map<std::string, Panel, std::less<>> panels_;
  engine::TweenRef slide_;
  engine::TweenRef hide_;
};

// The bar with a pill for the coins and for each stock, at the top of `parent`.
UI_ResourcesTopPanel& BuildResourcesTopPanel(widgets::Kit& kit, engine::Node& parent, Inventory& inventory,
                                             const std::array<const engine::SpriteFrame*, 9>& icons);

}  // namespace profile
