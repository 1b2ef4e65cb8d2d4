// The jigsaw's screen: a board with the outline of every piece, the pieces won laid in it, each
// cut from the picture, the count of pieces, and the play button that starts the match for the
// next piece. Back after a won match the new piece flies in from below and snaps into its place;
// the event's interstitial is asked for and the piece's reward handed to the reward popup. A
// reward left uncollected when the game closed is offered again at the next visit.
#pragma once

#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/mask.hpp"
#include "engine/text/label.hpp"
#include "events/jigsaw/jigsaw_cut.hpp"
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
    engine::TextureStore& textures;
  };
  struct Layout {
    // The picture's square: the empty places under the pieces laid.
    engine::Node& board;
    engine::Label& count;
    widgets::GameButton play;
    engine::ui::Button& close;
  };

  UI_JigsawScreen(foundation::UISystem& ui, Layout layout, Services services);

  // One piece of the board: its empty place, and the piece itself with its outline and its part of
  // the picture.
  struct Piece {
    engine::Image* place = nullptr;
    engine::Node* piece = nullptr;
    engine::Image* outline = nullptr;
    engine::Mask* cut = nullptr;
    engine::Image* picture = nullptr;
    glm::vec2 at{0};
  };

  void UISystem_OnStateWillTransition(foundation::UIStateBase* oldState, foundation::UIStateBase& newState) override;
  void ActivateContent() override;
  // Draws the pieces and offers a waiting reward.
  void Refresh();
  void Play();
  const std::vector<Piece>& Pieces() const { return pieces_; }

 protected:
  void Awake() override;

 private:
  // Lays every piece won, but `flying`, in its place.
  void DrawPieces(int flying);
  void FlyIn(int piece);
  void OfferReward();

  Layout layout_;
  Services services_;
  PieceMasks masks_;
  std::vector<Piece> pieces_;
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
