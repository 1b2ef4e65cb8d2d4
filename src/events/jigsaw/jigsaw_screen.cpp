/*
 * Draws the jigsaw board, flies a newly won piece into it and builds the event's two popups. One
 * screen serves two states: opened through wonState it asks the jigsaw for a piece, animates it
 * and offers the reward after a delay, while through screenState it redraws and offers any pending
 * reward at once. The reward popup returns to screenState, so collecting leads back through that
 * plain path. Board nodes are kept in pieces_ and reused by each draw, and each piece's outline
 * comes from the shared PieceMasks.
 */
#include "events/jigsaw/jigsaw_screen.hpp"

#include <fmt/format.h>

#include "engine/tween/node_tweens.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

// Anchor at the middle of the parent's top edge; y grows upwards, so a negative offset moves down
// from it.
constexpr glm::vec2 kTop{0.5f, 1};
// Side of the square board and of the whole picture in layout units; cell sizes and piece
// positions derive from it.
constexpr float kPictureSize = 720;
// A piece won starts below the board, a little large and turned, and flies into its place.
constexpr glm::vec2 kFlightStart{0, -700};
constexpr float kFlightStartScale = 1.35f;
constexpr float kFlightStartTurn = -25;
// It waits for the screen to have faded in.
constexpr float kFlightDelay = 0.35f;
// With the delay the piece lands at 0.35 + 0.7 = 1.05 s and its punch ends at 1.35 s, before the
// reward at 1.6 s. Lengthening one of these means checking that order again.
constexpr float kFlightSeconds = 0.7f;
constexpr float kSnapPunch = 0.12f;
constexpr float kSnapSeconds = 0.3f;
// The new piece lands a moment before its reward is offered.
constexpr float kRewardAfterReveal = 1.6f;
// The outline is the piece's own shape, a little larger, behind it.
constexpr float kOutlineGrowth = 1.04f;
const engine::Color kOutline{0.1f, 0.12f, 0.2f, 0.85f};
// The empty places, a little smaller than their pieces, so that the gaps between them draw the cut.
const engine::Color kEmptyPlace{1, 1, 1, 0.2f};
constexpr float kEmptyPlaceScale = 0.94f;

// The two pictures alternate by parity: 0 and 2 give the first, 1 and 3 the second.
const engine::SpriteFrame& PictureOf(int picture) {
  return picture % 2 == 0 ? art::events::jigsaw_picture_1 : art::events::jigsaw_picture_2;
}
}  // namespace

// Registered for both states, so the same nodes show the board whether or not a level has just
// been won.
UI_JigsawScreen::UI_JigsawScreen(foundation::UISystem& ui, Layout layout, Services services)
    : UIBehaviour(ui, {&services.screenState, &services.wonState}, foundation::FadeTransition(0.25f)),
      layout_(std::move(layout)),
      services_(services),
      masks_(services.textures) {}

void UI_JigsawScreen::Awake() {
  UIBehaviour::Awake();
  clicks_ += layout_.play.control.clicked.Subscribe([this] { Play(); });
  clicks_ += layout_.close.clicked.Subscribe([this] { services_.homeState.Activate(); });
}

void UI_JigsawScreen::UISystem_OnStateWillTransition(foundation::UIStateBase* oldState,
                                                     foundation::UIStateBase& newState) {
  // Set before the base class handles the transition, so ActivateContent finds it up to date. A
  // move to a state other than wonState clears it.
  afterWin_ = &newState == &services_.wonState;
  UIBehaviour::UISystem_OnStateWillTransition(oldState, newState);
}

void UI_JigsawScreen::ActivateContent() {
  UIBehaviour::ActivateContent();
  if (!afterWin_) return Refresh();
  auto& jigsaw = services_.jigsaw;
  // Asked for on entry through wonState and not on a plain redraw. Without a piece the screen
  // falls back to Refresh.
  auto piece = jigsaw.WinPiece();
  if (!piece) return Refresh();
  // Must come before FlyIn, which needs the piece's node and the resting place worked out here.
  DrawPieces(*piece);
  services_.gameplay.TryToShowInterstitial();
  FlyIn(*piece);
  engine::Routines::Current().After(*this, kRewardAfterReveal, [this] { OfferReward(); });
}

// Passes -1, which matches no index, so no piece is shown beyond those counted as won.
void UI_JigsawScreen::Refresh() {
  DrawPieces(-1);
  OfferReward();
}

