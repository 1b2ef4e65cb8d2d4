#include "profile/ui/level_up_layout.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace profile {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kCardSize{900, 1080};

// A banner of the feature the level opens: its picture beside a line of text.
engine::Node& Banner(widgets::Kit& kit, engine::Node& card, std::string name, const engine::SpriteFrame& picture,
                     std::string_view key) {
  auto& banner = widgets::Add(card, std::move(name), Place::At({0.5f, 1}, {0, -450}, {780, 170}));
  // The order of the three children matters: the row is child 0, the picture 1 and the text 2, and
  // the league banner picks its badge and sentence by these numbers.
  widgets::Picture(banner, "row", art::ui::row, Place::Fill());
  widgets::Picture(banner, "picture", picture, Place::At({0, 0.5f}, {95, 0}, {140, 140})).preserveAspect = true;
  widgets::Text(kit, banner, "text", key, Place::Centre({80, 0}, {560, 130}),
                {.type = widgets::Type::Heading, .color = palette::kInk, .wrap = true});
  banner.SetActive(false);
  return banner;
}
}  // namespace

LevelUpLayout BuildLevelUpLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "level_up", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // As a raycast target over the full area, the dim takes the touches that miss the card, instead
  // of the screen below.
  widgets::Fill(kit.textures, content, "dim", palette::kDim).raycastTarget = true;
  widgets::Picture(content, "rays", art::ui::rays, Place::Centre({0, 380}, {1300, 1300}));
  // The popup's transition looks for this node by its name, so the two must change together.
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, -40}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  widgets::Ribbon(kit, card, "level_up_title", widgets::RibbonColor::Orange, Place::At({0.5f, 1}, {0, 60}, {860, 150}));
  auto& star = widgets::Picture(card, "level_star", art::ui::star, Place::At({0.5f, 1}, {0, -120}, {300, 300}));
  auto& level = widgets::Literal(kit, star.GetNode(), "level", "2", Place::Centre({0, -14}, {160, 110}),
                                 {.type = widgets::Type::Logo, .lip = palette::kGoldLip});
  auto& leagues = Banner(kit, card, "league_banner", art::ui::star, "level_up_league_unlocked");
  // The image is dereferenced without a check, which holds as long as Banner adds its picture
  // second.
  auto& badge = *leagues.Child(1).Get<engine::Image>();
  // The league's name takes the banner's lower line, so the sentence moves up above it.
  widgets::Put(leagues.Child(2), Place::Centre({80, 24}, {560, 100}));
  auto& leagueName = widgets::Literal(kit, leagues, "league_name", "", Place::At({0.5f, 0}, {80, 8}, {560, 50}),
                                      {.type = widgets::Type::Caption, .color = palette::kInkSoft});
  auto& tournaments = Banner(kit, card, "tournaments_banner", art::ui::trophy, "level_up_tournaments_unlocked");
  auto& epicRace = Banner(kit, card, "epic_race_banner", art::ui::star, "level_up_epic_race_unlocked");
  auto& collectibles =
      Banner(kit, card, "collectibles_banner", art::events::icon_collectibles, "level_up_collectibles_unlocked");
  auto& text = widgets::Text(kit, card, "level_up_text", "level_up_text", Place::At({0.5f, 1}, {0, -460}, {760, 150}),
                             {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});

  auto& panel = widgets::Add(card, "rewards_panel", Place::At({0.5f, 0}, {0, 20}, {820, 440}));
  // Both the reward row and the collect buttons hang under this group, so the popup can switch the
  // buttons off together once one is pressed.
  panel.Add<engine::ui::CanvasGroup>();
  widgets::Picture(panel, "panel", art::ui::row, Place::At({0.5f, 1}, {0, 0}, {820, 250}));
  auto& items = AddRewardRow(panel, Place::At({0.5f, 1}, {0, -30}, {780, 190}), 70);
  auto [doubled, collect] = AddCollectButtons(kit, panel, 20);
  // The values are matched to the fields of LevelUpLayout by position. Several neighbours have the
  // same type, so a swapped pair of banners would still build and show the wrong one.
  return {root,  level,          leagues, tournaments, epicRace,        collectibles, leagueName,
          badge, text.GetNode(), panel,   items,       collect.control, doubled.node};
}

}  // namespace profile
