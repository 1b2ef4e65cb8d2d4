/*
 * Builds the node trees of the offer panels and returns references into them, which the offers
 * then drive. Each builder makes a hidden root, adds the card and its content, then the ad button
 * and the countdown bar, and packs the pieces into a layout whose last or next to last entry is
 * the button's node. The small helpers at the top keep the bars, buttons and cards alike. Nothing
 * here decides when a panel shows; that is left to whoever holds the layout.
 */
#include "hud/offers/offer_panels.hpp"

#include <cmath>

#include "art/sprites.hpp"
#include "engine/ui/canvas_group.hpp"
#include "widgets/panels.hpp"
#include "widgets/portrait.hpp"
#include "widgets/type.hpp"

namespace hud {

namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr float kBarHeight = 34;
// Left free on both sides of the bar, so it is taken off the card's width twice.
constexpr float kBarInset = 40;

// Hands back the node it was given, so a panel or badge can be built and switched off in one
// expression and stays unseen until something activates it.
engine::Node& Hidden(engine::Node& node) {
  node.SetActive(false);
  return node;
}

// The countdown under a card's content: a track whose fill runs out towards the left.
engine::Image& CountdownBar(engine::Node& card, float width, float bottom) {
  // The width is the card's own and must be passed to match it, as it isn't read from the node: a
  // card of 880 gets a track of 800, one of 900 a track of 820.
  auto& track = widgets::Picture(card, "countdown", art::ui::progress_track,
                                 Place::At({0.5f, 0}, {0, bottom}, {width - 2 * kBarInset, kBarHeight}));
  auto& fill = widgets::Picture(track.GetNode(), "fill", art::ui::progress_fill_orange, Place::Fill({4, 4, 4, 4}));
  // Filled mode makes fillAmount decide how much of the picture is drawn. RunCountdown lowers that
  // value from 1, and the left origin keeps the remaining part at the left end.
  fill.mode = engine::Image::Mode::Filled;
  fill.origin = engine::Image::Origin::Left;
  return fill;
}

// The film is on the button from the start, which suits an offer paid by an ad. The golden tile,
// which can also be paid with an owned unit, switches it through ShowPaymentLook.
widgets::GameButton AdButton(widgets::Kit& kit, engine::Node& parent, std::string name, std::string label,
                             const Place& place) {
  return widgets::MakeButton(kit, parent,
                             {.name = std::move(name),
                              .label = std::move(label),
                              .color = widgets::ButtonColor::Orange,
                              .place = place,
                              .icon = art::ui::icon_film});
}

// The card picture is added before any other content and so is the root's first child.
// BuildBonusScorePanel relies on that when it fetches Child(0); put nothing in front of it.
engine::Node& CardRoot(engine::Node& parent, std::string name, const Place& place) {
  auto& root = Hidden(widgets::Add(parent, std::move(name), place));
  widgets::Card(root, "card", Place::Fill());
  return root;
}
}  // namespace

ExtraDominoesLayout BuildExtraDominoesPanel(widgets::Kit& kit, engine::Node& parent) {
  auto& root = CardRoot(parent, "give_dominoes_offer", Place::Centre({0, 300}, {880, 330}));
  auto& icon = widgets::Add(root, "icon", Place::At({0, 0.5f}, {24, 16}, {180, 180}));
  widgets::Picture(icon, "first", art::hud::offer_give_first, Place::Fill());
  widgets::Picture(icon, "second", art::hud::offer_give_second, Place::Fill());
  widgets::Picture(icon, "plus", art::hud::offer_give_plus, Place::Fill());
  widgets::Text(kit, root, "title", "give_dominoes_title", Place::At({0, 1}, {220, -34}, {620, 60}),
                {.type = widgets::Type::Heading, .color = palette::kInk, .align = engine::HorizontalAlign::Left});
  auto& amount = widgets::Literal(kit, root, "amount", "+2", Place::At({0, 1}, {220, -104}, {110, 90}),
                                  {.type = widgets::Type::Large, .color = palette::kWinText});
  auto& bones = widgets::Literal(
      kit, root, "bones", "", Place::At({0, 1}, {336, -120}, {200, 60}),
      {.type = widgets::Type::Heading, .color = palette::kInk, .align = engine::HorizontalAlign::Left});
  auto button =
      AdButton(kit, root, "give_dominoes_accept", "give_dominoes_button", Place::At({1, 0}, {-28, 72}, {280, 120}));
  auto& progress = CountdownBar(root, 880, 28);
  // Filled by position, so the order has to follow the fields of the layout. The root is given
  // twice, and as many entries share a type, the compiler won't notice two that were swapped.
  return {{root, progress, bones, amount, root}, button.node, icon};
}

