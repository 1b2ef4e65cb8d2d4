/*
 * Builds an event's tile and switches it between locked and open. BuildEventTile lays the parts
 * over one another in the order it adds them and returns handles to those that change later. It
 * leaves the lock and the content both active, so ShowEventTileLock has to be called to choose
 * between them. The picture and the title belong to neither and stay in both states.
 */
#include "events/hub/event_tile.hpp"

#include "foundation/localization/localizer.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;

constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kBottom{0.5f, 0};
// The lock's shade over the card.
constexpr engine::Color kLockedShade = engine::Color::Hex(0x061526, 0.55f);

// Scales the colour and keeps its alpha, so the title's lip is a darker tone of the tile's own
// colour.
engine::Color Darker(engine::Color color, float amount) {
  return {color.r * amount, color.g * amount, color.b * amount, color.a};
}

// Returns the lock's root and hands the level label back through the pointer, which BuildEventTile
// dereferences when it fills in the tile.
engine::Node& LockedView(widgets::Kit& kit, engine::Node& root, engine::Label*& levelText) {
  auto& locked = widgets::Add(root, "locked", Place::Fill());
  widgets::Picture(locked, "shade", art::events::tile_frame, Place::Fill(), kLockedShade);
  widgets::Picture(locked, "padlock", art::ui::icon_lock, Place::Centre({0, 10}, {80, 80}));
  levelText = &widgets::Text(kit, locked, "level", "reach_lvl", Place::At(kBottom, {0, 22}, {236, 42}),
                             {.type = widgets::Type::Caption, .lip = widgets::palette::kInk});
  return locked;
}
}  // namespace

EventTile BuildEventTile(widgets::Kit& kit, engine::Node& parent, const EventTileLook& look) {
  auto& frame =
      widgets::Picture(parent, look.name, art::events::tile_frame, Place::Centre({0, 0}, kEventTileSize), look.color);
  frame.raycastTarget = true;
  auto& root = frame.GetNode();
  auto& button = root.Add<engine::ui::Button>();
  // Under the shade of the lock: the event's picture and what it shows once open.
  auto& icon =
      widgets::Picture(root, "icon", look.icon ? *look.icon : art::ui::trophy, Place::Centre({0, 4}, {108, 108}));
  auto& content = widgets::Add(root, "content", Place::Fill());
  engine::Label* levelText = nullptr;
  auto& locked = LockedView(kit, root, levelText);
  // Over it: the name and the countdown, which read whatever the tile shows.
  auto& title = widgets::Text(kit, root, "title", look.titleKey, Place::At(kTop, {0, -16}, {236, 44}),
                              {.type = widgets::Type::Heading, .lip = Darker(look.color, 0.55f)});
  auto& timerRoot = widgets::Add(root, "timer", Place::At(kBottom, {0, 20}, {196, 44}));
  auto& timerBackground = widgets::Picture(timerRoot, "strip", art::events::timer_strip, Place::Fill());
  widgets::Picture(timerRoot, "clock", art::events::icon_clock, Place::At({0, 0.5f}, {4, 0}, {40, 40}));
  auto& timerText =
      widgets::Literal(kit, timerRoot, "time", "", Place::Fill({44, 0, 10, 0}), {.type = widgets::Type::Small});
  auto& badge = widgets::Picture(root, "indicator", art::ui::badge_count, Place::At({1, 1}, {6, 8}, {56, 58}));
  widgets::Literal(kit, badge.GetNode(), "mark", "!", Place::Fill({0, 6, 0, 0}), {.type = widgets::Type::Heading});
  // The countdown and the badge start hidden, and whoever has something to show in them must turn
  // them on.
  timerRoot.SetActive(false);
  badge.GetNode().SetActive(false);
  return EventTile{.root = root,
                   .button = button,
                   .frame = frame,
                   .icon = icon,
                   .title = title,
                   .content = content,
                   .lockedView = locked,
                   .levelText = *levelText,
                   .timerRoot = timerRoot,
                   .timerBackground = timerBackground,
                   .timerText = timerText,
                   .indicator = badge.GetNode()};
}

// Can be called again whenever the lock changes. The badge is left as it was.
void ShowEventTileLock(EventTile& tile, bool open, int unlockLevel) {
  tile.lockedView.SetActive(!open);
  tile.content.SetActive(open);
  // Hidden for an open tile too, so a countdown has to be shown after this call, not before it.
  tile.timerRoot.SetActive(false);
  // The key is set again together with the level, so the label follows a changed unlock level. A
  // label without the localizing component keeps its text.
  if (auto* localized = tile.levelText.GetNode().Get<foundation::LocalizedLabel>()) {
    localized->SetKey("reach_lvl", unlockLevel);
  }
}

}  // namespace events