// Lays out the whole board from the jigsaw's current state. `flying` is the index of a piece to
// show even if the count of won pieces does not cover it, or -1. Nodes are created when the jigsaw
// needs more than before and otherwise reused.
void UI_JigsawScreen::DrawPieces(int flying) {
  auto& jigsaw = services_.jigsaw;
  const auto& picture = PictureOf(jigsaw.Picture());
  const int pieces = jigsaw.Pieces();
  const int columns = jigsaw.Columns();
  // Rounds up so that a partly filled last row counts: 9 pieces in 3 columns give 11 / 3 = 3 rows,
  // 10 give 12 / 3 = 4. The column count must not be zero.
  const int rows = (pieces + columns - 1) / columns;
  const glm::vec2 cell{kPictureSize / static_cast<float>(columns), kPictureSize / static_cast<float>(rows)};
  // The mask covers the cell plus room for tabs on both sides, so a node must be 1.6 cells wide to
  // match it: 384 for a cell of 240.
  const glm::vec2 span = cell * (1 + 2 * kTabReach);
  auto& board = layout_.board;
  // The empty places first, under every piece.
  while (static_cast<int>(pieces_.size()) < pieces) {
    const auto n = pieces_.size() + 1;
    Piece made;
    made.place = &widgets::Picture(board, fmt::format("place_{}", n), art::ui::mask_circle,
                                   Place::Centre({0, 0}, {1, 1}), kEmptyPlace);
    made.place->raycastTarget = false;
    pieces_.push_back(made);
  }
  for (auto& made : pieces_) {
    // Skips entries finished by an earlier draw; those just added above have a place but no piece
    // yet.
    if (made.piece) continue;
    const auto n = static_cast<size_t>(&made - pieces_.data()) + 1;
    made.piece = &widgets::Add(board, fmt::format("piece_{}", n), Place::Centre({0, 0}, {1, 1}));
    made.outline = &widgets::Picture(*made.piece, "outline", art::ui::mask_circle, Place::Fill(), kOutline);
    made.outline->raycastTarget = false;
    made.outline->GetNode().SetLocalScale(kOutlineGrowth);
    auto& cut = widgets::Add(*made.piece, "cut", Place::Fill());
    // The mask clips its child picture to the piece's shape. The outline sits outside this node,
    // so it is not clipped and shows around the edge.
    made.cut = &cut.Add<engine::Mask>();
    made.picture = &widgets::Picture(cut, "picture", picture, Place::Centre({0, 0}, glm::vec2(kPictureSize)));
    made.picture->raycastTarget = false;
  }
  for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
    auto& made = pieces_[static_cast<size_t>(i)];
    // pieces_ does not shrink, so entries left from a jigsaw with more pieces are hidden here.
    const bool exists = i < pieces;
    made.place->GetNode().SetActive(exists);
    auto& node = *made.piece;
    // Stops a flight still running from an earlier draw, which would go on moving the node after
    // its position, scale and turn are reset below.
    engine::TweenSystem::Current().Kill(node);
    node.SetActive(exists && i < jigsaw.PiecesWon());
    if (!exists) continue;
    const auto shape = masks_.Of(EdgesOf(i, pieces, columns));
    // Centre of the cell measured from the middle of the board, with rows counted downwards. In a
    // 3 by 3 cut, piece 5 is in column 2, row 1: x = 2.5 * 240 - 360 = 240 and y = 360 - 1.5 * 240
    // = 0.
    made.at = {(static_cast<float>(i % columns) + 0.5f) * cell.x - kPictureSize / 2,
               kPictureSize / 2 - (static_cast<float>(i / columns) + 0.5f) * cell.y};
    // Place, outline and cut share one shape, so the gap, the border and the visible part of the
    // picture agree.
    made.place->sprite = shape;
    widgets::Put(made.place->GetNode(), Place::Centre(made.at, span));
    made.place->GetNode().SetLocalScale(kEmptyPlaceScale);
    widgets::Put(node, Place::Centre(made.at, span));
    node.SetLocalScale(1);
    node.SetLocalEuler({0, 0, 0});
    made.outline->sprite = shape;
    made.cut->shape = shape;
    // Set on every draw, since a reused node may still hold the previous picture.
    made.picture->sprite = picture;
    // The piece carries its own part of the picture wherever it goes.
    widgets::Put(made.picture->GetNode(), Place::Centre(-made.at, glm::vec2(kPictureSize)));
    if (i == flying) node.SetActive(true);
  }
  // The pieces above every empty place, the last laid on top.
  for (auto& made : pieces_) made.piece->SetAsLastSibling();
  layout_.count.SetText(fmt::format("{}/{}", jigsaw.PiecesWon(), pieces));
  layout_.play.node.SetActive(!jigsaw.IsComplete());
}

