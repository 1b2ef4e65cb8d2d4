// The home screen: where a player chooses how to play, online or not. It is the root of the home
// state; its modes menu starts matches, and the portrait and gear open the profile and settings. Its coin counter shows
// the balance as it is whenever the UI changes state, so a return from a match or the shop shows what was won or spent
// at once.
#pragma once

#include <functional>

#include "foundation/ui/home_screen.hpp"
#include "foundation/variables/serializers.hpp"
#include "shell/home/home_layout.hpp"
#include "widgets/counting/animated_counter.hpp"

namespace shell {

class UI_DominoesHomeScreen : public foundation::UI_HomeScreen {
 public:
  struct Actions {
    std::function<void()> openSettings;
    // None until the game has a profile screen: the portrait then takes no touches.
    std::function<void()> openProfile;
  };

  UI_DominoesHomeScreen(foundation::UISystem& ui, const foundation::UIState& state,
                        foundation::UI_HomeScreen::Services services, HomeLayout layout,
                        widgets::UI_AnimatedResourceCounter& coinsCounter, Actions actions);

  const HomeLayout& Layout() const { return layout_; }
  void OnOpened() override;
  void UISystem_OnStateWillTransition(foundation::UIStateBase* oldState, foundation::UIStateBase& newState) override;

 protected:
  void Awake() override;

 private:
  HomeLayout layout_;
  widgets::UI_AnimatedResourceCounter& coinsCounter_;
  Actions actions_;
  engine::Subscriptions subscriptions_;
};

}  // namespace shell
