/*
 * Builds the node tree of the leagues screen under a canvas and returns references to the parts
 * that change while it runs. Small builders make a room card, the emblem and an arrow, and
 * BuildLeaguesLayout places them on one page below the frame's node. No league data is read here:
 * labels start empty or with a placeholder and pictures with a first sprite, until
 * LeaguesPopupContent writes those of the page shown. Alternatives such as the play button and its
 * grey double are built together on one spot and switched later.
 */
#include "events/leagues/leagues_layout.hpp"

#include "art/sprites.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

// The middle of the parent's top edge, so offsets from it go down with negative y.
constexpr glm::vec2 kTop{0.5f, 1};
// At 300 wide and kRoomGap of 318 from centre to centre, neighbouring rooms stand 18 apart; the
// mode buttons share the width, so they line up below the rooms.
constexpr glm::vec2 kRoomSize{300, 380};
constexpr glm::vec2 kModeSize{300, 120};
// The modes as their buttons run: the reverse of the mode list.
constexpr std::array<const char*, kModeButtons> kModeKeys{"mode_all_fives", "mode_block", "mode_draw"};

// Keeps a decorative picture from taking the taps meant for the button it lies on. The same image
// is returned, so the call can wrap the Picture call that makes it.
engine::Image& Unclickable(engine::Image& image) {
  image.raycastTarget = false;
  return image;
}

LeaguesRoomView BuildRoom(widgets::Kit& kit, engine::Node& row, int index) {
  // The indices 0, 1 and 2 give x = -318, 0 and 318, and the names league_room_1 to league_room_3.
  // PlaceRow sets x again when the screen is activated.
  auto& root = widgets::Add(row, "league_room_" + std::to_string(index + 1),
                            Place::Centre({(static_cast<float>(index) - 1) * kRoomGap, 0}, kRoomSize));
  // Left as a raycast target, unlike the pictures above it. LeaguesRoomUI hides it by alpha and
  // leaves its node active, so the room's button keeps a picture to be hit while the room is
  // selected.
  auto& deselected = widgets::Picture(root, "bkg", art::leagues::room_1, Place::Fill());
  auto& selected = Unclickable(widgets::Picture(root, "bkg_selected", art::leagues::room_selected_1, Place::Fill()));
  root.Add<engine::ui::Button>();
  auto& title = widgets::Literal(kit, root, "room_title", "", Place::At(kTop, {0, -16}, {260, 64}),
                                 {.type = widgets::Type::Heading, .lip = palette::kInk});
  widgets::Text(kit, root, "prize_caption", "leagues_prize", Place::At(kTop, {0, -96}, {260, 44}),
                {.type = widgets::Type::Caption, .color = palette::kInkSoft});
  Unclickable(widgets::Picture(root, "coin", art::ui::coin, Place::At(kTop, {-70, -150}, {60, 63})));
  auto& prize = widgets::Literal(kit, root, "prize", "0", Place::At(kTop, {30, -150}, {150, 64}),
                                 {.type = widgets::Type::Large, .color = palette::kInk});
  widgets::Text(kit, root, "score_caption", "leagues_score_to_win", Place::At(kTop, {0, -228}, {260, 44}),
                {.type = widgets::Type::Caption, .color = palette::kInkSoft});
  auto& score = widgets::Literal(kit, root, "score_to_win", "0", Place::At(kTop, {0, -282}, {220, 64}),
                                 {.type = widgets::Type::Large, .color = palette::kInk});
  // The order must follow the fields of LeaguesRoomView: prize and score are both labels, so the
  // compiler would accept them swapped.
  return {root, selected, deselected, prize, score, title};
}

// The emblem with what a higher league wears about it.
void BuildEmblem(engine::Node& page, engine::Image*& main, engine::Image*& crown, std::vector<engine::Image*>& wings,
                 std::vector<engine::Image*>& ribbons) {
  auto& emblem = widgets::Add(page, "emblem", Place::At(kTop, {0, -220}, {270, 290}));
  // One pass builds each side: -1 puts the wing at x = -180 and the ribbon at -96, 1 puts them at
  // 180 and 96.
  for (float side : {-1.0f, 1.0f}) {
    auto& wing = Unclickable(widgets::Picture(emblem, side < 0 ? "wing_left" : "wing_right", art::leagues::wing,
                                              Place::Centre({side * 180, 0}, {120, 154})));
    // The scale in x is 1 on the left and -1 on the right, so one wing sprite serves both sides,
    // mirrored on the right.
    wing.GetNode().SetLocalScale({-side, 1, 1});
    wings.push_back(&wing);
    auto& ribbon = Unclickable(widgets::Picture(emblem, side < 0 ? "ribbon_left" : "ribbon_right", art::leagues::ribbon,
                                                Place::Centre({side * 96, -130}, {96, 88})));
    ribbons.push_back(&ribbon);
  }
  main = &Unclickable(widgets::Picture(emblem, "main", art::leagues::emblem_1, Place::Fill()));
  crown = &Unclickable(widgets::Picture(emblem, "crown", art::leagues::crown, Place::Centre({0, 150}, {150, 100})));
}

