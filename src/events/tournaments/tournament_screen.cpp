/*
 * Lays out the tournament's screen and keeps it in step with the tournaments' service. The layout
 * is built once with its changing texts empty; UpdateView then fills it from the service's current
 * state, showing the qualifications panel, the bracket or neither. While the screen is active it
 * redraws on each announced data change and once a second for the countdown, and both stop on
 * deactivation. A waiting reward opens its popup after a short delay, and a return from the
 * trophies to a tournament with nothing to do leads home. Both delayed steps check the state again
 * before they act.
 */
#include "events/tournaments/tournament_screen.hpp"

#include <algorithm>

#include "art/sprites.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/routines.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kBoxSize{320, 78};
constexpr float kColumnX[] = {-345, 0, 345};
// The first column's step; with boxes 78 high it leaves 18 between rows. Each later column doubles
// it.
constexpr float kRowStep = 96;
// Where the other players' names start in their boxes.
constexpr float kOtherLeft = 50;
// The same limit PlayableConfig holds the matches to, so a checked configuration never asks for
// more marks than are built.
constexpr int kMostMarks = kMostMatchesPerRound;
constexpr float kMarkSide = 64;
constexpr float kMarkStep = 84;
// Tints of the cream box: the player's path green, deep enough for the white name, a player
// knocked out grey.
constexpr engine::Color kPathColor = engine::Color::Hex(0x35A25E);
constexpr engine::Color kOutColor = engine::Color::Hex(0x9aa1ab);

// This set and ShowsBracket's have no state in common, so the two panels, which take the same part
// of the screen, are never shown together. None, Locked and Cooldown are in neither.
bool ShowsQualifications(TournamentState state) {
  return state == TournamentState::Unlocked || state == TournamentState::InQualifications ||
         state == TournamentState::Qualified || state == TournamentState::NotQualified;
}

bool ShowsBracket(TournamentState state) {
  return state == TournamentState::FirstRoundUnlock || state == TournamentState::InRound ||
         state == TournamentState::WonRound || state == TournamentState::LostRound;
}

// Each key's text is filled with the values UpdateHeader passes for that state, in that order; a
// state moved to another key has to keep the two in agreement.
const char* StatusKey(const TournamentsSystem& tournaments) {
  switch (tournaments.TournamentState()) {
    case TournamentState::Unlocked:
      return "tournament_status_unlocked";
    case TournamentState::InQualifications:
      return "tournament_status_qualifications";
    case TournamentState::Qualified:
      return "tournament_status_qualified";
    case TournamentState::NotQualified:
      return "tournament_status_not_qualified";
    case TournamentState::FirstRoundUnlock:
    case TournamentState::InRound:
      return "tournament_status_in_round";
    case TournamentState::WonRound:
      return tournaments.CurrentRound() >= kFinal ? "tournament_status_won_final" : "tournament_status_won_round";
    case TournamentState::LostRound:
      return "tournament_status_lost_round";
    case TournamentState::Cooldown:
      return "tournament_status_cooldown";
    // Takes in Locked and None, so a record with no state yet still reads as locked.
    default:
      return "tournament_status_locked";
  }
}

// A row of circles, each with its check mark as its first child.
// An unplayed match's circle: dark on the cream card, light on the screen's navy.
constexpr engine::Color kOnCard = engine::Color::Hex(0x0b2238, 0.45f);
constexpr engine::Color kOnGround{1, 1, 1, 0.3f};

// Builds the full ten circles up front, one on top of another; UpdateMarks spreads them out and
// shows as many as the round needs, so a change of round creates no nodes.
std::vector<engine::Node*> AddMarks(engine::Node& parent, std::string name, const Place& place,
                                    engine::Color tint = kOnCard) {
  auto& row = widgets::Add(parent, std::move(name), place);
  std::vector<engine::Node*> marks;
  for (int slot = 0; slot < kMostMarks; ++slot) {
    auto& mark = widgets::Picture(row, "match_" + std::to_string(slot), art::ui::mask_circle,
                                  Place::Centre({0, 0}, {kMarkSide, kMarkSide}), tint);
    // UpdateMarks reaches the check as Child(0), so nothing may be added to the circle before it.
    widgets::Picture(mark.GetNode(), "played", art::ui::icon_check, Place::Fill({8, 8, 8, 8}));
    marks.push_back(&mark.GetNode());
  }
  return marks;
}