SendBackLayout BuildSendBackPanel(widgets::Kit& kit, engine::Node& parent) {
  auto& root = CardRoot(parent, "send_back_offer", Place::Centre({0, -345}, {880, 330}));
  widgets::Picture(root, "icon", art::hud::offer_send_back, Place::At({0, 0.5f}, {24, 12}, {170, 170}));
  widgets::Text(kit, root, "text", "back_to_boneyard_text", Place::At({0, 1}, {210, -18}, {640, 110}),
                {.type = widgets::Type::Heading, .color = palette::kInk, .wrap = true});
  auto button =
      AdButton(kit, root, "send_back_accept", "back_to_boneyard_button", Place::At({0.5f, 0}, {100, 62}, {400, 120}));
  auto& progress = CountdownBar(root, 880, 26);
  return {{root, progress, root}, button.node};
}

GoldenTileLayout BuildGoldenTilePanel(widgets::Kit& kit, engine::Node& parent, engine::Node& badgeParent) {
  auto& root = CardRoot(parent, "golden_tile_offer", Place::Centre({0, -300}, {880, 300}));
  widgets::Picture(root, "icon", art::hud::offer_golden, Place::At({0, 0.5f}, {24, 14}, {170, 170}));
  widgets::Text(kit, root, "title", "golden_tile_title", Place::At({0, 1}, {210, -26}, {640, 60}),
                {.type = widgets::Type::Heading, .color = palette::kGoldLip, .align = engine::HorizontalAlign::Left});
  // Built empty: ActivateFeature writes the points into it each time the offer opens, through the
  // localizer when there is one and as a bare number otherwise.
  auto& text = widgets::Literal(
      kit, root, "text", "", Place::At({0, 1}, {210, -92}, {380, 130}),
      {.type = widgets::Type::Body, .color = palette::kInk, .align = engine::HorizontalAlign::Left, .wrap = true});
  auto button =
      AdButton(kit, root, "golden_tile_accept", "golden_tile_button", Place::At({1, 0}, {-28, 64}, {260, 120}));
  auto& progress = CountdownBar(root, 880, 24);
  // Hangs under badgeParent and not under the card, because it is moved to the tile's place in the
  // world. Hiding the card therefore doesn't hide it, and the offer switches it off separately in
  // ActivateFeature and Disable.
  auto& adIcon = Hidden(widgets::Add(badgeParent, "golden_tile_ad_icon", Place{.size = {72, 76}}));
  widgets::Picture(adIcon, "badge", art::ui::badge_film, Place::Fill());
  // The whole button goes into the panel so that its icon can be switched, and its node is given
  // once more for the caller.
  return {{root, progress, text, adIcon, button}, button.node};
}

namespace {
// References into the node tree and no ownership: they are good for as long as the column's nodes
// live.
struct ScoreSide {
  engine::Image& avatar;
  engine::Label& current;
  engine::Label& next;
  engine::Node& line;
};

// One player's column: the avatar, the round score now, the line it grows along and the new score.
ScoreSide Side(widgets::Kit& kit, engine::Node& card, std::string name, float x) {
  // The callers pass -250 and 250 for x. With columns 320 wide that leaves 500 - 320 = 180 between
  // them, just enough for the 170 wide icon in the middle; a wider column would run under it.
  auto& column = widgets::Add(card, std::move(name), Place::At({0.5f, 1}, {x, -150}, {320, 420}));
  auto portrait =
      widgets::MakePortrait(column, "avatar", art::portraits::default_, Place::At({0.5f, 1}, {0, 0}, {170, 170}));
  auto& avatar = portrait.picture;
  auto& current = widgets::Literal(kit, column, "current", "", Place::At({0.5f, 1}, {0, -190}, {240, 70}),
                                   {.type = widgets::Type::Large, .color = palette::kInkSoft});
  auto& line = widgets::Add(column, "line", Place::At({0.5f, 1}, {0, -270}, {200, 14}));
  widgets::Picture(line, "fill", art::ui::progress_fill_green, Place::Fill());
  auto& next = widgets::Literal(kit, column, "new", "", Place::At({0.5f, 1}, {0, -300}, {240, 90}),
                                {.type = widgets::Type::Large, .color = palette::kWinText});
  return {avatar, current, next, line};
}
}  // namespace

