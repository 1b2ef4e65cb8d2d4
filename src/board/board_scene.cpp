#include "board/board_scene.hpp"

#include "art/sprites.hpp"
#include "engine/ui/canvas.hpp"
#include "widgets/palette.hpp"

namespace board {
namespace {

using widgets::Place;

// The HUD's top bar and the power-up bar cover these bands of the canvas.
constexpr float kTopBar = 370;
constexpr float kBottomBar = 200;
// Rows of the hands, measured from the bands they sit against.
constexpr float kPlayerRowAbove = 150;
constexpr float kBotRowBelow = 70;
// The table area leaves room for both rows.
constexpr glm::vec4 kTableInsets{30, kBottomBar + 280, 30, kTopBar + 140};
constexpr glm::vec2 kPanelSize{1000, 700};
// The panel's picture reaches below the two rows of tiles, whose slots are fixed around the root,
// and the open-end icons sit in that band, clear of the tiles. It is opaque: the table's tiles
// under it must not show through among the boneyard's.
constexpr glm::vec2 kPanelPictureCentre{0, -40};
constexpr glm::vec2 kPanelPictureSize{1000, 720};
constexpr float kIconSize = 96;
constexpr float kIconStep = 120;
constexpr float kIconBottomMargin = 24;
// The panel and its icons lie this far nearer the camera than the table, in canvas units, so that
// the depth of the table's tiles does not cut holes in them.
constexpr float kPanelLift = 40;
// The dark panel's look over the felt, but opaque.
constexpr engine::Color kPanelColour = engine::Color::Hex(0x11504a);

const std::array<engine::SpriteFrame, 7> kPips{art::board::pips_0, art::board::pips_1, art::board::pips_2,
                                               art::board::pips_3, art::board::pips_4, art::board::pips_5,
                                               art::board::pips_6};

engine::Node& TableRect(engine::Node& parent) {
  auto& rect = widgets::Add(parent, "table_rect", Place::Fill(kTableInsets));
  // The fit corrects a vertical overflow by a third per call, so it only closes in on an edge; the
  // markers sit a little inside the area to keep that last bit on the felt.
  const float m = kTableEdgeMargin;
  widgets::Add(rect, "top", Place::At({0.5f, 1}, {0, -m}, {0, 0}));
  widgets::Add(rect, "bottom", Place::At({0.5f, 0}, {0, m}, {0, 0}));
  widgets::Add(rect, "left", Place::At({0, 0.5f}, {m, 0}, {0, 0}));
  widgets::Add(rect, "right", Place::At({1, 0.5f}, {-m, 0}, {0, 0}));
  return rect;
}

BoneyardMatch& Icon(engine::Node& panel, int direction) {
  const float bottom = kPanelPictureCentre.y - kPanelPictureSize.y * 0.5f;
  const glm::vec2 at{(static_cast<float>(direction) - 1.5f) * kIconStep,
                     bottom + kIconBottomMargin + kIconSize * 0.5f + 8};
  auto& badge = widgets::Picture(panel, "end_" + std::to_string(direction), art::ui::pill,
                                 Place::Centre(at, {kIconSize + 16, kIconSize + 16}), widgets::palette::kShade);
  auto& icon = widgets::Picture(badge.GetNode(), "value", kPips[0], Place::Fill({8, 8, 8, 8}));
  return badge.GetNode().Add<BoneyardMatch>(kPips, icon);
}

// The boneyard's tiles keep their parent active, so that a tile made while the panel is closed
// still wakes; the parent follows the panel root wherever it slides.
class FollowPosition : public engine::Component {
 public:
  explicit FollowPosition(engine::Node& target) : target_(target) {}

 protected:
  void Awake() override { Follow(); }
  void LateUpdate(float) override { Follow(); }

 private:
  void Follow() {
    if (target_) GetNode().SetWorldPosition(target_->WorldPosition());
  }
  engine::Handle<engine::Node> target_;
};

}  // namespace

BoardScene BuildBoard(widgets::Kit& /*kit*/, engine::Node& parent) {
  auto& felt = widgets::Picture(parent, "felt", art::board::felt, Place::Fill());
  // The theme's light and shade over its surface; hidden until a theme gives one.
  auto& feltOverlay = widgets::Picture(parent, "felt_overlay", art::board::felt, Place::Fill());
  feltOverlay.GetNode().SetActive(false);
  auto& rect = TableRect(parent);
  auto& move = parent.AddChild("table_move");
  auto& pinchMove = move.AddChild("pinch_move");
  auto& pinchZoom = pinchMove.AddChild("pinch_zoom");
  auto& zoom = pinchZoom.AddChild("table_zoom");
  auto& table = zoom.AddChild("table");
  table.SetLocalScale(kTableParentScale);

  auto& boneyard = widgets::Add(parent, "boneyard", Place::Centre({0, 0}, kPanelSize));
  boneyard.SetSortingOrder(kBoneyardPanelOrder);
  widgets::Picture(boneyard, "panel", art::ui::card, Place::Centre(kPanelPictureCentre, kPanelPictureSize),
                   kPanelColour);
  std::array<BoneyardMatch*, 4> icons{};
  for (int d = 0; d < 4; ++d) icons[static_cast<size_t>(d)] = &Icon(boneyard, d);
  auto& tiles = parent.AddChild("boneyard_tiles");

  auto& playerHand =
      widgets::Add(parent, "player_hand", Place::At({0.5f, 0}, {0, kBottomBar + kPlayerRowAbove}, {0, 0}));
  auto& playerHolder = playerHand.AddChild("holder");
  playerHolder.SetLocalScale(kHolderScale);
  auto& botHand = widgets::Add(parent, "bot_hand", Place::At({0.5f, 1}, {0, -kTopBar - kBotRowBelow}, {0, 0}));
  botHand.SetLocalScale(kBotHandScale);
  auto& botHolder = botHand.AddChild("holder");
  botHolder.SetLocalScale(kHolderScale);

  parent.ApplyLayout();
  for (size_t i = 0; i < boneyard.ChildCount(); ++i) {
    auto& child = boneyard.Child(i);
    child.SetLocalPosition({glm::vec2(child.LocalPosition()), -kPanelLift});
  }
  const glm::vec3 centre = rect.WorldPosition();
  move.SetWorldPosition(centre);
  boneyard.SetWorldPosition({kBoneyardRestX, centre.y, boneyard.WorldPosition().z});
  boneyard.SetActive(false);
  tiles.Add<FollowPosition>(boneyard);
  return {table,      zoom,         move,    pinchZoom, pinchMove, rect, tiles,      boneyard,
          playerHand, playerHolder, botHand, botHolder, icons,     felt, feltOverlay};
}

}  // namespace board
