/*
 * Builds the summary's node tree and hands back references to the parts that change later.
 * BuildSummaryLayout adds the nodes from back to front, from the dim and the spotlight to the way
 * on and the particles, with a helper for each repeated or larger piece. Parts that take turns are
 * built on the same spot, such as the five headers or the league and race panels, and
 * DominoesSummaryUI decides which is active. The helpers' structs and the final SummaryLayout are
 * filled by position, so their order has to follow the declarations.
 */
#include "hud/summary/summary_layout.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/counters.hpp"
#include "widgets/panels.hpp"
#include "widgets/portrait.hpp"
#include "widgets/type.hpp"

namespace hud {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

// Positions are from the screen's centre, so the summary stays together on taller screens, and the
// way on stays at the bottom.
constexpr glm::vec2 kCardSize{900, 600};
// With y growing upwards, the card reaches from 230 + 300 = 530 down to -70, the 130 high
// experience row from -80 to -210, and the rewards panel starts at -230. Changing one height or
// position means checking its neighbours against these gaps.
constexpr float kHeaderY = 690;
constexpr float kCardY = 230;
constexpr float kEventsY = -145;
constexpr float kPanelTopY = -230;
constexpr float kSideX = 250;
constexpr glm::vec2 kRowSize{820, 86};

// All five headers share this one place, so no two should be active together. Each is returned
// switched off, and ShowResult switches on the one that fits the result. A draw is built with won
// false and so gets the blue ribbon without stars.
engine::Node& Header(widgets::Kit& kit, engine::Node& parent, std::string name, std::string_view key, bool won) {
  auto& header = widgets::Add(parent, std::move(name), Place::Centre({0, kHeaderY}, {880, 300}));
  if (won) {
    // Three stars over the ribbon, the middle one raised.
    widgets::Picture(header, "star_left", art::ui::star, Place::Centre({-130, 60}, {110, 110}));
    widgets::Picture(header, "star_middle", art::ui::star, Place::Centre({0, 95}, {150, 150}));
    widgets::Picture(header, "star_right", art::ui::star, Place::Centre({130, 60}, {110, 110}));
  }
  widgets::Ribbon(kit, header, key, won ? widgets::RibbonColor::Orange : widgets::RibbonColor::Blue,
                  Place::Centre({0, -60}, {860, 150}));
  header.SetActive(false);
  return header;
}

// An offset here is that of a part's own top edge: the 200 high portrait at -100 and the 330 high
// glow at -35 both have their centre 200 below the card's top. Moving or resizing one needs the
// same sum for the other.
SummarySide Side(widgets::Kit& kit, engine::Node& card, float x, const std::string& name) {
  // Measured from the card's top edge.
  auto& glow = widgets::Picture(card, name + "_glow", art::ui::glow_soft, Place::At({0.5f, 1}, {x, -35}, {330, 330}));
  glow.GetNode().SetActive(false);
  auto portrait = widgets::MakePortrait(card, name + "_portrait", art::portraits::default_,
                                        Place::At({0.5f, 1}, {x, -100}, {200, 200}));
  auto& label = widgets::Literal(kit, card, name + "_name", "", Place::At({0.5f, 1}, {x, -302}, {340, 58}),
                                 {.type = widgets::Type::Heading, .color = palette::kInk});
  // Puts the animated counter on the label's own node and hands it the label to write to. A 70
  // high number at -378 is centred at -413, the same height as the 86 high strip that Row draws at
  // -370.
  auto counter = [&](std::string id, float y) -> widgets::UI_AnimatedCounter& {
    auto& text = widgets::Literal(kit, card, name + id, "0", Place::At({0.5f, 1}, {x * 0.95f, y}, {220, 70}),
                                  {.type = widgets::Type::Large, .color = palette::kInk});
    return text.GetNode().Add<widgets::UI_AnimatedCounter>(&text);
  };
  auto& roundPoints = counter("_round", -378);
  auto& totalPoints = counter("_total", -478);
  return {portrait.picture, portrait.ring, {&glow.GetNode()}, label, roundPoints, totalPoints};
}

// Has to be called before Side for the same card, since the numbers lie on this strip and later
// siblings are drawn on top.
void Row(widgets::Kit& kit, engine::Node& card, std::string name, std::string_view key, float y) {
  widgets::Picture(card, name, art::ui::row, Place::At({0.5f, 1}, {0, y}, kRowSize));
  widgets::Text(kit, card, name + "_caption", key, Place::At({0.5f, 1}, {0, y - 15}, {260, 56}),
                {.type = widgets::Type::Caption, .color = palette::kInkSoft});
}

// The root is what gets shown or hidden, exp writes the values, and target is the star, where the
// experience flights land.
struct ExpStrip {
  engine::Node& root;
  profile::UI_ProfileExp& exp;
  engine::Node& target;
};

// A level star with the level on it, the bar of the level and its experience over its span.
ExpStrip MakeExpStrip(widgets::Kit& kit, engine::Node& parent, std::string name, float width,
                      profile::ExpHandler& expHandler) {
  // The bar and the star are both tied to the width, so the star ends 5 units left of the bar at
  // any width. For 860 the star spans -430 to -310 and the bar -305 to 405; for 420 it is -210 to
  // -90 and -85 to 185.
  auto& root = widgets::Add(parent, std::move(name), Place::Centre({0, 0}, {width, 120}));
  auto& bar =
      widgets::MakeProgressBar(root, "bar", Place::Centre({50, 0}, {width - 150, 44}), widgets::ButtonColor::Blue, 0);
  auto& star = widgets::Picture(root, "level_star", art::ui::star, Place::Centre({-width / 2 + 60, 0}, {120, 120}));
  auto& level = widgets::Literal(kit, star.GetNode(), "level", "1", Place::Centre({0, -4}, {70, 50}),
                                 {.type = widgets::Type::Heading, .lip = palette::kGoldLip});
  auto& span = widgets::Literal(kit, bar.GetNode(), "level_exp", "0/0", Place::Centre({0, 0}, {300, 40}),
                                {.type = widgets::Type::Caption, .lip = palette::kNavyDeep});
  auto& exp = root.Add<profile::UI_ProfileExp>(expHandler, bar, &span, &level);
  return {root, exp, star.GetNode()};
}

struct EventsRow {
  engine::Node& expRoot;
  ExpStrip wide, shortStrip;
  engine::Node &league, &epic;
  engine::Label &rank, &diff;
  engine::Node &up, &down;
  engine::Label& nodes;
};

// The experience row under the card: wide alone, short beside the league or the race. The short bar
// takes the row's left end and the league or race panel its right end.
EventsRow MakeEventsRow(widgets::Kit& kit, engine::Node& content, profile::ExpHandler& expHandler) {
  auto& events = widgets::Add(content, "events_row", Place::Centre({0, kEventsY}, {900, 130}));
  auto wide = MakeExpStrip(kit, events, "exp_wide", 860, expHandler);
  // The 440 wide root at the left end and the 420 wide panel at the right leave 40 of the row's
  // 900 between them. The wide strip lies across both, so SetStats shows either it or this root.
  auto& expRoot = widgets::Add(events, "exp_short_root", Place::At({0, 0.5f}, {0, 0}, {440, 130}));
  auto shortStrip = MakeExpStrip(kit, expRoot, "exp_short", 420, expHandler);
  auto& league = widgets::Add(events, "league", Place::At({1, 0.5f}, {0, 0}, {420, 120}));
  widgets::Panel(league, "panel", Place::Fill());
  auto& rank = widgets::Literal(kit, league, "current_rank", "#-", Place::Centre({-60, 0}, {180, 70}),
                                {.type = widgets::Type::Large, .lip = palette::kNavyDeep});
  // Both arrows are one chevron picture at the same spot, turned a quarter to either side, so at
  // most one of them should be active. SetStats switches off both, as the rank starts without a
  // difference.
  auto& up = widgets::Picture(league, "arrow_up", art::ui::icon_chevron, Place::Centre({70, 0}, {64, 64}),
                              palette::kGreen.bottom);
  up.GetNode().SetLocalEuler({0, 0, 90});
  auto& down = widgets::Picture(league, "arrow_down", art::ui::icon_chevron, Place::Centre({70, 0}, {64, 64}),
                                palette::kRed.bottom);
  down.GetNode().SetLocalEuler({0, 0, -90});
  auto& diff = widgets::Literal(kit, league, "rank_diff", "-", Place::Centre({150, 0}, {90, 60}),
                                {.type = widgets::Type::Heading, .lip = palette::kNavyDeep});
  league.Add<engine::ui::CanvasGroup>();
  auto& epic = widgets::Add(events, "epic_race", Place::At({1, 0.5f}, {0, 0}, {420, 120}));
  widgets::Panel(epic, "panel", Place::Fill());
  widgets::Picture(epic, "flag", art::ui::star, Place::Centre({-110, 0}, {90, 90}));
  auto& nodes = widgets::Literal(kit, epic, "node_reward", "0", Place::Centre({60, 0}, {200, 70}),
                                 {.type = widgets::Type::Large, .lip = palette::kNavyDeep});
  return {expRoot, wide, shortStrip, league, epic, rank, diff, up.GetNode(), down.GetNode(), nodes};
}

struct BottomNav {
  engine::Node &root, &nextRoundRoot, &nextMatchRoot, &indicator;
  engine::ui::Button &nextRound, &home, &nextMatch;
};

// The way on: the next round, or home and a rematch, with the events' news on the home button.
BottomNav MakeBottomNav(widgets::Kit& kit, engine::Node& content) {
  // At 500 below the bottom edge the 160 high row is fully out of sight. DominoesSummaryUI puts it
  // back to kBottomNavHidden, also -500, on each activation, so the two values belong together.
  auto& nav = widgets::Add(content, "bottom_nav", Place::At({0.5f, 0}, {0, -500}, {900, 160}));
  auto& nextRoundRoot = widgets::Add(nav, "next_round_buttons", Place::Fill());
  auto nextRound = widgets::MakeButton(kit, nextRoundRoot,
                                       {.name = "continue",
                                        .label = "next_round",
                                        .color = widgets::ButtonColor::Green,
                                        .place = Place::Centre({0, 0}, {560, 150})});
  // Fills the same area as the next-round root. Clear switches both off and ShowResult turns on
  // one, so the two sets of buttons don't lie over each other.
  auto& nextMatchRoot = widgets::Add(nav, "next_match_buttons", Place::Fill());
  auto home = widgets::MakeButton(kit, nextMatchRoot,
                                  {.name = "continue",
                                   .label = "home",
                                   .color = widgets::ButtonColor::Blue,
                                   .place = Place::Centre({-220, 0}, {400, 150}),
                                   .icon = art::ui::icon_home});
  auto& indicator =
      widgets::Picture(home.node, "indicator", art::ui::badge_count, Place::At({1, 1}, {-12, -12}, {56, 56})).GetNode();
  indicator.SetActive(false);
  auto nextMatch = widgets::MakeButton(kit, nextMatchRoot,
                                       {.name = "next_match",
                                        .label = "rematch",
                                        .color = widgets::ButtonColor::Green,
                                        .place = Place::Centre({220, 0}, {400, 150})});
  return {nav, nextRoundRoot, nextMatchRoot, indicator, nextRound.control, home.control, nextMatch.control};
}

engine::ParticleSystem& Particles(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 at,
                                  engine::ParticleSettings s) {
  auto& node = widgets::Add(parent, std::move(name), {.anchor = anchor, .position = at, .size = {10, 10}});
  return node.Add<engine::ParticleSystem>(s);
}

engine::ParticleSettings Sparkle() {
  return {.sprite = art::ui::star,
          .burst = 18,
          .lifetime = {0.9f, 1.5f},
          .speed = {260, 620},
          .gravity = -500,
          .size = {46, 10},
          .startColor = palette::kGold,
          .endColor = palette::kGoldDeep.WithAlpha(0)};
}

engine::ParticleSettings Confetti(widgets::Color color) {
  return {.sprite = art::ui::confetti,
          .burst = 40,
          .lifetime = {2.2f, 3.2f},
          .speed = {300, 900},
          .direction = 270,
          .spread = 150,
          .gravity = -420,
          .size = {28, 22},
          .spin = {-540, 540},
          .startColor = color,
          .endColor = color.WithAlpha(0)};
}

}  // namespace

