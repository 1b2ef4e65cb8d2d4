// The jigsaw's screen: the picture under a cover per piece not yet won, the count of pieces, and the
// play button that starts the match for the next piece. Back after a won match it reveals the new
// piece, asks for the event's interstitial and hands the piece's reward to the reward popup; a
// reward left uncollected when the game closed is offered again at the next visit.
#pragma once

#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "events/jigsaw/jigsaw_glue.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace events {

class UI_JigsawScreen : public foundation::UIBehaviour {
 public:
  struct Services {
    JigsawSystem& jigsaw;
    JigsawGameplayLogic& gameplay;
    JigsawRewardLogic& rewards;
    foundation::UIStateBase& homeState;
    foundation::UIStateBase& screenState;
    foundation::UIStateBase& wonState;
    foundation::AudioController& audio;
  };
  struct Layout {
    engine::Image& picture;
    engine::Node& covers;
    engine::Label& count;
    widgets::GameButton play;
    engine::ui::Button& close;
  };

  UI_JigsawScreen(foundation::UISystem& ui, Layout layout, Services services);

  void UISystem_OnStateWillTransition(foundation::UIStateBase* oldState, foundation::UIStateBase& newState) override;
  void ActivateContent() override;
  // Draws the pieces and offers a waiting reward.
  void Refresh();
  void Play();

 protected:
  void Awake() override;

 private:
  void DrawPieces(int hidden);
  void OfferReward();

  Layout layout_;
  Services services_;
  std::vector<engine::Image*> covers_;
  bool afterWin_ = false;
  engine::Subscriptions clicks_;
};

UI_JigsawScreen& BuildJigsawScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   UI_JigsawScreen::Services services);

// The piece reward popup over the jigsaw's screen; `collected` runs when its reward is collected.
UI_Reward& BuildJigsawRewardPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                  foundation::UIStateBase& state, JigsawRewardLogic& rewards,
                                  std::map<std::string, foundation::Resource*> resources,
                                  std::function<void()> collected);

// The popup that tells of the jigsaw once it opens.
engine::Node& BuildJigsawUnlockedPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state);

}  // namespace events