// Builds one of the two arrows. Both looks lie on the same spot, the grey at 0 and the blue at 1,
// the order UpdateArrows counts on when it shows one of them.
void BuildArrows(widgets::Kit& kit, engine::Node& page, std::array<engine::Image*, 2>& images,
                 engine::ui::Button*& button, bool right) {
  const float x = right ? 440 : -440;
  auto& root = widgets::Add(page, right ? "leagues_next" : "leagues_previous", Place::At(kTop, {x, -310}, {110, 110}));
  images[0] = &widgets::Picture(root, "inactive", art::ui::button_round_grey, Place::Fill());
  images[1] = &widgets::Picture(root, "active", art::ui::button_round_blue, Place::Fill());
  auto& chevron =
      Unclickable(widgets::Picture(root, "chevron", art::ui::icon_chevron, Place::Centre({0, 6}, {60, 60})));
  chevron.GetNode().SetLocalEuler({0, 0, right ? 0.0f : 180.0f});
  button = &root.Add<engine::ui::Button>();
  (void)kit;
}

}  // namespace

LeaguesLayout BuildLeaguesLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "leagues", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // The ground takes the taps that miss the controls, so they do not pass to what lies behind the
  // screen.
  widgets::Fill(kit.textures, content, "ground", palette::kNavy).raycastTarget = true;
  Unclickable(widgets::Picture(content, "rays", art::ui::rays, Place::At(kTop, {0, 200}, {1400, 1400}),
                               engine::Color{1, 1, 1, 0.25f}));
  widgets::Ribbon(kit, content, "leagues_title", widgets::RibbonColor::Blue, Place::At(kTop, {0, -90}, {760, 150}));
  auto back = widgets::MakeCloseButton(content, "continue", Place::At({1, 1}, {-40, -110}, {110, 110}), {});

  auto& frame = widgets::Picture(content, "frame", art::leagues::frame_1, Place::Fill({24, 30, 24, 230}));
  auto& page = frame.GetNode();
  // The bar shows over a league reached; the badge and the name over every page.
  auto& topBarRoot = widgets::Add(page, "top_bar", Place::At(kTop, {0, -24}, {900, 150}));
  auto& topBar = Unclickable(widgets::Picture(topBarRoot, "bar", art::leagues::top_bar_1, Place::Fill()));
  // A sibling of the top bar's root and not its child: SetRoomData switches that root off on a
  // page not reached, and would take the badge and the name with it.
  auto& head = widgets::Add(page, "league_head", Place::At(kTop, {0, -24}, {900, 150}));
  auto& badge =
      Unclickable(widgets::Picture(head, "badge", art::leagues::badge_1, Place::At({0, 0.5f}, {40, 8}, {128, 136})));
  auto& roomTitle = widgets::Literal(kit, head, "league_name", "", Place::Centre({60, 8}, {620, 90}),
                                     {.type = widgets::Type::Title, .lip = palette::kInk});
  // Null until BuildEmblem sets them; the return dereferences both, so that call must come first.
  engine::Image *main = nullptr, *crown = nullptr;
  std::vector<engine::Image*> wings, ribbons;
  BuildEmblem(page, main, crown, wings, ribbons);
  std::array<engine::Image*, 2> left{}, right{};
  engine::ui::Button *leftButton = nullptr, *rightButton = nullptr;
  BuildArrows(kit, page, left, leftButton, false);
  BuildArrows(kit, page, right, rightButton, true);

  auto& players = widgets::Literal(kit, page, "players_in_league", "", Place::At(kTop, {0, -526}, {800, 56}),
                                   {.type = widgets::Type::Heading, .color = palette::kInk});
  // One line: "Your rank" or "League completed!" on the left, the rank and its change on the right.
  auto& stats = widgets::Add(page, "stats", Place::At(kTop, {0, -590}, {800, 90}));
  widgets::Text(kit, stats, "caption", "leagues_your_rank", Place::Centre({-200, 0}, {320, 70}),
                {.type = widgets::Type::Heading, .color = palette::kInkSoft});
  auto& rankRow = widgets::Add(page, "rank_row", Place::At(kTop, {0, -590}, {800, 90}));
  auto& rank = widgets::Literal(kit, rankRow, "rank", "#-", Place::Centre({110, 0}, {180, 90}),
                                {.type = widgets::Type::Large, .color = palette::kInk});
  auto& up = widgets::Add(rankRow, "rank_up", Place::Centre({240, 0}, {60, 60}));
  Unclickable(widgets::Picture(up, "arrow", art::leagues::rank_up, Place::Fill()));
  auto& down = widgets::Add(rankRow, "rank_down", Place::Centre({240, 0}, {60, 60}));
  Unclickable(widgets::Picture(down, "arrow", art::leagues::rank_down, Place::Fill()));
  auto& difference = widgets::Literal(kit, rankRow, "rank_difference", "0", Place::Centre({330, 0}, {120, 70}),
                                      {.type = widgets::Type::Heading, .color = palette::kInk});
  // Lies where the caption of stats lies. SetRoomData shows one for the current page and the other
  // for an earlier one, so they do not overlap.
  auto& completed = widgets::Text(kit, page, "completed", "leagues_completed", Place::At(kTop, {-210, -595}, {380, 80}),
                                  {.type = widgets::Type::Heading, .color = palette::kInk});
  auto& reachLevel = widgets::Literal(kit, page, "reach_level", "", Place::At(kTop, {0, -595}, {800, 80}),
                                      {.type = widgets::Type::Heading, .color = palette::kInk});

  // The outer rooms reach 318 + 150 = 468 from the middle, 936 across in all, which the row's 3 ×
  // 318 = 954 contains.
  auto& roomsRow = widgets::Add(page, "rooms", Place::At(kTop, {0, -710}, {3 * kRoomGap, kRoomSize.y}));
  std::vector<LeaguesRoomView> rooms;
  for (int k = 0; k < kRoomsPerPage; ++k) rooms.push_back(BuildRoom(kit, roomsRow, k));

  auto& modesRow = widgets::Add(page, "modes", Place::At(kTop, {0, -1130}, {3 * kRoomGap, kModeSize.y}));
  std::vector<engine::Node*> marks, modeButtons;
  for (int k = 0; k < kModeButtons; ++k) {
    auto button = widgets::MakeButton(kit, modesRow,
                                      {.name = "league_mode_" + std::to_string(k),
                                       .label = kModeKeys[k],
                                       .color = widgets::ButtonColor::Blue,
                                       .place = Place::Centre({(static_cast<float>(k) - 1) * kRoomGap, 0}, kModeSize)});
    // The mark is a node of its own, so that one SetActive switches the badge and the check
    // together. The offset lets it stick out over the button's top right corner.
    auto& mark = widgets::Add(button.node, "selected", Place::At({1, 1}, {14, 14}, {64, 64}));
    Unclickable(widgets::Picture(mark, "badge", art::ui::button_round_green, Place::Fill()));
    Unclickable(widgets::Picture(mark, "check", art::ui::icon_check, Place::Centre({0, 3}, {40, 40})));
    marks.push_back(&mark);
    modeButtons.push_back(&button.node);
  }

  // The fee and the two buttons after it hang from the bottom edge of the page, while the rows
  // above hang from its top; a change of the frame's height alters the gap between the modes and
  // the fee.
  auto& costPill = widgets::Add(page, "cost", Place::At({0.5f, 0}, {0, 200}, {240, 80}));
  Unclickable(widgets::Picture(costPill, "pill", art::ui::pill, Place::Fill(), palette::kShade));
  Unclickable(widgets::Picture(costPill, "coin", art::ui::coin, Place::At({0, 0.5f}, {14, 0}, {56, 59})));
  auto& cost = widgets::Literal(kit, costPill, "play_cost", "0", Place::Centre({30, 0}, {150, 70}),
                                {.type = widgets::Type::Heading});
  auto play = widgets::MakeButton(kit, page,
                                  {.name = "league_play",
                                   .label = "leagues_play",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::At({0.5f, 0}, {0, 40}, {460, 150}),
                                   .type = widgets::Type::Large});
  auto gray = widgets::MakeButton(kit, page,
                                  {.name = "league_locked",
                                   .label = "leagues_play",
                                   .color = widgets::ButtonColor::Grey,
                                   .place = Place::At({0.5f, 0}, {0, 40}, {460, 150}),
                                   .type = widgets::Type::Large});
  // Stays disabled: shown in place of the play button on a page not reached, it must start no
  // game.
  gray.control.SetInteractable(false);
  auto& bubble = widgets::Add(page, "tutorial_bubble", Place::At(kTop, {0, -190}, {900, 300}));
  widgets::Card(bubble, "card", Place::Fill()).raycastTarget = false;
  auto& bubbleText = widgets::Literal(kit, bubble, "text", "", Place::Fill({40, 30, 40, 30}),
                                      {.type = widgets::Type::Heading, .color = palette::kInk, .wrap = true});
  bubble.SetActive(false);
  // The order must follow the fields of LeaguesLayout. Neighbours such as stats and rankRow have
  // the same type and could be swapped without an error.
  return {root,
          content,
          back,
          frame,
          topBar,
          topBarRoot,
          badge,
          roomTitle,
          *main,
          *crown,
          std::move(wings),
          std::move(ribbons),
          left,
          right,
          *leftButton,
          *rightButton,
          players,
          stats,
          rankRow,
          rank,
          difference,
          {&up, &down},
          completed,
          reachLevel,
          std::move(rooms),
          std::move(marks),
          std::move(modeButtons),
          costPill,
          cost,
          play,
          gray,
          bubble,
          bubbleText};
}

}  // namespace events