SummaryLayout BuildSummaryLayout(widgets::Kit& kit, engine::Node& parent, profile::ExpHandler& expHandler) {
  auto& root = widgets::Add(parent, "summary", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // The dim covers the whole screen and takes touches, so a tap beside the summary's own buttons
  // doesn't reach what lies under it.
  widgets::Fill(kit.textures, content, "dim", palette::kNavyDeep.WithAlpha(0.93f)).raycastTarget = true;
  // The spotlight hangs from a point above the result, from where it comes down behind it.
  auto& hook = widgets::Add(content, "spotlight_hook", Place::Centre({0, kHeaderY + 150}, {0, 0}));
  // The hook is at 690 + 150 = 840, so the resting spotlight is at 750 and the shown one, at -240
  // from the hook, at 600. The group is there for FadeGroup, and being built before the card and
  // the headers keeps the rays behind both.
  auto& spotlight = widgets::Picture(hook, "spotlight", art::ui::rays, Place::Centre({0, -90}, {1300, 1300}));
  spotlight.GetNode().Add<engine::ui::CanvasGroup>();
  spotlight.GetNode().SetActive(false);
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, kCardY}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  // SetKey later fills in the number through the label's LocalizedLabel, so the round and the
  // target have to be localized texts and not literals. At 170 to either side and 320 wide they
  // leave 20 between them.
  auto& round = widgets::Text(kit, card, "round", "summary_round_number", Place::At({0.5f, 1}, {-170, -40}, {320, 56}),
                              {.type = widgets::Type::Heading, .color = palette::kInkSoft});
  auto& target = widgets::Text(kit, card, "target_score", "target_score", Place::At({0.5f, 1}, {170, -40}, {320, 56}),
                               {.type = widgets::Type::Heading, .color = palette::kInkSoft});
  Row(kit, card, "round_row", "summary_round", -370);
  Row(kit, card, "total_row", "summary_total", -470);
  auto player = Side(kit, card, -kSideX, "player");
  auto opponent = Side(kit, card, kSideX, "opponent");
  widgets::Text(kit, card, "vs", "versus", Place::At({0.5f, 1}, {0, -160}, {160, 80}),
                {.type = widgets::Type::Large, .color = palette::kGoldDeep});
  // Over the card, whose top the ribbon overlaps.
  auto& top = widgets::Add(content, "top", Place::Fill());
  auto& roundWon = Header(kit, top, "round_won", "summary_round_won", true);
  auto& roundLost = Header(kit, top, "round_lost", "summary_round_lost", false);
  auto& matchWon = Header(kit, top, "match_won", "summary_match_won", true);
  auto& matchLost = Header(kit, top, "match_lost", "summary_match_lost", false);
  auto& draw = Header(kit, top, "round_draw", "summary_round_draw", false);

  auto events = MakeEventsRow(kit, content, expHandler);

  // Pivoted at its top, so that it folds up into its title when it goes.
  auto& panel = widgets::Add(content, "rewards_panel", Place::Centre({0, 0}, {900, 620}));
  // The pivot is set before the position because the position is then that of the pivot: the
  // panel's top edge sits at -230 and stays there while HideRewardsPanel scales the height to 0.
  panel.SetPivot({0.5f, 1});
  panel.SetAnchoredPosition({0, kPanelTopY});
  // Lets Collect block the panel's buttons and HideRewardsPanel fade it as a whole.
  panel.Add<engine::ui::CanvasGroup>();
  widgets::Panel(panel, "panel", Place::At({0.5f, 1}, {0, 0}, {900, 300}));
  auto& rewardsText =
      widgets::Text(kit, panel, "rewards_text", "summary_rewards", Place::At({0.5f, 1}, {0, -28}, {700, 56}),
                    {.type = widgets::Type::Heading, .color = palette::kGold});
  auto& consolation =
      widgets::Text(kit, panel, "consolation_text", "summary_consolation", Place::At({0.5f, 1}, {0, -28}, {700, 56}),
                    {.type = widgets::Type::Heading, .color = palette::kGold});
  // CollectFlights later looks up the exp and coins items in this row to find where the flights
  // begin.
  auto& items = profile::AddRewardRow(panel, Place::At({0.5f, 1}, {0, -92}, {860, 195}), 80);
  auto [doubled, collect] = profile::AddCollectButtons(kit, panel, 140);

  auto nav = MakeBottomNav(kit, content);

  auto& effects = widgets::Add(content, "effects", Place::Fill());
  const glm::vec2 centre{0.5f}, fromTop{0.5f, 1};
  // The middle of the portraits, from the screen's centre: 230 + 300 - 200 = 330. It follows the
  // card, but the 200 has to be kept in step with the offsets in Side.
  const float portraitsY = kCardY + kCardSize.y / 2 - 200;
  std::array<engine::ParticleSystem*, 2> sparks{
      &Particles(effects, "particles1", centre, {-250, portraitsY}, Sparkle()),
      &Particles(effects, "particles2", centre, {250, portraitsY}, Sparkle())};
  std::array<engine::ParticleSystem*, 3> confetti{
      &Particles(effects, "confetti_gold", fromTop, {-200, 40}, Confetti(palette::kGold)),
      &Particles(effects, "confetti_green", fromTop, {0, 40}, Confetti(palette::kGreen.top)),
      &Particles(effects, "confetti_blue", fromTop, {200, 40}, Confetti(palette::kBlue.top))};
  // Aggregate initialization goes by position, and many neighbours are engine::Node references, so
  // two swapped entries would still compile and show the wrong part. The short strip's component
  // and target come before the wide one's here, while EventsRow holds the wide strip first.
  return {root,
          roundWon,
          roundLost,
          matchWon,
          matchLost,
          draw,
          spotlight.GetNode(),
          player,
          opponent,
          round,
          target,
          events.expRoot,
          events.wide.root,
          events.league,
          events.epic,
          events.shortStrip.exp,
          events.wide.exp,
          events.shortStrip.target,
          events.wide.target,
          events.rank,
          events.diff,
          events.up,
          events.down,
          events.nodes,
          panel,
          rewardsText.GetNode(),
          consolation.GetNode(),
          items,
          collect.control,
          doubled.node,
          nav.root,
          nav.nextRoundRoot,
          nav.nextMatchRoot,
          nav.indicator,
          nav.nextRound,
          nav.home,
          nav.nextMatch,
          sparks,
          confetti};
}

}  // namespace hud