BracketBox AddBox(widgets::Kit& kit, engine::Node& parent, std::string name, glm::vec2 at) {
  auto& body = widgets::Picture(parent, std::move(name), art::ui::row, Place::At(kTop, at, kBoxSize));
  auto& node = body.GetNode();
  auto& label = widgets::Literal(
      kit, node, "name", "", Place::Fill({50, 6, 100, 6}),
      {.type = widgets::Type::Caption, .color = palette::kInk, .align = engine::HorizontalAlign::Left});
  auto& score = widgets::Literal(
      kit, node, "score", "", Place::At({1, 0.5f}, {-20, 0}, {90, 60}),
      {.type = widgets::Type::Heading, .color = palette::kInk, .align = engine::HorizontalAlign::Right});
  return {node, body, label, score};
}

}  // namespace

// Only creates nodes and reads nothing from the service. The texts that depend on the tournament
// start empty, and the buttons made here get their actions in the screen's constructor.
TournamentScreenLayout BuildTournamentScreenLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "tournament", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "ground", palette::kNavyDeep).raycastTarget = true;
  widgets::Picture(content, "rays", art::ui::rays, Place::At(kTop, {0, 250}, {1500, 1500}),
                   engine::Color{1, 1, 1, 0.2f})
      .raycastTarget = false;
  auto& title = widgets::Ribbon(kit, content, "", widgets::RibbonColor::Orange, Place::At(kTop, {0, -100}, {760, 150}));
  // The tournament's name stands out over the rest of the screen's text.
  title.SetSize(widgets::Spec(widgets::Type::Title).size * kTitleScale);
  auto& roundText = widgets::Literal(kit, content, "round_text", "", Place::At(kTop, {0, -225}, {760, 60}),
                                     {.type = widgets::Type::Heading, .lip = palette::kInk});
  auto& timer = widgets::Literal(kit, content, "timer", "", Place::At(kTop, {0, -285}, {760, 50}),
                                 {.type = widgets::Type::Caption, .color = palette::kGold});
  auto& cup = widgets::Picture(content, "cup", art::ui::trophy, Place::At(kTop, {0, -320}, {220, 244}));
  cup.preserveAspect = true;
  auto& status = widgets::Literal(kit, content, "status", "", Place::At(kTop, {0, -580}, {940, 110}),
                                  {.type = widgets::Type::Heading, .lip = palette::kInk, .wrap = true});

  auto& qualifications = widgets::Add(content, "qualifications", Place::At(kTop, {0, -700}, {900, 640}));
  widgets::Card(qualifications, "card", Place::Fill());
  widgets::Text(kit, qualifications, "points_caption", "tournament_points", Place::At(kTop, {0, -40}, {800, 60}),
                {.type = widgets::Type::Heading, .color = palette::kInkSoft});
  auto& points = widgets::Literal(kit, qualifications, "points", "", Place::At(kTop, {0, -110}, {800, 110}),
                                  {.type = widgets::Type::Logo, .lip = palette::kGoldLip});
  auto matchMarks = AddMarks(qualifications, "matches", Place::At(kTop, {0, -280}, {500, 80}));
  auto qualify = widgets::MakeButton(kit, qualifications,
                                     {.name = "tournament_qualify",
                                      .label = "tournament_qualify",
                                      .color = widgets::ButtonColor::Green,
                                      .place = Place::At({0.5f, 0}, {0, 60}, {560, 160})});
  auto& costRoot = widgets::Add(qualify.node, "cost", Place::Centre({0, 10}, {400, 90}));
  widgets::Picture(costRoot, "coin", art::ui::coin, Place::At({0, 0.5f}, {40, 0}, {70, 70})).preserveAspect = true;
  auto& costText = widgets::Literal(kit, costRoot, "cost_text", "", Place::Fill({90, 0, 0, 0}),
                                    {.type = widgets::Type::Button, .lip = palette::kGreen.lip});

  auto& bracket = widgets::Add(content, "bracket", Place::At(kTop, {0, -690}, {1040, 900}));
  std::array<std::vector<BracketBox>, 3> columns;
  for (int column = 0; column < 3; ++column) {
    const int boxes = kBracketPlayers >> column;
    const float step = kRowStep * static_cast<float>(1 << column);
    for (int box = 0; box < boxes; ++box) {
      // Each later box is centred between the two that feed it. With a step of 96 the first column
      // starts at -20 and -116; the second, with 192, starts at -68, halfway between them, and
      // goes on to -260; the third, with 384, starts at -164, halfway between those.
      const glm::vec2 at{kColumnX[column], -20 - step / 2 + kRowStep / 2 - box * step};
      columns[static_cast<size_t>(column)].push_back(
          AddBox(kit, bracket, "box_" + std::to_string(column) + "_" + std::to_string(box), at));
    }
  }
  widgets::Text(kit, bracket, "you_caption", "tournament_your_matches", Place::At(kTop, {-250, -775}, {440, 50}),
                {.type = widgets::Type::Caption});
  auto playerMarks = AddMarks(bracket, "player_matches", Place::At(kTop, {-250, -815}, {440, 70}), kOnGround);
  widgets::Text(kit, bracket, "opponent_caption", "tournament_opponent_matches",
                Place::At(kTop, {250, -775}, {440, 50}), {.type = widgets::Type::Caption});
  auto opponentMarks = AddMarks(bracket, "opponent_matches", Place::At(kTop, {250, -815}, {440, 70}), kOnGround);
  // At -356 the button stands halfway between the third column's two boxes, at -164 and -548.
  auto finalRewards = widgets::MakeRoundButton(kit, bracket,
                                               {.name = "tournament_final_rewards",
                                                .color = widgets::ButtonColor::Orange,
                                                .place = Place::At(kTop, {345, -356}, {150, 150}),
                                                .icon = art::ui::trophy});

  auto play = widgets::MakeButton(kit, content,
                                  {.name = "tournament_play",
                                   .label = "tournament_play",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::At({0.5f, 0}, {0, 170}, {560, 160}),
                                   .icon = art::home::mode_draw});
  // The previous tournament's cup beside what the player did in it.
  auto& badge = widgets::Add(content, "badge", Place::At({0.5f, 0}, {0, 50}, {940, 100}));
  auto& previousCup =
      widgets::Picture(badge, "previous_cup", art::ui::trophy, Place::At({0, 0.5f}, {45, 0}, {90, 100}));
  previousCup.preserveAspect = true;
  // Has to stay a direct child of the badge: UpdateHeader hides the whole strip, cup included,
  // through this text's parent.
  auto& badgeDescription = widgets::Literal(kit, badge, "badge_description", "", Place::Fill({100, 0, 0, 0}),
                                            {.type = widgets::Type::Caption, .color = palette::kGold, .wrap = true});
  auto back = widgets::MakeRoundButton(kit, content,
                                       {.name = "continue",
                                        .color = widgets::ButtonColor::Blue,
                                        .place = Place::At({0, 1}, {40, -40}, {120, 120}),
                                        .icon = art::ui::icon_home});
  auto trophies = widgets::MakeRoundButton(kit, content,
                                           {.name = "tournament_trophies",
                                            .color = widgets::ButtonColor::Purple,
                                            .place = Place::At({1, 1}, {-40, -40}, {120, 120}),
                                            .icon = art::ui::trophy});
  // Filled by position, and not in the order of building: opponentMarks comes before playerMarks.
  // Both have the same type, so a swap would compile and put each one's matches under the other's
  // caption.
  return {root,        content,        title,       roundText,  timer,        cup,      status,   badgeDescription,
          previousCup, qualifications, points,      matchMarks, qualify,      costRoot, costText, bracket,
          columns,     opponentMarks,  playerMarks, play,       finalRewards, back,     trophies};
}

