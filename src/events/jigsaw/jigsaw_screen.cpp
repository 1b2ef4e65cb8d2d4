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

constexpr glm::vec2 kTop{0.5f, 1};
constexpr float kPictureSize = 720;
constexpr float kRevealSeconds = 0.6f;
// The new piece shows a moment before its reward is offered.
constexpr float kRewardAfterReveal = 1.2f;

const engine::SpriteFrame& PictureOf(int picture) {
  return picture % 2 == 0 ? art::events::jigsaw_picture_1 : art::events::jigsaw_picture_2;
}
}  // namespace

UI_JigsawScreen::UI_JigsawScreen(foundation::UISystem& ui, Layout layout, Services services)
    : UIBehaviour(ui, {&services.screenState, &services.wonState}, foundation::FadeTransition(0.25f)),
      layout_(std::move(layout)),
      services_(services) {}

void UI_JigsawScreen::Awake() {
  UIBehaviour::Awake();
  clicks_ += layout_.play.control.clicked.Subscribe([this] { Play(); });
  clicks_ += layout_.close.clicked.Subscribe([this] { services_.homeState.Activate(); });
}

void UI_JigsawScreen::UISystem_OnStateWillTransition(foundation::UIStateBase* oldState,
                                                     foundation::UIStateBase& newState) {
  afterWin_ = &newState == &services_.wonState;
  UIBehaviour::UISystem_OnStateWillTransition(oldState, newState);
}

void UI_JigsawScreen::ActivateContent() {
  UIBehaviour::ActivateContent();
  if (!afterWin_) return Refresh();
  auto& jigsaw = services_.jigsaw;
  auto piece = jigsaw.WinPiece();
  if (!piece) return Refresh();
  // The piece just won still wears its cover, which then lifts.
  DrawPieces(*piece);
  services_.gameplay.TryToShowInterstitial();
  if (*piece < static_cast<int>(covers_.size())) {
    auto& cover = covers_[static_cast<size_t>(*piece)]->GetNode();
    engine::tween::ScaleLocal(cover, 0, kRevealSeconds).SetEase(engine::Ease::InBack);
  }
  services_.audio.PlayUnlockItem();
  engine::Routines::Current().After(*this, kRewardAfterReveal, [this] { OfferReward(); });
}

void UI_JigsawScreen::Refresh() {
  DrawPieces(-1);
  OfferReward();
}

void UI_JigsawScreen::DrawPieces(int hidden) {
  auto& jigsaw = services_.jigsaw;
  layout_.picture.sprite = PictureOf(jigsaw.Picture());
  const int pieces = jigsaw.Pieces();
  const int columns = jigsaw.Columns();
  const int rows = (pieces + columns - 1) / columns;
  const glm::vec2 cell{kPictureSize / static_cast<float>(columns), kPictureSize / static_cast<float>(rows)};
  while (static_cast<int>(covers_.size()) < pieces) {
    covers_.push_back(&widgets::Picture(layout_.covers, fmt::format("piece_{}", covers_.size() + 1),
                                        art::events::jigsaw_cover, Place::Centre({0, 0}, {100, 100})));
  }
  for (int i = 0; i < static_cast<int>(covers_.size()); ++i) {
    auto& node = covers_[static_cast<size_t>(i)]->GetNode();
    engine::TweenSystem::Current().Kill(node);
    const int column = i % columns;
    const int row = i / columns;
    const glm::vec2 at{(static_cast<float>(column) + 0.5f) * cell.x - kPictureSize / 2,
                       kPictureSize / 2 - (static_cast<float>(row) + 0.5f) * cell.y};
    widgets::Put(node, Place::Centre(at, cell - glm::vec2(6)));
    node.SetLocalScale(1);
    node.SetActive(i < pieces && (i >= jigsaw.PiecesWon() || i == hidden));
  }
  layout_.count.SetText(fmt::format("{}/{}", jigsaw.PiecesWon(), pieces));
  layout_.play.node.SetActive(!jigsaw.IsComplete());
}

void UI_JigsawScreen::OfferReward() {
  if (!IsOpen()) return;
  if (auto reward = services_.jigsaw.PendingReward()) {
    services_.rewards.AddReward({reward->id, reward->amount}, services_.jigsaw.PiecesWon(), &services_.screenState);
  }
}

void UI_JigsawScreen::Play() {
  auto& jigsaw = services_.jigsaw;
  if (jigsaw.IsComplete() || jigsaw.PendingReward()) return;
  services_.gameplay.StartLevel(jigsaw.PiecesWon(), EPieceType::Normal, &services_.wonState, &services_.screenState,
                                jigsaw.PiecesWon());
}

UI_JigsawScreen& BuildJigsawScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   UI_JigsawScreen::Services services) {
  auto& root = widgets::Add(canvas, "jigsaw", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "sky", palette::kSkyTop).raycastTarget = true;
  widgets::Ribbon(kit, content, "event_jigsaw", widgets::RibbonColor::Orange, Place::At(kTop, {0, -110}, {800, 150}));
  auto close = widgets::MakeCloseButton(content, "continue", Place::At({1, 1}, {-50, -90}, {110, 110}), {});
  auto& card = widgets::Add(content, "card", Place::Centre({0, 120}, {kPictureSize + 60, kPictureSize + 60}));
  widgets::Card(card, "frame", Place::Fill());
  auto& picture =
      widgets::Picture(card, "picture", art::events::jigsaw_picture_1, Place::Centre({0, 0}, glm::vec2(kPictureSize)));
  auto& covers = widgets::Add(card, "covers", Place::Centre({0, 0}, glm::vec2(kPictureSize)));
  auto& count = widgets::Literal(kit, content, "count", "0/9", Place::Centre({0, -390}, {400, 90}),
                                 {.type = widgets::Type::Title, .lip = palette::kNavyDeep});
  auto play = widgets::MakeButton(kit, content,
                                  {.name = "jigsaw_play",
                                   .label = "daily_challenge_play",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::Centre({0, -560}, {520, 150})});
  return root.Add<UI_JigsawScreen>(ui, UI_JigsawScreen::Layout{picture, covers, count, play, close.control}, services);
}

UI_Reward& BuildJigsawRewardPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                  foundation::UIStateBase& state, JigsawRewardLogic& rewards,
                                  std::map<std::string, foundation::Resource*> resources,
                                  std::function<void()> collected) {
  auto& root = widgets::Add(canvas, "jigsaw_reward", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, 0}, {820, 620}));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "jigsaw_reward_title", widgets::RibbonColor::Blue, Place::At(kTop, {0, 40}, {720, 140}));
  widgets::Picture(card, "rays", art::ui::rays, Place::Centre({0, 40}, {520, 520}), palette::kGold.WithAlpha(0.5f))
      .raycastTarget = false;
  auto& text = widgets::Literal(kit, card, "reward", "", Place::Centre({0, 40}, {600, 160}),
                                {.type = widgets::Type::Large, .color = palette::kInk});
  auto collect = widgets::MakeButton(kit, card,
                                     {.name = "continue",
                                      .label = "collect",
                                      .color = widgets::ButtonColor::Green,
                                      .place = Place::At({0.5f, 0}, {0, 40}, {440, 140})});
  auto& popup = root.Add<UI_Reward>(ui, state, rewards.onRewardEvent, text, std::move(resources), std::move(collected));
  root.Add<widgets::ClickBinding>(collect.control.clicked.Subscribe([&popup] { popup.Collect(); }));
  return popup;
}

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
    if (ui.CurrentState() == &state) ui.OnBack();
  }));
  return root;
}

}  // namespace events
