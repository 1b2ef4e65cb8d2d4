/*
 * Builds the nodes of the power-up bar and wires them to their logic. Key and HighForm make the
 * normal and the ad form of a button, whose taps go to the power-ups controller by the power-up's
 * number. HighCPM then ties two such forms to a handler that shows one of them, so both must exist
 * first. BuildPowerupBar runs these steps for the row, the redraw key and the lucky-draw key, and
 * last of all hands references to the results to a UI_PowerupController on the bar's slot.
 */
#include "hud/powerups/powerup_bar_layout.hpp"

#include <memory>
#include <string>

#include "art/sprites.hpp"

namespace hud {

namespace {
using widgets::Place;
constexpr glm::vec2 kKey{150, 150};
// Measured from centre to centre, so keys 150 wide stand 60 apart.
constexpr float kKeyGap = 210;
constexpr glm::vec2 kWide{420, 140};

// The icon is held by reference, so the sprite has to outlive the call that uses it.
struct Kind {
  EPowerup powerup;
  const engine::SpriteFrame& icon;
};

std::string KeyOf(EPowerup powerup) { return PowerupKey(powerup); }

// Builds the button's nodes first and then adds the component that runs them to the button's own
// node. Stock, price, padlock and level all come in as references or pointers to shared variables,
// so the button reads their current values whenever it updates its view.
UI_PowerupAmountButton& Key(const PowerupBarSpec& spec, engine::Node& parent, const Kind& kind, const Place& place,
                            bool wide) {
  const std::string key = KeyOf(kind.powerup);
  // The click handlers copy this pointer and not the spec, which may be gone by the time of a tap.
  // The controller itself must outlive the buttons.
  auto* controller = &spec.controller;
  const int index = static_cast<int>(kind.powerup);
  // The click handler for the cover is needed before the button component exists. Both share this
  // slot, which holds null until the component's address is stored in it below.
  auto handle = std::make_shared<UI_PowerupAmountButton*>(nullptr);
  auto view = BuildPowerupButton(spec.kit, parent,
                                 {.name = "powerup_" + key,
                                  .icon = kind.icon,
                                  .nameKey = "powerup_name_" + key,
                                  .wide = wide,
                                  .place = place,
                                  .onClick = [controller, index] { controller->TryUsePowerup(index); },
                                  .onLockedClick =
                                      [handle] {
                                        // Until the slot is filled a tap on the cover does
                                        // nothing.
                                        if (*handle) (*handle)->LockedAnimation();
                                      }});
  const auto& switches = spec.variables.Of(kind.powerup);
  // The level variable given here is the one UI_PowerupController tests, so the padlock and the
  // controller agree on what is unlocked.
  auto& button = view.button.node.Add<UI_PowerupAmountButton>(
      PowerupButtonParts{.audioController = spec.audio,
                         .random = spec.random,
                         .showAdsAsDefaultBehaviour = spec.variables.showAdsAsDefaultBehaviour,
                         .powerupAmount = controller->Stock(kind.powerup),
                         .coinsAvilable = spec.coins,
                         .unlockLevel = *switches.unlockLevel,
                         .tutorialShown = *switches.tutorialShown,
                         .levelsPlayed = spec.parts.globalCurrentLevel,
                         .showPowerupsNames = spec.variables.showPowerupsNames,
                         .unlockString = "powerup_unlock_" + key,
                         .powerup = kind.powerup},
      view);
  *handle = &button;
  return button;
}

// The well-paid form of a key: orange, with the film, paid by its own rewarded ad.
engine::Node& HighForm(const PowerupBarSpec& spec, engine::Node& parent, EPowerup powerup, const Place& place) {
  auto* controller = &spec.controller;
  const int index = static_cast<int>(powerup);
  auto button = widgets::MakeButton(spec.kit, parent,
                                    {.name = "powerup_" + KeyOf(powerup) + "_ad",
                                     .label = "powerup_name_" + KeyOf(powerup),
                                     .color = widgets::ButtonColor::Orange,
                                     .place = place,
                                     .icon = art::ui::icon_film,
                                     .onClick = [controller, index] { controller->TryUsePowerupHighCPM(index); }});
  // Starts hidden, leaving the normal form in view until the handler's Refresh chooses between
  // them.
  button.node.SetActive(false);
  return button.node;
}

// The handler sits on the host above both forms, so hiding either one does not switch the handler
// off. The stock is dereferenced here, so the controller must have one for this power-up; the
// normal key accepts a null stock.
UI_HighCPMHandler& HighCPM(const PowerupBarSpec& spec, engine::Node& host, UI_PowerupAmountButton& normal,
                           engine::Node& high, EPowerup powerup, std::string placement) {
  return host.Add<UI_HighCPMHandler>(spec.ads, normal.Node(), high, *spec.controller.Stock(powerup),
                                     std::move(placement));
}

engine::Node& RemoveHand(engine::Node& overlay) {
  auto& hand =
      widgets::Picture(overlay, "remove_hand", art::tutorial::hand, Place::Centre({0, 0}, art::tutorial::hand.size));
  // The hand lies over the board and must not catch touches meant for the tiles.
  hand.raycastTarget = false;
  // Hidden until ShowRemoveTileHandAnimation switches it on and places it; the centre position
  // given above is just a start.
  hand.GetNode().SetActive(false);
  return hand.GetNode();
}
engine::Node& ShowEffect(engine::Node& overlay) {
  auto& eye =
      widgets::Picture(overlay, "show_dominoes_effect", art::rewards::show_dominoes, Place::Centre({0, 0}, {120, 120}));
  // As with the hand, touches pass through the eye, and it stays hidden until
  // ShowDominoesPowerupEffect needs it.
  eye.raycastTarget = false;
  eye.GetNode().SetActive(false);
  return eye.GetNode();
}
}  // namespace

// The slots and the overlay in the spec must outlive the returned controller, which keeps
// references to nodes built inside them.
UI_PowerupController& BuildPowerupBar(const PowerupBarSpec& spec) {
  auto& slot = spec.barSlot;
  slot.SetActive(true);
  // The row and the redraw host are separate children of the slot, so the controller can hide one
  // while it shows the other.
  auto& row = widgets::Add(slot, "row", Place::Fill());
  // Centres four keys about the middle of the slot: indices 0 to 3 give x offsets of -315, -105,
  // 105 and 315.
  auto at = [](int i) { return Place::Centre({kKeyGap * (static_cast<float>(i) - 1.5f), 10}, kKey); };
  auto& showDominoes = Key(spec, row, {EPowerup::ShowDominoes, art::rewards::show_dominoes}, at(0), false);
  auto& hints = Key(spec, row, {EPowerup::Hints, art::rewards::hints}, at(1), false);
  auto& change = Key(spec, row, {EPowerup::ChangeDomino, art::rewards::change_domino}, at(2), false);
  auto& remove = Key(spec, row, {EPowerup::RemoveDomino, art::rewards::remove_domino}, at(3), false);
  auto& redrawHost = widgets::Add(slot, "redraw", Place::Centre({0, 10}, kWide));
  // The normal and the ad form both fill the host, one over the other, which works because the
  // handler keeps just one of them active.
  auto& redraw = Key(spec, redrawHost, {EPowerup::RedrawDominoes, art::rewards::redraw_dominoes}, Place::Fill(), true);
  auto& redrawHigh = HighForm(spec, redrawHost, EPowerup::RedrawDominoes, Place::Fill());
  auto& redrawCpm = HighCPM(spec, redrawHost, redraw, redrawHigh, EPowerup::RedrawDominoes, "redraw");
  // Lives in a slot of its own, so hiding the row or the redraw key leaves it as it is.
  auto& luckyHost = widgets::Add(spec.luckyDrawSlot, "lucky_draw_key", Place::Fill());
  auto& lucky = Key(spec, luckyHost, {EPowerup::LuckyDraw, art::rewards::lucky_draw}, Place::Fill(), true);
  auto& luckyHigh = HighForm(spec, luckyHost, EPowerup::LuckyDraw, Place::Fill());
  auto& luckyCpm = HighCPM(spec, luckyHost, lucky, luckyHigh, EPowerup::LuckyDraw, "lucky_draw");
  // The bar starts with the row in view; EnableRedrawPowerup brings this host up when a redraw is
  // allowed.
  redrawHost.SetActive(false);
  auto& popup = BuildUnlockPopup(spec.kit, spec.overlay, spec.isTutorialActive);
  // The controller goes on the slot and not on the row, because it hides the row itself and has to
  // keep running while the redraw key is up.
  return slot.Add<UI_PowerupController>(spec.parts,
                                        UI_PowerupController::Buttons{.powerupsRoot = row,
                                                                      .showDominoes = showDominoes,
                                                                      .hints = hints,
                                                                      .changeDomino = change,
                                                                      .removeDomino = remove,
                                                                      .redraw = redraw,
                                                                      .redrawRoot = redrawHost,
                                                                      .luckyDraw = lucky,
                                                                      .luckyDrawRoot = luckyHost,
                                                                      .redrawHighCPM = redrawCpm,
                                                                      .luckyDrawHighCPM = luckyCpm,
                                                                      .unlockPopup = popup,
                                                                      .removeHand = RemoveHand(spec.overlay),
                                                                      .showEffect = ShowEffect(spec.overlay)});
}

}  // namespace hud