// Asked for the previous tournament's cup when there is none, it falls back to the current one.
// The result can be null for a name that has no picture, which ShowCup allows for.
const engine::SpriteFrame* MainScreenTrophy(const TournamentsSystem& tournaments,
                                            const TournamentsTrophiesData& trophies, bool previousTournamentTrophy) {
  if (previousTournamentTrophy) {
    if (const auto previous = tournaments.GetPreviousTournamentName()) return trophies.GetTrophy(previous);
  }
  return trophies.GetTrophy(tournaments.CurrentTournamentName());
}

namespace {
// A cup's picture, or nothing at all where the name has none.
void ShowCup(engine::Image& image, const engine::SpriteFrame* cup) {
  // Clearing the colour hides the image without switching its node off, and leaves the old sprite
  // in place; white brings the next cup back in its own colours.
  image.color = cup ? engine::Color::White() : engine::Color::Clear();
  if (cup) image.sprite = *cup;
}
}  // namespace

// The base class is initialised first, so it reads services.ui and services.screenState before
// services is moved from.
UI_TournamentScreen::UI_TournamentScreen(TournamentScreenServices services, TournamentScreenLayout layout)
    : UIBehaviour(services.ui, {&services.screenState}, foundation::FadeTransition(0.25f)),
      services_(std::move(services)),
      layout_(std::move(layout)) {
  auto bind = [](const widgets::GameButton& button, std::function<void()> action) {
    button.node.Add<widgets::ClickBinding>(button.control.clicked.Subscribe(std::move(action)));
  };
  bind(layout_.qualify, [this] { Qualify(); });
  // Only from the screen itself: a tap while it fades out towards the match starts nothing more.
  bind(layout_.play, [this] {
    if (uiSystem.CurrentState() == &services_.screenState && services_.tournaments.CanPlay() && services_.play)
      services_.play();
  });
  bind(layout_.finalRewards, [this] { services_.finalRewardsState.Activate(); });
  bind(layout_.back, [this] { services_.homeState.Activate(); });
  bind(layout_.trophies, [this] {
    if (services_.openTrophies) services_.openTrophies();
  });
}