// Expects DrawPieces to have just run. An index outside the board is ignored.
void UI_JigsawScreen::FlyIn(int piece) {
  if (piece < 0 || piece >= static_cast<int>(pieces_.size())) return;
  auto& made = pieces_[static_cast<size_t>(piece)];
  auto& node = *made.piece;
  // Brought to the front so that it passes over the pieces already laid.
  node.SetAsLastSibling();
  // Applied at once, not after the delay, so the piece is already waiting below while the screen
  // fades in. The position is relative to the board's middle, whose lower edge is at -360.
  node.SetAnchoredPosition(kFlightStart);
  node.SetLocalScale(kFlightStartScale);
  node.SetLocalEuler({0, 0, kFlightStartTurn});
  // Uses the same delay as the tweens, so the sound starts with the movement.
  engine::Routines::Current().After(*this, kFlightDelay, [this] { services_.audio.PlayWhooshMenu(); });
  // Position, turn and scale share one duration, ease and delay and so finish together.
  engine::tween::AnchorPosition(node, made.at, kFlightSeconds).SetEase(engine::Ease::OutCubic).Delay(kFlightDelay);
  engine::tween::RotateLocal(node, {0, 0, 0}, kFlightSeconds).SetEase(engine::Ease::OutCubic).Delay(kFlightDelay);
  // The landing hangs on the scale tween because the punch also drives the scale and has to start
  // from the final size of 1. The callback captures the node and not the entry in pieces_, which
  // may move when the vector grows.
  engine::tween::ScaleLocal(node, 1, kFlightSeconds)
      .SetEase(engine::Ease::OutCubic)
      .Delay(kFlightDelay)
      .OnComplete([this, &node] {
        services_.audio.PlayDominoClose();
        engine::tween::PunchScale(node, glm::vec3(kSnapPunch), kSnapSeconds, 4);
      });
}

void UI_JigsawScreen::OfferReward() {
  // The delayed call can arrive after the player has closed the screen, and the popup must not
  // open over another one.
  if (!IsOpen()) return;
  if (auto reward = services_.jigsaw.PendingReward()) {
    // Returns to screenState and not wonState, so coming back from the popup does not ask for
    // another piece.
    services_.rewards.AddReward({reward->id, reward->amount}, services_.jigsaw.PiecesWon(), &services_.screenState);
  }
}

void UI_JigsawScreen::Play() {
  auto& jigsaw = services_.jigsaw;
  // A pending reward has to be collected before the next level, and a complete picture has no
  // piece left to play for.
  if (jigsaw.IsComplete() || jigsaw.PendingReward()) return;
  // Pieces are won in index order, so the number won is also the next one's index: with 4 won, the
  // next is piece 4, counted from zero. Winning leads to wonState, quitting to screenState, which
  // brings no piece.
  services_.gameplay.StartLevel(jigsaw.PiecesWon(), EPieceType::Normal, &services_.wonState, &services_.screenState,
                                jigsaw.PiecesWon());
}

