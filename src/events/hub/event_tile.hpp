// One tile of the events hub: a card in its event's colour with the event's name and picture, the
// padlock and level while the event is locked, a countdown strip, the news badge, and a press over
// the whole card. Each event draws the rest of its state into `content`.
#pragma once

#include <string>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/kit.hpp"

namespace events {

struct EventTileLook {
  std::string name;      // the tile's name in the hub's order, and its control's name
  std::string titleKey;  // the event's name
  engine::Color color;
  const engine::SpriteFrame* icon = nullptr;
};

struct EventTile {
  engine::Node& root;
  engine::ui::Button& button;
  engine::Image& frame;
  engine::Image& icon;
  engine::Label& title;
  // Where the event draws what it shows once unlocked: a rank, a score, a price.
  engine::Node& content;
  engine::Node& lockedView;
  engine::Label& levelText;
  engine::Node& timerRoot;
  engine::Image& timerBackground;
  engine::Label& timerText;
  engine::Node& indicator;
};

inline constexpr glm::vec2 kEventTileSize{264, 224};

EventTile BuildEventTile(widgets::Kit& kit, engine::Node& parent, const EventTileLook& look);

// Shows the tile's own view while its event is open, and otherwise its padlock with the level that
// opens it; the timer strip stays hidden either way.
void ShowEventTileLock(EventTile& tile, bool open, int unlockLevel);

}  // namespace events