void UI_TournamentScreen::ActivateContent() {
  UIBehaviour::ActivateContent();
  auto& tournaments = services_.tournaments;
  // Brought up to date before anything is drawn or subscribed: changes made by these two calls do
  // not reach the handler below, and the two calls at the end cover them.
  tournaments.Update();
  tournaments.MarkScreenOpened();
  changed_ = tournaments.OnTournamentDataChanged.Subscribe([this] {
    UpdateView();
    OpenRewardsWhenWaiting();
  });
  // This tick only redraws; rewards are looked for on arrival and on a data change.
  ticking_ = engine::Routines::Current().Every(GetNode(), 1, [this] { UpdateView(); });
  UpdateView();
  // A reward may already be waiting when the screen opens, with no further change to announce it.
  OpenRewardsWhenWaiting();
}

void UI_TournamentScreen::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  // Assigning an empty subscription ends the old one, so data changes no longer redraw a hidden
  // screen. The routines go as well, lest a delayed step act after the screen has closed.
  changed_ = {};
  ticking_.Cancel();
  rewardsOpening_.Cancel();
  trophyBack_.Cancel();
}

// Back from the cabinet to a tournament that is over or not yet open, there is nothing to do here:
// the player goes on home.
void UI_TournamentScreen::UISystem_OnStateWillTransition(foundation::UIStateBase* oldState,
                                                         foundation::UIStateBase& newState) {
  UIBehaviour::UISystem_OnStateWillTransition(oldState, newState);
  // Goes on only when the cabinet is the state being left. The check for a null trophiesState
  // comes first, so that a null oldState cannot match it.
  if (!IsOpen() || !services_.trophiesState || oldState != services_.trophiesState ||
      &newState == services_.trophiesState) {
    return;
  }
  trophyBack_ = engine::Routines::Current().After(GetNode(), kTrophyBackDelay, [this] {
    // Read when the delay is over, not when it starts, since the tournament may have moved on. The
    // current state is checked too: newState was not compared with this screen, and the player may
    // have left it meanwhile.
    const auto state = services_.tournaments.TournamentState();
    const bool nothingToDo = state == TournamentState::Cooldown || state == TournamentState::Locked;
    if (services_.ui.CurrentState() == &services_.screenState && nothingToDo) services_.homeState.Activate();
  });
}

