// The match screen's HUD as a picture: the navy bar at the top with the home button, the mode and
// the coins; the two player panels either side of the round and target box; the boneyard counter
// under the bar; the message line above the hand; the banners, the fader and the debug lines.
#pragma once

#include <vector>

#include "board/player_panel.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/text/label.hpp"
#include "widgets/buttons.hpp"
#include "widgets/counters.hpp"
#include "widgets/kit.hpp"

namespace hud {

class UI_ContextMessages;

struct LevelHudLayout {
  engine::Node& root;
  widgets::Kit& kit;
  // The pictures a table theme replaces.
  engine::Image& topBar;
  engine::Image& roundBox;
  engine::Image& coinsBody;
  std::vector<board::PlayerPanel*> playerPanels;
  std::vector<engine::Node*> uiButtons;
  widgets::GameButton homeButton;
  widgets::GameButton rulesButton;
  engine::Label& modeText;
  engine::Label& goalText;
  engine::Label& roundText;
  engine::Node& boneyardGroup;
  engine::Label& boneyardText;
  engine::Label& hardCurrencyCounter;
  engine::Node& boneyardOpponentHeader;
  engine::Node& boneyardPlayerHeader;
  engine::Node& boneyardLuckyDraw;
  engine::Node& dominoText;
  engine::Node& spinnerText;
  engine::Node& goldenText;
  engine::Image& screenFader;
  engine::Label& debugConsole;
  engine::Node& debugConsoleGroup;
  engine::Label& debugLevelSeed;
  engine::ParticleSystem& boneyardTileParticles;
  UI_ContextMessages& messagesUI;
  // Where flying labels, end scores and markers go, over the board.
  engine::Node& overBoard;
  // The board's zoom root: its scale lifts labels clear of bigger tiles.
  engine::Node* tableZoomRoot = nullptr;
  // Held for the power-up bar and the offers, which come later.
  engine::Node& powerupBarSlot;
  engine::Node& offersSlot;
};

struct LevelHudSpec {
  const engine::Clock& clock;
  board::TurnClockHooks clockHooks;
  engine::Random& random;
  std::function<void()> onHome;
  // The rules of the match's mode.
  std::function<void()> onRules;
};

LevelHudLayout BuildLevelHud(widgets::Kit& kit, engine::Node& canvas, const LevelHudSpec& spec);

}  // namespace hud
