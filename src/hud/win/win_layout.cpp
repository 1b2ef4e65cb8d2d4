/*
 * Builds the node trees for the overlay and the win screen, each under a root that fills the
 * canvas. Both take their moving block from one helper, which leaves it transparent until an
 * animation fades it in. The win screen's button hangs on the screen and not on the block, so the
 * block's slide and fade leave it alone.
 */
#include "hud/win/win_layout.hpp"

#include "engine/ui/canvas_group.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace hud {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

// A block hung from its top edge at the screen's centre, so that its slide numbers read as heights.
engine::Node& Block(widgets::Kit& kit, engine::Node& parent, std::string_view title, float height) {
  auto& block = widgets::Add(parent, "block", Place::Centre({0, 900}, {1000, height}));
  // With the pivot on the top edge, y 720 puts the top 720 above the centre for either height: a
  // block of 760 then ends at -40, one of 1000 at -280.
  block.SetPivot({0.5f, 1});
  block.Add<engine::ui::CanvasGroup>().SetAlpha(0);
  widgets::Picture(block, "rays", art::ui::rays, Place::At({0.5f, 1}, {0, 210}, {1100, 1100}));
  widgets::Picture(block, "trophy", art::ui::trophy, Place::At({0.5f, 1}, {0, -140}, {360, 400}));
  widgets::Ribbon(kit, block, title, widgets::RibbonColor::Orange, Place::At({0.5f, 1}, {0, -620}, {860, 150}));
  return block;
}
}  // namespace

WinOverlayLayout BuildWinOverlay(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "win_animation", Place::Fill());
  auto& content = Block(kit, root, "win_title", 760);
  return {root, content};
}

WinScreenLayout BuildWinScreen(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "win_screen", Place::Fill());
  auto& screen = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, screen, "ground", palette::kNavyDeep).raycastTarget = true;
  // Taller than the overlay's 760, because the text below hangs 800 under the top edge.
  auto& content = Block(kit, screen, "win_title", 1000);
  widgets::Text(kit, content, "win_text", "win_text", Place::At({0.5f, 1}, {0, -800}, {860, 150}),
                {.type = widgets::Type::Heading, .wrap = true});
  auto button = widgets::MakeButton(kit, screen,
                                    {.name = "continue",
                                     .label = "continue_home",
                                     .color = widgets::ButtonColor::Green,
                                     .place = Place::At({0.5f, 0}, {0, 260}, {560, 160})});
  return {root, content, button.node, button.control};
}

}  // namespace hud