void UI_TournamentScreen::OpenRewardsWhenWaiting() {
  // Data changes can come several times during the delay; while one opening is pending, the rest
  // are ignored.
  if (!services_.tournaments.RewardWaiting() || rewardsOpening_.Active()) return;
  rewardsOpening_ = engine::Routines::Current().After(GetNode(), kRewardsDelay, [this] {
    // By now the reward may have been claimed or another state opened. Then nothing opens, and the
    // next data change or arrival tries again.
    if (services_.tournaments.RewardWaiting() && services_.ui.CurrentState() == &services_.screenState) {
      services_.rewardsState.Activate();
    }
  });
}

void UI_TournamentScreen::Qualify() {
  using Outcome = TournamentsEntry::Outcome;
  // TryEnter decides the outcome and this only answers it: no connection and too few coins lead to
  // their own states, and NotOpen gets the redraw alone.
  switch (services_.entry.TryEnter()) {
    case Outcome::NoConnection:
      services_.noConnectionState.Activate();
      break;
    case Outcome::NotEnoughCoins:
      services_.shopState.Activate();
      break;
    case Outcome::Entered:
      services_.audio.PlayUnlockItem();
      break;
    case Outcome::NotOpen:
      break;
  }
  UpdateView();
}

void UI_TournamentScreen::UpdateView() {
  UpdateHeader();
  UpdateTimer();
  const auto state = services_.tournaments.TournamentState();
  layout_.qualifications.SetActive(ShowsQualifications(state));
  layout_.bracket.SetActive(ShowsBracket(state));
  if (ShowsQualifications(state)) UpdateQualifications();
  if (ShowsBracket(state)) UpdateBracket();
  // The button's action makes the same test again, since up to a second can pass between redraws.
  layout_.play.node.SetActive(services_.tournaments.CanPlay());
}

void UI_TournamentScreen::UpdateHeader() {
  auto& tournaments = services_.tournaments;
  const auto& localizer = services_.localizer;
  const auto name = tournaments.CurrentTournamentName();
  layout_.title.SetPlainText(TitleWord(localizer.Text(name)));
  localizer.Localize(RoundTextKey(DefaultRoundTexts(), tournaments.CurrentRound()), layout_.roundText);
  layout_.roundText.GetNode().SetActive(tournaments.TournamentState() != TournamentState::Cooldown);
  const auto config = tournaments.TournamentConfig();
  const auto round = static_cast<size_t>(std::clamp(tournaments.CurrentRound(), 0, kFinal));
  const auto key = StatusKey(tournaments);
  // The order of the values matters to the text: here the target, then the matches. With the
  // built-in rules that is 300 and 3.
  if (tournaments.TournamentState() == TournamentState::InQualifications) {
    localizer.Localize(key, layout_.status, config.targetScore[round], config.matchesPerRound[round]);
  } else if (ShowsBracket(tournaments.TournamentState())) {
    const int opponent = tournaments.CurrentOpponent();
    const auto& players = tournaments.Data().tournamentPlayers;
    // A negative opponent, or one beyond the stored players, gives an empty name instead of an
    // index out of range.
    const auto opponentName =
        opponent >= 0 && opponent < static_cast<int>(players.size()) ? players[static_cast<size_t>(opponent)].name : "";
    localizer.Localize(key, layout_.status, opponentName, config.targetScore[round]);
  } else {
    // Outside a running round the text gets the qualifications' target, whatever round the record
    // holds.
    localizer.Localize(key, layout_.status, config.targetScore[0]);
  }
  ShowCup(layout_.cup, MainScreenTrophy(tournaments, services_.trophies, false));
  const auto previous = tournaments.GetPreviousTournamentName();
  layout_.badgeDescription.GetNode().Parent()->SetActive(previous.has_value());
  layout_.badgeDescription.GetNode().SetActive(previous.has_value());
  ShowCup(layout_.previousCup, MainScreenTrophy(tournaments, services_.trophies, true));
  // The text renderer orders right-to-left text itself; the description is shown as it is written.
  if (previous)
    localizer.Localize("tournament_badge_context", layout_.badgeDescription,
                       localizer.Text(BadgeDescriptionKey(*previous)));
}

