#include "shell/tutorial/tutorial_popup.hpp"

#include "engine/render/image.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/art.hpp"
#include "widgets/panels.hpp"
#include "widgets/tutorial/tutorial_figures.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {

// Over the table, clear of the hand below and of the HUD above.
constexpr glm::vec2 kCardCentre{0, 120};
constexpr glm::vec2 kCardSize{830, 450};
constexpr glm::vec2 kMascotSize{210, 298};
// The text sits right of the mascot, over the hint: left, bottom, right and top insets in the card.
constexpr glm::vec4 kTextInsets{270, 110, 50, 50};
constexpr float kHintHeight = 60;
constexpr float kGoldenIconSize = 200;
constexpr float kGoldenTop = kGoldenIconSize + 70;
// The hint breathes so that it reads as something to do.
constexpr float kHintAlpha = 0.55f;
constexpr float kHintSeconds = 0.8f;
// Light enough that the lifted tile reads in its place on the board.
constexpr float kDimAlpha = 0.62f;

engine::ui::Button& MakeDim(widgets::Kit& kit, engine::Node& root) {
  auto& dim = widgets::Fill(kit.textures, root, "continue", widgets::palette::kDim.WithAlpha(kDimAlpha));
  dim.raycastTarget = true;
  auto& button = dim.GetNode().Add<engine::ui::Button>();
  button.squash = false;
  button.colors.pressed = button.colors.normal;
  return button;
}

// Under the text, in the card, so that nothing of the board shows through it as it breathes.
engine::Node& MakeHint(widgets::Kit& kit, engine::Node& card) {
  auto& hint = widgets::Text(kit, card, "tap_to_continue", "tutorial_tap_to_continue",
                             widgets::Place::At({0, 0}, {kTextInsets.x, 40}, {0, kHintHeight}),
                             {.type = widgets::Type::Caption, .color = widgets::palette::kInkSoft});
  auto& node = hint.GetNode();
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0, 0});
  node.SetSizeDelta({-kTextInsets.x - kTextInsets.z, kHintHeight});
  engine::tween::GroupAlpha(node, kHintAlpha, kHintSeconds)
      .SetEase(engine::Ease::InOutSine)
      .Loops(-1, engine::LoopType::Yoyo);
  return node;
}

}  // namespace

TutorialPopupLayout BuildTutorialPopup(widgets::Kit& kit, engine::Node& parent, engine::Random& random, int order) {
  auto& root = widgets::Add(parent, "tutorial_popup", widgets::Place::Fill());
  root.SetSortingOrder(order);
  auto& continueButton = MakeDim(kit, root);
  auto& card = widgets::Add(root, "card_root", widgets::Place::Centre(kCardCentre, kCardSize));
  widgets::Card(card, "card", widgets::Place::Fill());
  auto& character = widgets::BuildMascot(card, widgets::Place::At({0, 0.5f}, {30, 0}, kMascotSize), random);
  auto& textArea = widgets::Add(card, "text_area", widgets::Place::Fill(kTextInsets));
  auto& text = widgets::Literal(kit, textArea, "text", "", widgets::Place::Fill(),
                                {.type = widgets::Type::Body, .color = widgets::palette::kInk, .wrap = true});
  auto& icon = widgets::Picture(
      card, "golden_tile_icon", art::board::tile_golden,
      widgets::Place::At({0.5f, 1}, {kTextInsets.x / 2 - kTextInsets.z / 2, -40}, glm::vec2(kGoldenIconSize)));
  icon.GetNode().SetActive(false);
  auto& hint = MakeHint(kit, card);
  auto& hand = widgets::BuildTapHand(root);
  root.SetActive(false);
  return {root, card, card, hint, icon.GetNode(), textArea, text, continueButton, hand, character};
}

void ShowGoldenTileIcon(TutorialPopupLayout& layout, bool show) {
  layout.goldenTileIcon.SetActive(show);
  glm::vec4 insets = kTextInsets;
  if (!layout.tapToContinue.ActiveSelf()) insets.y = kTextInsets.w;
  if (show) insets.w = kGoldenTop;
  layout.textArea.Stretch(insets);
}

}  // namespace shell
