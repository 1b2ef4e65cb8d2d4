/*
 * Shows the event's progress, sells its areas, and pops up the tokens a win earned. The build
 * functions make the nodes and hand them by reference to the components, which live on the
 * screens' root nodes. The screen keeps no progress of its own: Redraw reads it from
 * CollectiblesSystem, when the content is activated and again once a bought cover has shrunk away.
 * The badge works apart from this, driven by the system's onReward event.
 */
#include "events/collectibles/collectibles_screen.hpp"

#include <fmt/format.h>

#include "engine/tween/node_tweens.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/art.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kTop{0.5f, 1};
// The rectangles in kAreas are centres and sizes that tile this square: 360 + 360 across the upper
// band, 3 * 240 across the lower, each band 360 high. A change here needs a matching change there.
constexpr float kPictureSize = 720;
// Two areas over three: the picture's upper and lower bands.
constexpr std::array<glm::vec4, kCollectibleAreas> kAreas = {
    glm::vec4{-180, 180, 360, 360}, glm::vec4{180, 180, 360, 360}, glm::vec4{-240, -180, 240, 360},
    glm::vec4{0, -180, 240, 360}, glm::vec4{240, -180, 240, 360}};
constexpr float kBuySeconds = 0.4f;
// The tokens won pop in a moment after the win screen has slid in.
constexpr float kTokensPopSeconds = 0.35f;
constexpr float kTokensPopDelay = 0.3f;
}  // namespace

// The base is initialised before services is moved from. Since screenState is a reference, its
// address is that of the state itself, not of the parameter, and stays valid after the
// constructor.
UI_CollectiblesScreen::UI_CollectiblesScreen(foundation::UISystem& ui, Layout layout, Services services)
    : UIBehaviour(ui, {&services.screenState}, foundation::FadeTransition(0.25f)),
      layout_(std::move(layout)),
      services_(std::move(services)) {}

void UI_CollectiblesScreen::Awake() {
  UIBehaviour::Awake();
  clicks_ += layout_.close.clicked.Subscribe([this] { services_.homeState.Activate(); });
  for (int area = 0; area < static_cast<int>(layout_.areas.size()); ++area) {
    clicks_ += layout_.areas[static_cast<size_t>(area)].button.clicked.Subscribe([this, area] { BuyArea(area); });
  }
}

void UI_CollectiblesScreen::ActivateContent() {
  UIBehaviour::ActivateContent();
  Redraw();
}

void UI_CollectiblesScreen::Redraw() {
  auto& collectibles = services_.collectibles;
  layout_.picture.sprite =
      collectibles.EventIndex() % 2 == 0 ? art::events::jigsaw_picture_2 : art::events::jigsaw_picture_1;
  for (int area = 0; area < static_cast<int>(layout_.areas.size()); ++area) {
    auto& view = layout_.areas[static_cast<size_t>(area)];
    // A cover may still be shrinking from a purchase. Its tween has to end before the scale is
    // reset, or it would go on overwriting the 1 set below.
    engine::TweenSystem::Current().Kill(view.node, true);
    view.node.SetLocalScale(1);
    // With four areas on sale and NextArea at 2, covers 2 and 3 show, 0 and 1 are gone, and 4
    // stays hidden because it is not sold. Only cover 2 can be pressed.
    view.node.SetActive(area < collectibles.Areas() && area >= collectibles.NextArea());
    view.cost.SetText(fmt::format("{}<sprite name=\"token\">", collectibles.AreaCost(area)));
    const bool next = area == collectibles.NextArea();
    view.button.SetEnabled(next);
  }
  layout_.tokens.SetText(fmt::format("{}<sprite name=\"token\">", collectibles.Tokens()));
}

void UI_CollectiblesScreen::BuyArea(int area) {
  auto& collectibles = services_.collectibles;
  // A bought cover keeps its button enabled until Redraw. In an event of several areas, a second
  // tap while it shrinks ends here, because NextArea has already moved on.
  if (area != collectibles.NextArea()) return;
  // Read before the purchase, since buying the last area already moves the system on to the next
  // event.
  const auto reward = collectibles.EventReward();
  const auto bought = collectibles.BuyArea();
  if (bought == CollectiblesSystem::Bought::No) {
    services_.audio.PlayLocked();
    return;
  }
  if (bought == CollectiblesSystem::Bought::EventComplete && services_.grantEventReward) {
    services_.grantEventReward(reward);
  }
  services_.audio.PlayUnlockItem();
  auto& node = layout_.areas[static_cast<size_t>(area)].node;
  // The purchase is already stored, but the covers are redrawn only after the animation: an
  // earlier Redraw would cut the shrinking short. After the last area it brings up the next
  // event's picture with its covers back. The token count does not wait.
  engine::tween::ScaleLocal(node, 0, kBuySeconds).SetEase(engine::Ease::InBack).OnComplete([this] { Redraw(); });
  layout_.tokens.SetText(fmt::format("{}<sprite name=\"token\">", collectibles.Tokens()));
}