void UI_TournamentScreen::UpdateTimer() {
  auto& tournaments = services_.tournaments;
  const int64_t left = tournaments.SecondsLeft();
  const auto state = tournaments.TournamentState();
  const bool shown = left > 0 && services_.timeTexts;
  layout_.timer.GetNode().SetActive(shown);
  if (!shown) return;
  // Splits the time left into days, hours, minutes and seconds: 93784 gives 93784 / 86400 = 1 day,
  // 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
  const auto time =
      services_.timeTexts->GetLocalizedTime(2, static_cast<int>(left / 86400), static_cast<int>(left / 3600 % 24),
                                            static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
  services_.localizer.Localize(state == TournamentState::Cooldown ? "tournament_next_in" : "tournament_ends_in",
                               layout_.timer, time);
}

void UI_TournamentScreen::UpdateMarks(const std::vector<engine::Node*>& marks, int slots, int played) {
  if (slots > static_cast<int>(marks.size())) {
    engine::log::Warning("Tournaments", "A round of {} matches shows {} marks", slots, marks.size());
  }
  // The row of the round's matches stands centred, closer and smaller when many share the row.
  const float width = marks.empty() ? 0 : marks.front()->Parent()->Size().x;
  // In a row 500 wide, 3 matches would allow more than 84 each, so the step stays 84 and the side
  // 64. With 10 matches the step is 50 and the side 42.5. The max keeps a round of no matches from
  // dividing by zero.
  const float step = std::min(kMarkStep, width / static_cast<float>(std::max(slots, 1)));
  const float side = std::min(kMarkSide, step * 0.85f);
  for (int slot = 0; slot < static_cast<int>(marks.size()); ++slot) {
    auto& mark = *marks[static_cast<size_t>(slot)];
    mark.SetActive(slot < slots);
    // Centred on the row's middle: with 3 slots and a step of 84 the circles stand at -84, 0 and
    // 84; with 2, at -42 and 42.
    widgets::Put(mark, Place::Centre({(static_cast<float>(slot) - (static_cast<float>(slots) - 1) / 2) * step, 0},
                                     {side, side}));
    mark.Child(0).SetActive(slot < played);
  }
}

void UI_TournamentScreen::UpdateQualifications() {
  auto& tournaments = services_.tournaments;
  const auto config = tournaments.TournamentConfig();
  const auto& data = tournaments.Data();
  layout_.points.SetPlainText(std::to_string(data.score) + " / " + std::to_string(config.targetScore[0]));
  UpdateMarks(layout_.matchMarks, config.matchesPerRound[0], data.matchesPlayed);
  const bool entering = data.tournamentState == TournamentState::Unlocked;
  layout_.qualify.node.SetActive(entering);
  const bool cost = entering && services_.entry.CostShown();
  layout_.costRoot.SetActive(cost);
  // The label makes way for the cost, and comes back whenever no cost shows.
  if (layout_.qualify.label) layout_.qualify.label->GetNode().SetActive(!cost);
  services_.localizer.Localize("entry_cost", layout_.costText, services_.entry.Cost());
}

void UI_TournamentScreen::UpdateBracket() {
  auto& tournaments = services_.tournaments;
  const auto& data = tournaments.Data();
  for (int column = 0; column < 3; ++column) {
    // The columns leave out the qualifications, so column 0 is round 1.
    const int round = column + 1;
    const bool reached = round <= data.round;
    // A round not yet reached has an empty list, which turns its whole column to question marks
    // below.
    const auto inRound = reached ? tournaments.PlayersIn(round) : std::vector<int>{};
    const auto next = round < data.round ? tournaments.PlayersIn(round + 1) : std::vector<int>{};
    const bool decided = round < data.round || data.tournamentState == TournamentState::WonRound ||
                         data.tournamentState == TournamentState::LostRound;
    const auto alignment = AlignPlayerText(data.round, data.tournamentState, round);
    auto& boxes = layout_.columns[static_cast<size_t>(column)];
    for (size_t box = 0; box < boxes.size(); ++box) {
      auto& view = boxes[box];
      if (box >= inRound.size()) {
        view.name.SetPlainText("?");
        view.score.SetPlainText("");
        view.body.color = engine::Color::White().WithAlpha(0.45f);
        continue;
      }
      // The box is a position in the round's list, the slot a place in the bracket of eight: for
      // {1, 2, 5, 6}, box 1 holds slot 2.
      const int slot = inRound[box];
      const bool player = slot == data.playerIndex;
      const auto& players = data.tournamentPlayers;
      view.name.SetPlainText(player                                    ? services_.localizer.Text("tournament_you")
                             : slot < static_cast<int>(players.size()) ? players[static_cast<size_t>(slot)].name
                                                                       : "");
      int score = tournaments.ScoreOf(slot, round).score;
      if (player) {
        // The points of a round decided, or of the round being played; the service keeps one entry
        // for each round decided.
        const auto past = static_cast<size_t>(round - 1);
        // In the semi-final playerScores holds one entry: round 1 looks at index 0 and finds it,
        // while round 2 looks at index 1, past the end, and takes the running score.
        score = past < data.playerScores.size() ? data.playerScores[past] : data.score;
      }
      view.score.SetPlainText(std::to_string(score));
      // A player is out when the next round's list is known and does not hold the slot; an empty
      // list greys nobody.
      const bool out = decided && !next.empty() && std::ranges::find(next, slot) == next.end();
      // The player's own colour is tested first, so that box stays green even after a defeat.
      view.body.color = player ? kPathColor : out ? kOutColor : engine::Color::White();
      const bool white = player && alignment.white;
      view.name.SetColor(white ? palette::kWhite : palette::kInk);
      view.score.SetColor(white ? palette::kWhite : palette::kInk);
      widgets::Put(view.name.GetNode(), Place::Fill({player ? alignment.left : kOtherLeft, 6, 100, 6}));
    }
  }
  const auto config = tournaments.TournamentConfig();
  // The player and the opponent play the same number of matches, so one number sizes both rows.
  const int matches = config.matchesPerRound[static_cast<size_t>(std::clamp(data.round, 0, kFinal))];
  UpdateMarks(layout_.playerMarks, matches, data.matchesPlayed);
  UpdateMarks(layout_.opponentMarks, matches, data.opponentData.matchesPlayed);
}

// Picks the picture for the current mode each time it is activated. With three pictures, modes 0
// to 2 take their own, and -1 or 3 falls back to the first; with none, the image is left as it is.
void UI_TournamentsPlayButtonSwitcher::Activated() {
  UIBehaviour_Component::Activated();
  if (parts_.buttons.empty()) return;
  const int index = parts_.mode.Value();
  const bool known = index >= 0 && index < static_cast<int>(parts_.buttons.size());
  parts_.img.sprite = parts_.buttons[known ? static_cast<size_t>(index) : 0];
}

UI_TournamentScreen& BuildTournamentScreen(widgets::Kit& kit, engine::Node& canvas, TournamentScreenServices services) {
  auto layout = BuildTournamentScreenLayout(kit, canvas);
  // Refers to the node itself rather than to the layout, so it still holds after the layout is
  // moved on the next line.
  auto& root = layout.root;
  return root.Add<UI_TournamentScreen>(std::move(services), std::move(layout));
}

}  // namespace events
