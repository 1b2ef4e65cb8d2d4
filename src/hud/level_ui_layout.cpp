/*
 * Builds the node tree of the match HUD and returns it as a LevelHudLayout, the set of nodes and
 * widgets that LevelUIController then drives. Small helpers each make one piece, and BuildLevelHud
 * places the pieces under a single root in a fixed order. Most texts are created empty, because
 * the controller's Init writes them at match start. Pieces that wait for an event are built in
 * advance and switched off, so showing them later needs no building.
 */
#include "hud/level_ui_layout.hpp"

#include "art/sprites.hpp"
#include "hud/context_messages.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace hud {
namespace {

using widgets::Place;

constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kTopRight{1, 1};
constexpr float kBarHeight = 400;
// The boneyard counter's resting x; it slides out to the left when the boneyard opens.
constexpr float kBoneyardShown = 100;

// Returns the node it was given, so a piece can be created and switched off in one expression.
engine::Node& Hidden(engine::Node& node) {
  node.SetActive(false);
  return node;
}

// Makes the bar across the top with the mode name and the coin pill. The labels and the pill's
// image go out through the pointer parameters, which the caller passes in as null and dereferences
// later, so this must set all three.
engine::Image& TopBar(widgets::Kit& kit, engine::Node& root, engine::Label*& mode, engine::Label*& coins,
                      engine::Image*& coinsBody) {
  auto& bar = widgets::Picture(root, "top_bar", art::hud::top_bar, Place::At(kTop, {0, 0}, {1080, kBarHeight}));
  // Anchoring to both top corners makes the width follow the parent, so the 1080 given above no
  // longer counts. The size delta is then 0 across, meaning exactly the parent's width, and the
  // bar's height down.
  bar.GetNode().SetAnchors({0, 1}, {1, 1});
  bar.GetNode().SetSizeDelta({0, kBarHeight});
  mode = &widgets::Literal(kit, bar.GetNode(), "mode", "", Place::At(kTop, {0, -40}, {440, 64}),
                           {.type = widgets::Type::Heading, .color = widgets::palette::kGold});
  auto pill =
      widgets::MakePill(kit, bar.GetNode(), "coins", art::ui::coin, Place::At(kTopRight, {-30, -34}, {240, 76}));
  coins = &pill.value;
  // The caller dereferences this pointer for the layout, so the pill's node must carry an Image.
  coinsBody = pill.node.Get<engine::Image>();
  return bar;
}

// Stacks the round above the target score: the round text starts 14 down and is 44 high, ending at
// 58, and the goal starts at 60. Both go out through the pointer parameters.
engine::Image& RoundBox(widgets::Kit& kit, engine::Node& bar, engine::Label*& round, engine::Label*& goal) {
  auto& box = widgets::Picture(bar, "round_box", art::hud::round_box, Place::At(kTop, {0, -132}, {200, 156}));
  round = &widgets::Literal(kit, box.GetNode(), "round", "", Place::At(kTop, {0, -14}, {180, 44}),
                            {.type = widgets::Type::Caption});
  goal = &widgets::Literal(kit, box.GetNode(), "goal", "", Place::At(kTop, {0, -60}, {180, 76}),
                           {.type = widgets::Type::Large, .color = widgets::palette::kGold});
  return box;
}

engine::Node& BoneyardCounter(widgets::Kit& kit, engine::Node& root, engine::Label*& count) {
  // Hangs from the top left corner at -400 - 70 = -470, which puts it below the top bar and moves
  // it along if the bar's height changes.
  auto& group =
      widgets::Add(root, "boneyard_counter", Place::At({0, 1}, {kBoneyardShown, -kBarHeight - 70}, {150, 84}));
  // The controller slides this group by its x, and its shown and hidden positions are reckoned
  // from the centre.
  group.SetPivot({0.5f, 0.5f});
  widgets::Picture(group, "pill", art::ui::pill, Place::Fill());
  widgets::Picture(group, "icon", art::hud::boneyard_icon, Place::At({0, 0.5f}, {22, 0}, {38, 60}));
  count = &widgets::Literal(kit, group, "count", "", Place::At({1, 0.5f}, {-18, 0}, {76, 56}),
                            {.type = widgets::Type::Heading});
  return group;
}

// A ribbon in a group of its own, so the controller can fade the whole banner through the group's
// alpha. The three banners share one place, centred 120 above the middle.
engine::Node& Banner(widgets::Kit& kit, engine::Node& root, std::string name, std::string_view key,
                     widgets::RibbonColor color) {
  auto& group = widgets::Add(root, std::move(name), Place::Centre({0, 120}, {720, 210}));
  widgets::Ribbon(kit, group, key, color, Place::Fill());
  return Hidden(group);
}

// Sits higher than a banner so that both can be up together: a header covers 315 to 525 above the
// middle, a banner 15 to 225.
engine::Node& Header(widgets::Kit& kit, engine::Node& root, std::string name, std::string_view key) {
  auto& group = widgets::Add(root, std::move(name), Place::Centre({0, 420}, {720, 210}));
  widgets::Ribbon(kit, group, key, widgets::RibbonColor::Blue, Place::Fill());
  return Hidden(group);
}

UI_ContextMessages& MessageLine(widgets::Kit& kit, engine::Node& root) {
  auto& line = widgets::Picture(root, "context_message", art::ui::pill, Place::At({0.5f, 0}, {0, 500}, {560, 84}));
  // The line lies over the play area, so it must not catch touches meant for what is beneath it.
  line.raycastTarget = false;
  auto& text =
      widgets::Literal(kit, line.GetNode(), "text", "", Place::Fill({30, 8, 30, 8}), {.type = widgets::Type::Heading});
  // The component sits on the pill's own node and writes to the text inside it. The controller's
  // Init passes it the cancellation token before a match shows messages.
  return line.GetNode().Add<UI_ContextMessages>(kit.localizer, text);
}

engine::ParticleSystem& TileParticles(engine::Node& overBoard) {
  engine::ParticleSettings settings;
  settings.sprite = art::board::spark;
  settings.burst = 18;
  settings.lifetime = {0.4f, 0.7f};
  settings.speed = {150, 330};
  settings.gravity = -400;
  settings.size = {30, 6};
  // The node is given no position here, because PlayTileParticles moves it to the tile before each
  // burst.
  return overBoard.AddChild("boneyard_tile_particles").Add<engine::ParticleSystem>(settings);
}

}  // namespace

