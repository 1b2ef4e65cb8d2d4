// The bottom navigation bar as the screens place it: its own root over home (and later collections
// and the shop), kept at the bottom of the safe area, or right at it while a banner ad shows there.
// BuildBottomNavigation makes the bar with its three tabs.
#pragma once

#include <functional>

#include "engine/scene/node.hpp"
#include "foundation/ui/safe_area.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "shell/home/bottom_nav.hpp"
#include "widgets/kit.hpp"

namespace shell {

class UIView_BottomNavigationBar : public foundation::UIBehaviour_Component {
 public:
  // Where the bar rises to over a device's bottom inset, and the height it takes with its tabs.
  static constexpr float kInsetLift = 50;
  static constexpr float kBarHeight = 200;

  struct Parts {
    engine::Node& bar;
    engine::Node& content;  // the screen's full area, for its height
    foundation::SafeAreaSystem& safeAreaSystem;
    std::function<bool()> bannerShowing;
  };

  explicit UIView_BottomNavigationBar(Parts parts)
      : bar_(parts.bar),
        content_(parts.content),
        safeArea_(parts.safeAreaSystem),
        banner_(std::move(parts.bannerShowing)) {}

  float YOffset() const;
  // What the screens keep clear above their bottom for the bar.
  float BottomOffset() const { return YOffset() + kBarHeight; }
  void UpdateView();

  void Activated() override;
  void Deactivated() override;

 private:
  // The share of the screen's height that the device's bottom inset covers.
  float SafeBottomAnchor() const;

  engine::Handle<engine::Node> bar_;
  engine::Handle<engine::Node> content_;
  foundation::SafeAreaSystem& safeArea_;
  std::function<bool()> banner_;
  engine::Subscription changed_;
};

struct BottomNavigation {
  engine::Node& root;
  BottomNavPanel& panel;
  UIView_BottomNavigationBar& view;
};

struct BottomNavigationParts {
  BottomNavPanel::Parts panel;
  BottomNavPanel::States states;  // home must be there
  foundation::SafeAreaSystem& safeAreaSystem;
  std::function<bool()> bannerShowing;
};

// The bar's root shows with the tab screens and hides over everything else.
BottomNavigation BuildBottomNavigation(widgets::Kit& kit, engine::Node& canvas, BottomNavigationParts parts);

}  // namespace shell
