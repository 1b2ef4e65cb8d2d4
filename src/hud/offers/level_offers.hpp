// The HUD's in-round offers as the HUD calls them: the turn-start offers (give dominoes, send back,
// then the golden tile, with the tap on the golden tile in hand) and the round-end offers that the
// round end waits for (steal points, or destroy domino while steal points is off). Each offer is
// optional; a missing one is never shown.
#pragma once

#include "hud/hud_slots.hpp"
#include "hud/offers/destroy_domino.hpp"
#include "hud/offers/extra_opponent_dominoes.hpp"
#include "hud/offers/golden_tile.hpp"
#include "hud/offers/send_back_to_boneyard.hpp"
#include "hud/offers/steal_points.hpp"

namespace hud {

class LevelOffers : public InRoundOffers {
 public:
  struct Widgets {
    UI_ExtraOpponentDominoes* extraOpponentDominoes = nullptr;
    UI_SendBackToBoneyard* sendBackToBoneyard = nullptr;
    UI_GoldenTile* goldenTile = nullptr;
    UI_GoldenTileRewardedButton* goldenTileButton = nullptr;
    UI_StealPoints* stealPoints = nullptr;
    UI_DestroyDomino* destroyDomino = nullptr;
  };

  explicit LevelOffers(Widgets widgets) : widgets_(widgets) {}

  // The running match, which every offer reads and changes.
  void SetGameplay(match::GameplaySystem& gameplaySystem);

  void ExtraOpponentDominoesCheckState() override;
  void SendBackToBoneyardCheckState() override;
  void GoldenTileCheckState() override;
  void DisableExtraOpponentDominoes(bool wasDisrupted) override;
  void DisableSendBackToBoneyard(bool changeState) override;
  void DisableGoldenTile() override;
  void GoldenTileClicked() override;
  engine::Task<bool> StealPointsCheckState() override;
  engine::Task<bool> DestroyDominoCheckState() override;

 private:
  Widgets widgets_;
};

}  // namespace hud