StealPointsLayout BuildStealPointsPanel(widgets::Kit& kit, engine::Node& parent) {
  auto& root = Hidden(widgets::Add(parent, "steal_points_offer", Place::Fill()));
  // Spreads over the whole parent and takes the touches, so what lies behind the offer can't be
  // pressed while it is open.
  widgets::Fill(kit.textures, root, "dim", palette::kDim).raycastTarget = true;
  auto& card = widgets::Add(root, "card_root", Place::Centre({0, 0}, {900, 900}));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "steal_points_title", widgets::RibbonColor::Orange,
                  Place::At({0.5f, 1}, {0, 60}, {760, 150}));
  auto& icon = widgets::Picture(card, "icon", art::hud::offer_steal, Place::At({0.5f, 1}, {0, -150}, {170, 170}));
  auto& big = widgets::Literal(kit, icon.GetNode(), "points", "", Place::Centre({0, -110}, {200, 80}),
                               {.type = widgets::Type::Large, .color = palette::kWinText});
  auto player = Side(kit, card, "player", -250);
  auto opponent = Side(kit, card, "opponent", 250);
  // Side paints the new score in the winning colour for both players. Here the opponent is the one
  // who loses points, so that label is recoloured after the column is built.
  opponent.next.SetColor(widgets::palette::kRed.bottom);
  auto& text = widgets::Literal(kit, card, "text", "", Place::At({0.5f, 0}, {0, 250}, {780, 100}),
                                {.type = widgets::Type::Heading, .color = palette::kInk, .wrap = true});
  auto button =
      AdButton(kit, card, "steal_points_accept", "steal_points_button", Place::At({0.5f, 0}, {0, 90}, {480, 140}));
  auto& progress = CountdownBar(card, 900, 40);
  // The four score labels are of one type and go in by position, the opponent's pair before the
  // player's. Swapping the pairs would still compile and would show each score in the other's
  // column.
  return {{root, big, opponent.current, opponent.next, player.current, player.next, text, *button.label, player.avatar,
           opponent.avatar, opponent.line, player.line, progress},
          button.node};
}

// Above the hand, which keeps its place at the bottom of the screen.
constexpr float kHandBand = 590;

DestroyDominoLayout BuildDestroyDominoPanel(widgets::Kit& kit, engine::Node& parent) {
  auto& root = Hidden(widgets::Add(parent, "destroy_domino_offer", Place::Fill()));
  auto& dim = widgets::Fill(kit.textures, root, "dim", palette::kDim);
  dim.raycastTarget = true;
  // Lifts the dim's lower edge by the hand's band, so the bottom 590 units stay bright and their
  // touches are not caught by it.
  dim.GetNode().Stretch({0, kHandBand, 0, 0});
  auto& card = widgets::Add(root, "card_root", Place::Centre({0, 330}, {900, 840}));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "destroy_domino_title", widgets::RibbonColor::Orange,
                  Place::At({0.5f, 1}, {0, 60}, {760, 150}));
  widgets::Picture(card, "icon", art::hud::hammer, Place::At({0.5f, 1}, {-250, -140}, {200, 200}));
  // Much the same column as Side builds, but for the opponent alone and with its own offsets, so a
  // change to the look of one has to be repeated in the other.
  auto& column = widgets::Add(card, "opponent", Place::At({0.5f, 1}, {170, -115}, {400, 400}));
  auto portrait =
      widgets::MakePortrait(column, "avatar", art::portraits::default_, Place::At({0.5f, 1}, {0, 0}, {170, 170}));
  auto& current = widgets::Literal(kit, column, "current", "", Place::At({0.5f, 1}, {0, -190}, {240, 70}),
                                   {.type = widgets::Type::Large, .color = palette::kInkSoft});
  auto& line = widgets::Add(column, "line", Place::At({0.5f, 1}, {0, -270}, {200, 14}));
  widgets::Picture(line, "fill", art::ui::progress_fill_green, Place::Fill());
  auto& next = widgets::Literal(kit, column, "new", "", Place::At({0.5f, 1}, {0, -290}, {240, 80}),
                                {.type = widgets::Type::Large, .color = palette::kWinText});
  auto& text = widgets::Literal(kit, card, "text", "", Place::At({0.5f, 0}, {0, 244}, {800, 96}),
                                {.type = widgets::Type::Heading, .color = palette::kInk, .wrap = true});
  auto button =
      AdButton(kit, card, "destroy_domino_accept", "destroy_domino_button", Place::At({0.5f, 0}, {0, 90}, {480, 140}));
  auto& progress = CountdownBar(card, 900, 40);
  // A child of the root and not of the card, so it isn't tied to the card's place. It starts
  // hidden on its own, and activating the root alone doesn't show it. The low pivot makes it turn
  // about a point 22 units above its lower edge, a tenth of its 220.
  auto& hammer = Hidden(widgets::Add(root, "hammer", Place{.size = {220, 220}, .pivot = {0.5f, 0.1f}}));
  widgets::Picture(hammer, "picture", art::hud::hammer, Place::Fill());
  return {{root, progress, portrait.picture, line, hammer, current, next, text}, button.node};
}