UI_TokensWon::UI_TokensWon(foundation::IntEvent& onReward, engine::Node& badge, engine::Label& amount,
                           foundation::AudioController& audio)
    : badge_(badge), amount_(amount), audio_(audio) {
  badge_.SetActive(false);
  reward_ = onReward.Subscribe([this](int tokens) { Show(tokens); });
}

void UI_TokensWon::Show(int tokens) {
  amount_.SetText(fmt::format("+{}", tokens));
  badge_.SetActive(true);
  engine::TweenSystem::Current().Kill(badge_);
  // At scale 0 the badge is active but unseen through the delay, then grows from 0.3 to 0.65
  // seconds. Killing the old tween first lets a second grant restart the pop cleanly.
  badge_.SetLocalScale(0);
  engine::tween::ScaleLocal(badge_, 1, kTokensPopSeconds).SetEase(engine::Ease::OutBack).Delay(kTokensPopDelay);
  audio_.PlayCoins(kTokensPopDelay);
}

void UI_TokensWon::Deactivated() {
  engine::TweenSystem::Current().Kill(badge_);
  // Hidden here so that a later win screen that grants no tokens does not show the old amount.
  badge_.SetActive(false);
  UIBehaviour_Component::Deactivated();
}

UI_TokensWon& BuildTokensWonBadge(widgets::Kit& kit, engine::Node& winScreen, engine::Node& content,
                                  CollectiblesSystem& collectibles, foundation::AudioController& audio) {
  auto& badge = widgets::Add(content, "collectibles_tokens_won", Place::At({0.5f, 0}, {0, 470}, {380, 120}));
  widgets::Picture(badge, "pill", art::ui::pill, Place::Fill(), palette::kShade).raycastTarget = false;
  widgets::Picture(badge, "icon", art::events::token, Place::At({0, 0.5f}, {-20, 0}, {130, 130})).raycastTarget = false;
  auto& amount = widgets::Literal(kit, badge, "amount", "", Place::Centre({40, 0}, {280, 100}),
                                  {.type = widgets::Type::Large, .lip = palette::kNavyDeep});
  // The component sits on the win screen rather than on the badge, which it switches off itself.
  // It subscribes on construction, so the badge must be built before tokens are granted for them
  // to show.
  return winScreen.Add<UI_TokensWon>(collectibles.onReward, badge, amount, audio);
}

UI_CollectiblesScreen& BuildCollectiblesScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                               UI_CollectiblesScreen::Services services) {
  auto& root = widgets::Add(canvas, "collectibles", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "sky", palette::kSkyTop).raycastTarget = true;
  widgets::Ribbon(kit, content, "event_collectibles", widgets::RibbonColor::Orange,
                  Place::At(kTop, {0, -110}, {800, 150}));
  auto close = widgets::MakeCloseButton(content, "continue", Place::At({1, 1}, {-50, -90}, {110, 110}), {});
  auto& card = widgets::Add(content, "card", Place::Centre({0, 60}, {kPictureSize + 60, kPictureSize + 60}));
  widgets::Card(card, "frame", Place::Fill());
  auto& picture =
      widgets::Picture(card, "picture", art::events::jigsaw_picture_2, Place::Centre({0, 0}, glm::vec2(kPictureSize)));
  std::vector<UI_CollectiblesScreen::Area> areas;
  // Covers are built for every possible area, however many are on sale now, because the remote
  // costs decide that number and Redraw hides the rest. Their order matters: Awake ties each
  // button to its index.
  for (int area = 0; area < kCollectibleAreas; ++area) {
    const auto& at = kAreas[static_cast<size_t>(area)];
    // Taking 8 off each size leaves a gap of 8 between neighbours: a 240 by 360 area gets a cover
    // of 232 by 352.
    auto& node = widgets::Add(card, fmt::format("collectibles_area_{}", area + 1),
                              Place::Centre({at.x, at.y}, glm::vec2{at.z, at.w} - glm::vec2(8)));
    widgets::Picture(node, "cover", art::events::collectibles_cover, Place::Fill());
    auto& button = node.Add<engine::ui::Button>();
    auto& cost = widgets::Literal(kit, node, "cost", "", Place::Centre({0, 0}, {200, 80}),
                                  {.type = widgets::Type::Large, .lip = palette::kNavyDeep});
    areas.push_back({node, button, cost});
  }
  auto& tokens = widgets::Literal(kit, content, "tokens", "0", Place::Centre({0, -460}, {400, 100}),
                                  {.type = widgets::Type::Title, .lip = palette::kNavyDeep});
  widgets::Text(kit, content, "hint", "collectibles_hint", Place::Centre({0, -580}, {900, 120}),
                {.type = widgets::Type::Body, .wrap = true});
  return root.Add<UI_CollectiblesScreen>(
      ui, UI_CollectiblesScreen::Layout{picture, std::move(areas), tokens, close.control}, std::move(services));
}

}  // namespace events
