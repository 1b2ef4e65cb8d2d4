/*
 * Passes the HUD's calls on to the offer each one concerns, and holds no state beyond the widget
 * pointers. Every pointer is tested before use, so a level without some offer needs no special
 * case in the caller.
 */
#include "hud/offers/level_offers.hpp"

namespace hud {

// The golden tile's button is left out because it reaches the match through its UI_GoldenTile,
// which is set here.
void LevelOffers::SetGameplay(match::GameplaySystem& gameplaySystem) {
  if (auto* offer = widgets_.extraOpponentDominoes) offer->SetGameplay(gameplaySystem);
  if (auto* offer = widgets_.sendBackToBoneyard) offer->SetGameplay(gameplaySystem);
  if (auto* offer = widgets_.goldenTile) offer->SetGameplay(gameplaySystem);
  if (auto* offer = widgets_.stealPoints) offer->SetGameplay(gameplaySystem);
  if (auto* offer = widgets_.destroyDomino) offer->SetGameplay(gameplaySystem);
}

void LevelOffers::ExtraOpponentDominoesCheckState() {
  if (auto* offer = widgets_.extraOpponentDominoes) offer->CheckState();
}

void LevelOffers::SendBackToBoneyardCheckState() {
  if (auto* offer = widgets_.sendBackToBoneyard) offer->CheckState();
}

void LevelOffers::GoldenTileCheckState() {
  if (auto* offer = widgets_.goldenTile) offer->CheckState();
}

void LevelOffers::DisableExtraOpponentDominoes(bool wasDisrupted) {
  if (auto* offer = widgets_.extraOpponentDominoes) offer->Disable(wasDisrupted);
}

void LevelOffers::DisableSendBackToBoneyard(bool changeState) {
  if (auto* offer = widgets_.sendBackToBoneyard) offer->Disable(changeState);
}

void LevelOffers::DisableGoldenTile() {
  if (auto* offer = widgets_.goldenTile) offer->Disable();
}

void LevelOffers::GoldenTileClicked() {
  if (auto* button = widgets_.goldenTileButton) button->GoldenTileClicked();
}

// Without the widget the task ends at once with false, so a round end awaiting it is not held up.
engine::Task<bool> LevelOffers::StealPointsCheckState() {
  if (auto* offer = widgets_.stealPoints) co_return co_await offer->CheckState();
  co_return false;
}

engine::Task<bool> LevelOffers::DestroyDominoCheckState() {
  if (auto* offer = widgets_.destroyDomino) co_return co_await offer->CheckState();
  co_return false;
}

}  // namespace hud