// Builds the node tree first and attaches the behaviour last, once the nodes its Layout refers to
// exist. Later siblings draw over earlier ones, so the order of the calls matters.
UI_JigsawScreen& BuildJigsawScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   UI_JigsawScreen::Services services) {
  auto& root = widgets::Add(canvas, "jigsaw", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // Takes the touches that miss the controls, so they do not reach what lies underneath.
  widgets::Fill(kit.textures, content, "sky", palette::kSkyTop).raycastTarget = true;
  widgets::Ribbon(kit, content, "event_jigsaw", widgets::RibbonColor::Orange, Place::At(kTop, {0, -110}, {800, 150}));
  auto close = widgets::MakeCloseButton(content, "continue", Place::At({1, 1}, {-50, -90}, {110, 110}), {});
  // 60 larger than the picture, which leaves a 30 wide border on each side. Its centre is 120 up,
  // so a flight starting 700 below the board begins at -580, over the play button at -560.
  auto& card = widgets::Add(content, "card", Place::Centre({0, 120}, {kPictureSize + 60, kPictureSize + 60}));
  widgets::Card(card, "frame", Place::Fill());
  // A separate node beneath the board, so the background stays out of the sibling order that
  // DrawPieces rearranges.
  auto& tray = widgets::Add(card, "tray", Place::Centre({0, 0}, glm::vec2(kPictureSize)));
  widgets::Fill(kit.textures, tray, "ground", palette::kNavyDeep);
  auto& board = widgets::Add(card, "board", Place::Centre({0, 0}, glm::vec2(kPictureSize)));
  // The text here is replaced by DrawPieces with the real count.
  auto& count = widgets::Literal(kit, content, "count", "0/9", Place::Centre({0, -390}, {400, 90}),
                                 {.type = widgets::Type::Title, .lip = palette::kNavyDeep});
  auto play = widgets::MakeButton(kit, content,
                                  {.name = "jigsaw_play",
                                   .label = "daily_challenge_play",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::Centre({0, -560}, {520, 150})});
  // The card above the count and the button, so that a piece flies in over them.
  card.SetAsLastSibling();
  return root.Add<UI_JigsawScreen>(ui, UI_JigsawScreen::Layout{board, count, play, close.control}, services);
}

// The popup keeps a reference to the event inside `rewards`, so that object must outlive it.
UI_Reward& BuildJigsawRewardPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                  foundation::UIStateBase& state, JigsawRewardLogic& rewards,
                                  std::map<std::string, foundation::Resource*> resources,
                                  std::function<void()> collected) {
  auto& root = widgets::Add(canvas, "jigsaw_reward", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  // The name must match the one UI_Reward hands to its PopupTransition.
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, 0}, {820, 620}));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "jigsaw_reward_title", widgets::RibbonColor::Blue, Place::At(kTop, {0, 40}, {720, 140}));
  widgets::Picture(card, "rays", art::ui::rays, Place::Centre({0, 40}, {520, 520}), palette::kGold.WithAlpha(0.5f))
      .raycastTarget = false;
  // Starts empty; OnReward writes the amount and picture before the popup opens.
  auto& text = widgets::Literal(kit, card, "reward", "", Place::Centre({0, 40}, {600, 160}),
                                {.type = widgets::Type::Large, .color = palette::kInk});
  auto collect = widgets::MakeButton(kit, card,
                                     {.name = "continue",
                                      .label = "collect",
                                      .color = widgets::ButtonColor::Green,
                                      .place = Place::At({0.5f, 0}, {0, 40}, {440, 140})});
  auto& popup = root.Add<UI_Reward>(ui, state, rewards.onRewardEvent, text, std::move(resources), std::move(collected));
  // The binding holds the subscription on the same root as the popup it refers to, tying the click
  // to the popup's own node.
  root.Add<widgets::ClickBinding>(collect.control.clicked.Subscribe([&popup] { popup.Collect(); }));
  return popup;
}

// Needs no class of its own: a plain UIBehaviour shows it for `state`, and its button goes back to
// where the player came from.
engine::Node& BuildJigsawUnlockedPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state) {
  auto& root = widgets::Add(canvas, "jigsaw_unlocked", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, 0}, {820, 760}));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "event_jigsaw", widgets::RibbonColor::Orange, Place::At(kTop, {0, 40}, {720, 140}));
  widgets::Picture(card, "picture", art::events::icon_jigsaw, Place::Centre({0, 90}, {260, 260})).raycastTarget = false;
  widgets::Text(kit, card, "text", "jigsaw_unlocked_text", Place::Centre({0, -110}, {700, 140}),
                {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});
  auto close = widgets::MakeButton(kit, card,
                                   {.name = "continue",
                                    .label = "ok",
                                    .color = widgets::ButtonColor::Green,
                                    .place = Place::At({0.5f, 0}, {0, 40}, {400, 140})});
  root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&state},
                                    foundation::PopupTransition(0.25f, "card_root"));
  root.Add<widgets::ClickBinding>(close.control.clicked.Subscribe([&ui, &state] {
    // A second tap while the popup is closing finds another state current and is ignored; without
    // the check it would go back one step too far.
    if (ui.CurrentState() == &state) ui.OnBack();
  }));
  return root;
}

}  // namespace events
