// The offers' panels as pictures: each a cream card on the HUD with the offer's own picture, its
// words, the orange rewarded button with the film icon and the countdown bar that runs out under it.
#pragma once

#include "hud/offers/bonus_score.hpp"
#include "hud/offers/destroy_domino.hpp"
#include "hud/offers/extra_opponent_dominoes.hpp"
#include "hud/offers/golden_tile.hpp"
#include "hud/offers/send_back_to_boneyard.hpp"
#include "hud/offers/steal_points.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace hud {

struct ExtraDominoesLayout {
  ExtraDominoesPanel panel;
  engine::Node& button;
  // The picture: the first domino, the second (child 1, shown only when more than one is given) and
  // the plus over both.
  engine::Node& icon;
};
ExtraDominoesLayout BuildExtraDominoesPanel(widgets::Kit& kit, engine::Node& parent);

struct SendBackLayout {
  SendBackPanel panel;
  engine::Node& button;
};
SendBackLayout BuildSendBackPanel(widgets::Kit& kit, engine::Node& parent);

struct GoldenTileLayout {
  GoldenTilePanel panel;
  engine::Node& button;
};
// Below the opponent's hand; the badge stands apart, over the golden tile wherever the panel goes.
GoldenTileLayout BuildGoldenTilePanel(widgets::Kit& kit, engine::Node& parent, engine::Node& badgeParent);

struct StealPointsLayout {
  StealPointsPanel panel;
  engine::Node& button;
};
StealPointsLayout BuildStealPointsPanel(widgets::Kit& kit, engine::Node& parent);

struct DestroyDominoLayout {
  DestroyDominoPanel panel;
  engine::Node& button;
};
// The hand stays in view under the card, for the hammer to strike in it.
DestroyDominoLayout BuildDestroyDominoPanel(widgets::Kit& kit, engine::Node& parent);

struct BonusScoreLayout {
  BonusScorePanel panel;
  engine::Node& button;
};
// On the round summary, over its rewards until it folds away.
BonusScoreLayout BuildBonusScorePanel(widgets::Kit& kit, engine::Node& parent);

}  // namespace hud
