// The collectibles' screen: the event's picture under one cover per area still to buy, each with its
// cost in tokens, the tokens held, and the way back home. A tap on the next area buys it when the
// tokens reach its cost; the last one completes the event, whose reward the app grants.
#pragma once

#include <functional>
#include <vector>

#include "events/collectibles/collectibles_system.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace events {

class UI_CollectiblesScreen : public foundation::UIBehaviour {
 public:
  struct Services {
    CollectiblesSystem& collectibles;
    foundation::UIStateBase& screenState;
    foundation::UIStateBase& homeState;
    foundation::AudioController& audio;
    // Grants the event's reward, in the frame its last area is bought.
    std::function<void(const foundation::TL_Reward&)> grantEventReward;
  };
  struct Area {
    engine::Node& node;
    engine::ui::Button& button;
    engine::Label& cost;
  };
  struct Layout {
    engine::Image& picture;
    std::vector<Area> areas;
    engine::Label& tokens;
    engine::ui::Button& close;
  };

  UI_CollectiblesScreen(foundation::UISystem& ui, Layout layout, Services services);
  void ActivateContent() override;
  void BuyArea(int area);
  void Redraw();

 protected:
  void Awake() override;

 private:
  Layout layout_;
  Services services_;
  engine::Subscriptions clicks_;
};

// The tokens a won match earned, popped in on the win screen as the event grants them, with a
// sound; hidden again as the screen closes.
class UI_TokensWon : public foundation::UIBehaviour_Component {
 public:
  UI_TokensWon(foundation::IntEvent& onReward, engine::Node& badge, engine::Label& amount,
               foundation::AudioController& audio);

  void Show(int tokens);
  void Deactivated() override;

 private:
  engine::Node& badge_;
  engine::Label& amount_;
  foundation::AudioController& audio_;
  engine::Subscription reward_;
};

// Puts the badge of the tokens won into the win screen's content.
UI_TokensWon& BuildTokensWonBadge(widgets::Kit& kit, engine::Node& winScreen, engine::Node& content,
                                  CollectiblesSystem& collectibles, foundation::AudioController& audio);

UI_CollectiblesScreen& BuildCollectiblesScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                               UI_CollectiblesScreen::Services services);

}  // namespace events