namespace {
// The dial turns about the foot of its arrow; the prizes stand on their zones at this radius.
constexpr glm::vec2 kDialSize{468, 260};
// A share of the dial's height, measured from the bottom: 30 / 400 is 0.075, which on a dial 260
// high lies 19.5 units up. The prizes and the arrow are both anchored there, so they share one
// centre.
constexpr float kDialPivotY = 30.0f / 400;
constexpr float kArrowPivotY = 45.0f / 300;
constexpr float kPrizeRadius = 153;
// Narrower than the gap between two zones at that radius: a long prize shrinks rather than meet
// its neighbour.
constexpr glm::vec2 kPrizeSize{60, 44};
// Either side of upright, in degrees, as the arrow sweeps them.
constexpr float kSwingDegrees = 60;
constexpr float kSwingSeconds = 1.6f;

// Degrees count from upright, positive to the right, hence sine for x and cosine for y. At 24
// degrees the prize stands about 62 to the right and 140 up; at 0 it is straight above by the full
// 153.
engine::Label& Prize(widgets::Kit& kit, engine::Node& dial, std::string name, float degrees) {
  const float angle = glm::radians(degrees);
  const glm::vec2 at{kPrizeRadius * std::sin(angle), kPrizeRadius * std::cos(angle)};
  auto& label = widgets::Literal(kit, dial, std::move(name), "", Place::At({0.5f, kDialPivotY}, at, kPrizeSize),
                                 {.type = widgets::Type::Caption, .lip = palette::kNavyDeep});
  // The sign is reversed so that the label leans outwards along its own radius: the prize at 24
  // degrees is turned by -24.
  label.GetNode().SetLocalEuler({0, 0, -degrees});
  return label;
}
}  // namespace

BonusScoreLayout BuildBonusScorePanel(widgets::Kit& kit, engine::Node& parent) {
  // Over the summary's rewards, whose collect buttons stay in reach below it.
  auto& root = CardRoot(parent, "bonus_score_offer", Place::Centre({0, -290}, {900, 500}));
  root.Add<engine::ui::CanvasGroup>();
  // Makes the card itself take touches, so that a tap beside the button doesn't fall through to
  // the summary behind it.
  root.Child(0).Get<engine::Image>()->raycastTarget = true;
  widgets::Text(kit, root, "title", "bonus_score_title", Place::At({0.5f, 1}, {0, -14}, {800, 52}),
                {.type = widgets::Type::Heading, .color = palette::kInk});
  auto& dial = widgets::Picture(root, "dial", art::hud::bonus_dial, Place::At({0.5f, 1}, {0, -58}, kDialSize));
  auto& dialNode = dial.GetNode();
  // The prizes stand in mirrored pairs about the middle one. Neighbours at 0 and 24 degrees are
  // about 63.6 apart at this radius, just over the label width of 60, so moving them closer would
  // make them meet. The outermost, at 49, lie within the arrow's swing of 60.
  auto& stage1 = Prize(kit, dialNode, "stage_1", 0);
  auto& stage2A = Prize(kit, dialNode, "stage_2a", -24);
  auto& stage2B = Prize(kit, dialNode, "stage_2b", 24);
  auto& stage3A = Prize(kit, dialNode, "stage_3a", -49);
  auto& stage3B = Prize(kit, dialNode, "stage_3b", 49);
  auto& arrowNode = widgets::Add(dialNode, "arrow", Place::At({0.5f, kDialPivotY}, {0, 0}, {59, 195}));
  // Moves the turning point to 0.15 of the arrow's height, 29.25 units above the lower edge of its
  // 195, so the swing goes about the foot of the arrow and not its middle.
  arrowNode.SetPivot({0.5f, kArrowPivotY});
  widgets::Picture(arrowNode, "picture", art::hud::bonus_arrow, Place::Fill());
  auto& swing = arrowNode.Add<widgets::SmoothRotationEffect>();
  swing.deltaAngle = kSwingDegrees;
  swing.cycleTime = kSwingSeconds;
  // Starts hidden inside the root, so opening the panel doesn't bring it up; it has to be
  // activated by itself.
  auto& highCPM = Hidden(widgets::Add(root, "high_cpm", Place::At({1, 1}, {-24, -70}, {130, 130})));
  widgets::Picture(highCPM, "badge", art::ui::star, Place::Fill());
  widgets::Literal(kit, highCPM, "times_two", "x2", Place::Centre({0, -4}, {100, 60}),
                   {.type = widgets::Type::Heading, .lip = palette::kGoldLip});
  auto button =
      AdButton(kit, root, "bonus_score_accept", "bonus_score_button", Place::At({0.5f, 0}, {0, 64}, {360, 120}));
  auto& progress = CountdownBar(root, 900, 22);
  // The swing effect is returned in place of the arrow's node, and the button's node appears both
  // among the panel's parts and as the separate last entry.
  return {{root, progress, swing, stage1, stage2A, stage2B, stage3A, stage3B, highCPM, button.node}, button.node};
}

}  // namespace hud
