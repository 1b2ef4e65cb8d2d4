#include "shell/modes/modes_layout.hpp"

#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/art.hpp"
#include "widgets/panels.hpp"
#include "widgets/tutorial/tutorial_figures.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {
using widgets::Place;
constexpr glm::vec2 kTop{0.5f, 1};
constexpr float kOverlayDim = 0.6f;
// Taller than the card's top and bottom borders together, so that its middle stretches smoothly.
constexpr glm::vec2 kBubbleSize{720, 220};

// A cream bubble with a line of text, for the tutorials' words.
engine::Node& Bubble(widgets::Kit& kit, engine::Node& parent, std::string name, std::string_view key,
                     const Place& place) {
  auto& bubble = widgets::Picture(parent, std::move(name), art::ui::card, place);
  widgets::Text(kit, bubble.GetNode(), "text", key, Place::Fill({30, 20, 30, 20}),
                {.type = widgets::Type::Heading, .color = widgets::palette::kInk, .wrap = true});
  return bubble.GetNode();
}
}  // namespace

ModesMenuLayout BuildModesMenuLayout(widgets::Kit& kit, const HomeLayout& home) {
  auto& content = home.content;
  auto& text = Bubble(kit, content, "modes_tutorial_text", "ftue_other_modes", Place::At(kTop, {0, -330}, kBubbleSize));
  text.SetActive(false);
  auto& hand = widgets::BuildTapHand(content);
  // The settings tutorial: a dim over home with words under the settings button, which is lifted
  // above the dim while it shows.
  auto& overlay = widgets::Add(home.root, "settings_tutorial", Place::Fill());
  auto& dim = widgets::Fill(kit.textures, overlay, "dim", engine::Color::Black().WithAlpha(kOverlayDim));
  dim.raycastTarget = true;
  auto& close = dim.GetNode().Add<engine::ui::Button>();
  close.squash = false;
  dim.GetNode().SetName("continue");
  // Left of the hand that points at the button.
  auto& body = widgets::Add(overlay, "body", Place::At({1, 1}, {-250, -190}, kBubbleSize));
  body.SetPivot({1, 1});
  Bubble(kit, body, "settings_tutorial_text", "settings_tutorial", Place::Fill());
  overlay.SetActive(false);
  // Over everything on home, the first match's screens cover it in turn.
  auto& fader = widgets::Fill(kit.textures, home.root, "black_fader", engine::Color::Black());
  fader.GetNode().SetActive(false);
  return {fader, text, hand, overlay, body, close};
}

engine::Node& BuildNoConnectionPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                     foundation::UIStatePopup& state) {
  auto& root = widgets::Add(canvas, "no_connection_popup", Place::Fill());
  auto back = [&ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root,
                            {.name = "Content", .title = "no_connection_title", .size = {900, 700}, .onClose = back});
  popup.Text("no_connection_body");
  auto ok = widgets::Button("continue", widgets::ButtonColor::Green, back);
  ok.label = "ok";
  popup.Row({ok});
  root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&state},
                                    foundation::PopupTransition(0.25f, "card_root"));
  return root;
}

}  // namespace shell
