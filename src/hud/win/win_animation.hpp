// The celebration of a won game in two parts. The first slides a block in over the game and, as it
// slides out again, opens the win screen while an interstitial may show; the second, on the win
// screen, slides its content in and then grows the button that leaves. Touches are held off from the
// start of the first part until the button starts to grow.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "foundation/events/processes.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace hud {

// The name of the touch block the two parts hold between them.
inline constexpr const char* kWinScreenProcess = "win_screen";

struct WinSlide {
  glm::vec2 contentStartPos{0, 900};
  glm::vec2 contentEndPos{0, 720};
  float animationDuration = 2;
};

class UI_WinAnimationFirstPart : public engine::Component {
 public:
  UI_WinAnimationFirstPart(std::function<void(const std::string& placement)> showInterstitial,
                           foundation::UIStateBase& winScreen, engine::Node& content,
                           foundation::ProcessesVariable& inputBlocker, WinSlide slide = {});

  void Play();
  void ResetAnimation();
  void ShowAd();
  void ShowWinScreen();

 protected:
  void Start() override;

 private:
  void Slide(glm::vec2 to, float alpha, std::function<void()> done);

  std::function<void(const std::string&)> showInterstitial_;
  foundation::UIStateBase& winScreen_;
  engine::Handle<engine::Node> content_;
  foundation::ProcessesVariable& inputBlocker_;
  WinSlide slide_;
};

class UI_WinAnimationSecondPart : public foundation::UIBehaviour_Component {
 public:
  static constexpr float kButtonAnimationDuration = 0.5f;

  UI_WinAnimationSecondPart(engine::Node& content, engine::Node& button, foundation::ProcessesVariable& inputBlocker,
                            WinSlide slide = {});

  void Activated() override;
  void ResetAnimation();
  void ShowButton();

 private:
  engine::Handle<engine::Node> content_;
  engine::Handle<engine::Node> button_;
  foundation::ProcessesVariable& inputBlocker_;
  WinSlide slide_;
};

// Asks the collectibles event, when one runs, for the tokens of the won game, a frame after the win
// screen opens.
class UI_WinScreenCollectibles : public foundation::UIBehaviour_Component {
 public:
  explicit UI_WinScreenCollectibles(std::function<void()> askForTokens) : askForTokens_(std::move(askForTokens)) {}

  void Activated() override;

 private:
  std::function<void()> askForTokens_;
};

}  // namespace hud
