// How each league looks on screen, one entry per league in league order: its name's text key, its
// badge, the pictures of its page and room cards, and which decorations its page wears. The art is
// the game's own, one colour per league.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture_store.hpp"

namespace events {

struct LeaguesRoomData {
  std::string id;
  std::string roomStringId;
  const engine::SpriteFrame* rankBadge = nullptr;
  const engine::SpriteFrame* topBar = nullptr;
  const engine::SpriteFrame* frame = nullptr;
  const engine::SpriteFrame* roomBkgSelected = nullptr;
  const engine::SpriteFrame* roomBkg = nullptr;
  const engine::SpriteFrame* mainImg = nullptr;
  bool wingsDecor = false;
  bool crownDecor = false;
  bool ribbonDecor = false;

  const std::string& Id() const { return id; }
  const std::string& RoomStringId() const { return roomStringId; }
};

// The looks of the five leagues; a league past the last wears the last one's look.
const std::vector<LeaguesRoomData>& LeagueLooks();
const LeaguesRoomData& LeagueLook(int index);

}  // namespace events
