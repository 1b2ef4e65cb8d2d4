// The boneyard panel of the tiles controller: two rows of face-down tiles that slide in when a
// player has to draw, with icons of the open ends a drawn tile must match.
#include <algorithm>

#include "board/tiles_controller.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/sound/haptics.hpp"

namespace board {
namespace {

constexpr int kColumns = 7;
constexpr float kShowSeconds = 0.55f;
constexpr int kShowWaitMs = 400;
constexpr float kHideSeconds = 0.25f;
constexpr float kSortSeconds = 0.5f;
constexpr float kSlotZ = -55;
// Boneyard tiles are a little larger than in the hand and lean back towards the player.
constexpr float kBoneyardScale = 1.15f;
const glm::vec3 kBoneyardRotation{-100, 0, 180};

// The first sort places at once and the re-sort tweens, to slightly different points.
glm::vec3 SlotPosition(int slot, bool firstSort) {
  const bool upper = slot < kColumns;
  const float column = static_cast<float>(upper ? slot + 1 : slot - (kColumns - 1));
  const float x = 125 * column - (firstSort ? 505.0f : 500.0f);
  const float y = upper ? (firstSort ? 150.0f : 160.0f) : -105.0f;
  return {x, y, kSlotZ};
}

bool Contains(const std::vector<rules::TileRef>& list, const rules::TileRef& tile) {
  return std::ranges::find(list, tile) != list.end();
}

}  // namespace

engine::Task<> DominoesTilesController::ShowBoneyard(bool isPlayerTurn, std::vector<rules::TileRef> tiles,
                                                     engine::CancellationToken token) {
  SelectionHaptic();
  scene_.boneyardPos.SetActive(true);
  for (const auto& value : tiles) {
    if (Tile* view = TileOf(*value)) view->ShowLockedIcon(isPlayerTurn);
  }
  ShowIcons();
  engine::tween::MoveWorldX(scene_.boneyardPos, 0, kShowSeconds).SetEase(engine::Ease::OutCirc);
  co_await engine::Delay(kShowWaitMs, token);
}

void DominoesTilesController::ShowIcons() {
  std::vector<int> shown;
  for (int d = 0; d < 4; ++d) {
    const int value = rules::Pips(table_->GetMatch(static_cast<rules::EDirection>(d)));
    BoneyardMatch* icon = scene_.boneyardMatch[static_cast<size_t>(d)];
    const bool open = value != rules::Pips(rules::ETiles::NotSet);
    if (icon) icon->GetNode().SetActive(open && std::ranges::find(shown, value) == shown.end());
    if (!open) continue;
    if (icon) icon->SetValue(value);
    shown.push_back(value);
  }
}

void DominoesTilesController::HideBoneyard() {
  auto& root = scene_.boneyardPos;
  if (!root.ActiveSelf()) return;
  engine::tween::MoveWorldX(root, boneyardDefaultPos_.x, kHideSeconds)
      .SetEase(engine::Ease::OutCirc)
      .OnComplete([&root] { root.SetActive(false); });
}

void DominoesTilesController::SortTileOnBoneyard(const rules::Deck& deck, bool instant) {
  const auto& values = deck.GetTiles();
  for (size_t i = 0; i < values.size(); ++i) {
    Tile* view = TileOf(*values[i]);
    if (!view) continue;
    auto& node = view->GetNode();
    const glm::vec3 slot = SlotPosition(static_cast<int>(i), instant);
    if (instant) {
      node.SetLocalPosition(slot);
      // Set, never added: sorting again must not tilt the tile further.
      node.SetLocalEuler(kBoneyardRotation);
      node.SetLocalScale(Tile::SCALE * kBoneyardScale);
    } else {
      engine::tween::MoveLocal(node, slot, kSortSeconds).SetEase(engine::Ease::InOutSine);
    }
    view->FadeIn();
    view->ShowShadow(false, 0).Detach();
  }
}

std::vector<rules::TileRef> DominoesTilesController::GetTilesOnBoneyard(const rules::Deck& deck) const {
  std::vector<rules::TileRef> tiles;
  for (const auto& value : deck.GetTiles()) {
    if (TileOf(*value)) tiles.push_back(value);
  }
  return tiles;
}

bool DominoesTilesController::CheckIfTileIsInBoneyard(const rules::TileRef& tile) const {
  if (Contains(table_->TilesOnTable(), tile)) return false;
  return std::ranges::none_of(players_, [&](const Seat* seat) { return seat && Contains(seat->Tiles(), tile); });
}

}  // namespace board