// The returned layout points into nodes owned by the tree under canvas, so that tree must outlive
// whoever holds the layout. The click handlers, clock and random source come from spec and are
// passed on to the buttons and player panels.
LevelHudLayout BuildLevelHud(widgets::Kit& kit, engine::Node& canvas, const LevelHudSpec& spec) {
  auto& root = widgets::Add(canvas, "level_hud", Place::Fill());
  // Filled in by the helpers below and dereferenced when the layout is put together, so each
  // helper has to run before the return.
  engine::Label* mode = nullptr;
  engine::Label* coins = nullptr;
  engine::Label* round = nullptr;
  engine::Label* goal = nullptr;
  engine::Label* boneyard = nullptr;
  engine::Image* coinsBody = nullptr;
  auto& topBar = TopBar(kit, root, mode, coins, coinsBody);
  auto& bar = topBar.GetNode();
  auto home = widgets::MakeRoundButton(kit, bar,
                                       {.name = "exit_match",
                                        .color = widgets::ButtonColor::Blue,
                                        .place = Place::At(kTopLeft, {26, -22}, {112, 112}),
                                        .icon = art::ui::icon_home,
                                        .onClick = spec.onHome});
  // Placed beside the home button: that one starts at 26 and is 112 wide, ending at 138, which
  // leaves a gap of 14 before 152.
  auto rules = widgets::MakeRoundButton(kit, bar,
                                        {.name = "rules",
                                         .color = widgets::ButtonColor::Blue,
                                         .place = Place::At(kTopLeft, {152, -22}, {112, 112}),
                                         .icon = art::ui::icon_rules,
                                         .onClick = spec.onRules});
  auto& roundBox = RoundBox(kit, bar, round, goal);
  // The ids given here are the ones LevelUIController::Panel looks for, so they must match the
  // player ids the match passes to the HUD.
  auto& player = board::BuildPlayerPanel(kit, bar, {.id = 1, .place = Place::At(kTopLeft, {12, -130}, {470, 190})},
                                         spec.clock, spec.clockHooks, spec.random);
  auto& opponent = board::BuildPlayerPanel(kit, bar,
                                           {.id = 2,
                                            .mirrored = true,
                                            .place = Place::At(kTopRight, {-12, -130}, {470, 190}),
                                            .barColor = widgets::ButtonColor::Orange},
                                           spec.clock, spec.clockHooks, spec.random);
  auto& boneyardGroup = BoneyardCounter(kit, root, boneyard);
  // This and the offers node below are empty places, switched off until something fills them and
  // turns them on. They are handed out as powerupBarSlot and offersSlot.
  auto& powerups = Hidden(widgets::Add(root, "powerup_bar", Place::At({0.5f, 0}, {0, 30}, {1080, 200})));
  auto& offers = Hidden(widgets::Add(root, "offers", Place::Fill()));
  auto& messages = MessageLine(kit, root);
  auto& overBoard = widgets::Add(root, "over_board", Place::Fill());
  auto& opponentHeader = Header(kit, root, "boneyard_opponent_header", "boneyard_opponent_header");
  auto& playerHeader = Header(kit, root, "boneyard_player_header", "boneyard_player_header");
  auto& luckyDraw = Hidden(widgets::Add(root, "lucky_draw", Place::Centre({0, -420}, {360, 140})));
  auto& domino = Banner(kit, root, "domino_text", "hud_domino_text", widgets::RibbonColor::Orange);
  auto& spinner = Banner(kit, root, "spinner_text", "hud_spinner_text", widgets::RibbonColor::Blue);
  auto& golden = Banner(kit, root, "golden_text", "hud_golden_text", widgets::RibbonColor::Orange);
  auto& seed = widgets::Literal(kit, root, "seed", "", Place::At({0, 0}, {16, 8}, {420, 34}),
                                {.type = widgets::Type::Small, .align = engine::HorizontalAlign::Left});
  // The deal's seed is for the debug tools, which show it.
  Hidden(seed.GetNode());
  // The console is in two parts: the outer group stays active and carries the alpha, while the
  // text node inside is the one ShowDebugMessage switches on and off.
  auto& consoleGroup = widgets::Add(root, "debug_console", Place::Centre({0, -200}, {960, 120}));
  auto& console = widgets::Literal(kit, consoleGroup, "text", "", Place::Fill(),
                                   {.type = widgets::Type::Body, .lip = widgets::palette::kNavyDeep, .wrap = true});
  Hidden(console.GetNode());
  // Starts transparent and switched off; ShowBlackFader turns it on and raises its alpha.
  auto& fader = widgets::Fill(kit.textures, root, "fader", engine::Color::Black().WithAlpha(0));
  Hidden(fader.GetNode());
  return LevelHudLayout{
      .root = root,
      .kit = kit,
      .topBar = topBar,
      .roundBox = roundBox,
      .coinsBody = *coinsBody,
      .playerPanels = {&player, &opponent},
      // The buttons that wait for a state to show them; home stays, so a match can always be left.
      .uiButtons = {},
      .homeButton = home,
      .rulesButton = rules,
      .modeText = *mode,
      .goalText = *goal,
      .roundText = *round,
      .boneyardGroup = boneyardGroup,
      .boneyardText = *boneyard,
      .hardCurrencyCounter = *coins,
      .boneyardOpponentHeader = opponentHeader,
      .boneyardPlayerHeader = playerHeader,
      .boneyardLuckyDraw = luckyDraw,
      .dominoText = domino,
      .spinnerText = spinner,
      .goldenText = golden,
      .screenFader = fader,
      .debugConsole = console,
      .debugConsoleGroup = consoleGroup,
      .debugLevelSeed = seed,
      .boneyardTileParticles = TileParticles(overBoard),
      .messagesUI = messages,
      .overBoard = overBoard,
      .powerupBarSlot = powerups,
      .offersSlot = offers,
  };
}

}  // namespace hud
