/*
 * Builds and runs the race screen, and keeps the race's tile in the event hub up to date.
 * UI_EpicRaceScreen fills the texts, timer and leaderboard from the race and leaves the track to
 * UI_EpicRaceTrackPlayers, which draws a token at its last displayed score and moves it on to the
 * present one. Both follow the race's events from opening to closing, while the timers are polled,
 * as the passing of time raises no event. Of the race itself, only the last displayed scores are
 * written here.
 */
#include "events/races/race_screen.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kBottom{0.5f, 0};
constexpr glm::vec2 kTrackSize{1000, 860};
// The path keeps this far inside the frame, so tokens on its edge stay on it.
constexpr glm::vec2 kPathInset{150, 160};
constexpr glm::vec2 kTokenSize{110, 130};
constexpr glm::vec2 kRowSize{940, 96};
// Rows are 96 high, so this leaves a gap of 6 between them.
constexpr float kRowStep = 102;
// Steps from one node to the next. The first falls on the node itself, so two dots show between
// neighbours.
constexpr int kDotsPerNode = 3;
// The player's ring and row are gold; the opponents' white.
constexpr engine::Color kTimerRed = engine::Color::Hex(0xe04240);

// TrackLook falls back to the first entry, so the list must not be empty and meadow is the
// default. The colours follow the order of the struct's fields.
const std::vector<EpicRaceTrackUiData> kLooks{
    {"meadow", engine::Color::Hex(0x3f9e4d), engine::Color::Hex(0x2f7a3a), engine::Color::Hex(0x1f4a73),
     engine::Color::Hex(0xfffaf0)},
    {"desert", engine::Color::Hex(0xd99a4e), engine::Color::Hex(0xa8672b), engine::Color::Hex(0x7a3e16),
     engine::Color::Hex(0xfffaf0)},
    {"night", engine::Color::Hex(0x1f3f6e), engine::Color::Hex(0x122c47), engine::Color::Hex(0x7d4be0),
     engine::Color::Hex(0xffe680)},
};

// Numbers are one-based: 1 gives portrait_01 and 14 gives portrait_14. Any other gets the default
// picture, and so does a photo text that is no number, which atoi turns into 0.
const engine::SpriteFrame& Portrait(int number) {
  static const std::array<const engine::SpriteFrame*, 14> kPortraits{
      &art::portraits::portrait_01, &art::portraits::portrait_02, &art::portraits::portrait_03,
      &art::portraits::portrait_04, &art::portraits::portrait_05, &art::portraits::portrait_06,
      &art::portraits::portrait_07, &art::portraits::portrait_08, &art::portraits::portrait_09,
      &art::portraits::portrait_10, &art::portraits::portrait_11, &art::portraits::portrait_12,
      &art::portraits::portrait_13, &art::portraits::portrait_14};
  if (number < 1 || number > int(kPortraits.size())) return art::portraits::default_;
  return *kPortraits[size_t(number - 1)];
}

// The token is built at the middle of its parent; UI_EpicRaceTrackPlayers puts it on the path and
// sets its photo and rank.
TrackToken AddToken(widgets::Kit& kit, engine::Node& parent, int player) {
  auto& node = widgets::Add(parent, "token_" + std::to_string(player), Place::Centre({0, 0}, kTokenSize));
  auto& photo = widgets::Picture(node, "photo", art::portraits::default_, Place::Centre({0, 8}, {96, 96}));
  auto& ring = widgets::Picture(node, "ring", art::races::token_ring, Place::Fill());
  auto& badge = widgets::Picture(node, "badge", art::ui::badge_count, Place::At({1, 1}, {6, 6}, {48, 48}));
  auto& rank = widgets::Literal(kit, badge.GetNode(), "rank", "1", Place::Fill(), {.type = widgets::Type::Small});
  // The pictures take no raycast, so a tap on a token goes to what lies behind it.
  for (auto* image : {&photo, &ring, &badge}) image->raycastTarget = false;
  return {node, photo, ring, rank};
}

// The index is a place on the board and not a player: row 2 stands 204 below the top, whoever
// holds that place. UpdateLeaderboard fills the row and mirrors it for the language.
LeaderboardRow AddRow(widgets::Kit& kit, engine::Node& parent, int index) {
  auto& node = widgets::Add(parent, "row_" + std::to_string(index), Place::At(kTop, {0, -index * kRowStep}, kRowSize));
  auto& holder = widgets::Picture(node, "holder", art::ui::row, Place::Fill());
  auto& photo = widgets::Picture(node, "photo", art::portraits::default_, Place::At({0, 0.5f}, {24, 0}, {80, 80}));
  auto& name = widgets::Literal(
      kit, node, "name", "", Place::At({0, 0.5f}, {130, 0}, {520, 70}),
      {.type = widgets::Type::Heading, .color = palette::kInk, .align = engine::HorizontalAlign::Left});
  auto& lap = widgets::Literal(kit, node, "lap", "", Place::At({1, 0.5f}, {-30, 0}, {240, 70}),
                               {.type = widgets::Type::Heading, .color = palette::kInk});
  return {node, holder, photo, name, lap};
}
}  // namespace

// A name with no look of its own still draws, with the first look. The reference points into the
// constant list, so callers may keep it.
const EpicRaceTrackUiData& TrackLook(const std::string& trackName) {
  auto found = std::ranges::find(kLooks, trackName, &EpicRaceTrackUiData::trackName);
  return found != kLooks.end() ? *found : kLooks.front();
}

// Splits the seconds into days, hours, minutes and seconds: 93784 gives 1, 2, 3 and 4. A time
// already past reads as 0.
std::string RaceTimeText(foundation::TimeTexts& texts, int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  return texts.GetLocalizedTime(2, int(seconds / 86400), int(seconds / 3600 % 24), int(seconds / 60 % 60),
                                int(seconds % 60));
}

// Builds the nodes with placeholder texts that the opening replaces. Tokens are added in player
// order and rows in order of place, since later code finds both by index.
EpicRaceScreenLayout BuildEpicRaceScreenLayout(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "epic_race", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  auto& background = widgets::Fill(kit.textures, content, "background", palette::kFeltLight);
  auto title = &widgets::Ribbon(kit, content, "epic_race_title", widgets::RibbonColor::Blue,
                                Place::At(kTop, {0, -40}, {760, 150}));
  (void)title;
  auto back = widgets::MakeCloseButton(content, "continue", Place::At({1, 1}, {-30, -50}, {120, 120}), {});
  auto trophies = widgets::MakeRoundButton(kit, content,
                                           {.name = "epic_race_trophies",
                                            .color = widgets::ButtonColor::Orange,
                                            .place = Place::At({0, 1}, {30, -50}, {120, 120}),
                                            .icon = art::ui::trophy});
  auto& timerBackground =
      widgets::Picture(content, "timer_pill", art::ui::pill, Place::At(kTop, {0, -200}, {380, 76}), palette::kNavy);
  auto& timer = widgets::Literal(kit, timerBackground.GetNode(), "epic_race_timer", "", Place::Fill({60, 0, 20, 0}),
                                 {.type = widgets::Type::Heading});
  widgets::Picture(timerBackground.GetNode(), "clock", art::races::flag, Place::At({0, 0.5f}, {10, 0}, {56, 56}));
  auto& lapText = widgets::Literal(kit, content, "epic_race_lap", "# 1", Place::At(kTop, {-380, -200}, {220, 76}),
                                   {.type = widgets::Type::Large, .lip = palette::kNavyDeep});
  auto& rankText = widgets::Literal(kit, content, "epic_race_rank", " 1/5", Place::At(kTop, {380, -200}, {220, 76}),
                                    {.type = widgets::Type::Large, .lip = palette::kNavyDeep});
  auto& description = widgets::Text(kit, content, "epic_race_description", "epic_race_description",
                                    Place::At(kTop, {0, -262}, {900, 50}), {.type = widgets::Type::Caption});

  // InitializeData takes the path's extent from the size of this node, so the path has to stay its
  // direct child.
  auto& track = widgets::Add(content, "track", Place::At(kTop, {0, -310}, kTrackSize));
  auto& frame = widgets::Picture(track, "frame", art::ui::panel, Place::Fill(), palette::kFeltDark);
  frame.raycastTarget = false;
  auto& trackPath = widgets::Add(track, "path", Place::Fill());
  // Added after the path, so the tokens draw over its dots and nodes.
  auto& tokens = widgets::Add(track, "tokens", Place::Fill());
  std::vector<TrackToken> players;
  for (int player = 0; player < kRacePlayers; ++player) players.push_back(AddToken(kit, tokens, player));

  auto& board = widgets::Add(content, "leaderboard", Place::At(kTop, {0, -1190}, {kRowSize.x, kRowStep * 5}));
  std::vector<LeaderboardRow> rows;
  for (int i = 0; i < kRacePlayers; ++i) rows.push_back(AddRow(kit, board, i));

  auto play = widgets::MakeButton(kit, content,
                                  {.name = "epic_race_play",
                                   .label = "epic_race_play",
                                   .color = widgets::ButtonColor::Green,
                                   .place = Place::At(kBottom, {0, 60}, {520, 150})});
  // Only a cover over the button; the press itself is refused by boosterLocked_ in the click
  // handler.
  auto& playLocked = widgets::Add(play.node, "locked", Place::Fill());
  widgets::Picture(playLocked, "shade", art::ui::pill, Place::Fill(), palette::kShade);
  widgets::Picture(playLocked, "lock", art::ui::icon_lock, Place::At({0, 0.5f}, {80, 6}, {80, 80}));
  playLocked.SetActive(false);

  // Stands beside the content and after it, so it covers the whole screen, and its dim catches the
  // taps meant for what lies beneath.
  auto& tutorialRoot = widgets::Add(root, "tutorial", Place::Fill());
  widgets::Fill(kit.textures, tutorialRoot, "dim", palette::kDim).raycastTarget = true;
  auto& card = widgets::Add(tutorialRoot, "card_root", Place::At(kBottom, {0, 200}, {900, 420}));
  widgets::Card(card, "card", Place::Fill());
  widgets::Text(kit, card, "epic_race_tutorial_text", "epic_race_tutorial_text", Place::At(kTop, {0, -40}, {800, 200}),
                {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});
  auto tutorialContinue = widgets::MakeButton(
      kit, card, {.name = "continue", .label = "ok", .place = Place::At(kBottom, {0, 40}, {360, 130})});
  tutorialRoot.SetActive(false);
  // Filled by position. Many fields share a type, so two of them swapped would still build and
  // show up only on the screen.
  return {root,
          background,
          frame,
          track,
          trackPath,
          tokens,
          std::move(players),
          std::move(rows),
          timerBackground,
          timer,
          description,
          lapText,
          rankText,
          play,
          playLocked,
          back,
          trophies,
          tutorialRoot,
          tutorialContinue};
}

// The tokens come in player order: a player's index is also the index of its token.
UI_EpicRaceTrackPlayers::UI_EpicRaceTrackPlayers(EpicRacesSystem& race, std::vector<TrackToken> tokens,
                                                 engine::Node& trackPath, TokenTimings timings,
                                                 std::function<const engine::SpriteFrame&(int)> photo)
    : race_(race), tokens_(std::move(tokens)), trackPath_(trackPath), timings_(timings), photo_(std::move(photo)) {}

void UI_EpicRaceTrackPlayers::Show() {
  shown_ = true;
  scores_ = race_.onPlayersScoresChanged.Subscribe([this] {
    // A change during a move is drawn once every token has stopped.
    if (AnimationIsPlaying()) {
      // UpdateView has already stored the moving tokens' new scores as displayed. A redraw now
      // would set them on their goal while their tweens still pull them along the path.
      redrawWhenStill_ = true;
    } else {
      UpdateView();
    }
  });
  UpdateView();
}

// Closing the screen stops the tokens where they are: their next showing starts from the stored
// last drawn scores, and nothing waits on a move that will not end.
void UI_EpicRaceTrackPlayers::Hide() {
  shown_ = false;
  scores_.Reset();
  engine::TweenSystem::Current().Kill(*this);
  // Cleared by hand rather than left to the moves' completion steps, or the next showing could
  // take itself for still moving.
  animationsPlaying_ = 0;
  redrawWhenStill_ = false;
}

// Carries out a redraw that was held back during a move. The flag is lowered before the drawing,
// because UpdateView may start new moves, and a change during those has to raise it again.
void UI_EpicRaceTrackPlayers::Update(float) {
  if (shown_ && redrawWhenStill_ && !AnimationIsPlaying()) {
    redrawWhenStill_ = false;
    UpdateView();
  }
}

// Makes the track on first use and again when the configured node count changes. The lists of
// players on each node are emptied on every call, so each redraw counts its overlaps from nothing.
// A count below 1 is taken as 1, which keeps the divisions by it valid.
void UI_EpicRaceTrackPlayers::InitializeData() {
  const int nodes = std::max(1, race_.NodesPerLap());
  if (!track_ || drawnNodes_ != nodes) {
    // The track of 1000 by 860 less the inset of 150 by 160 leaves 850 by 700 for the path.
    const glm::vec2 size = trackPath_.Parent()->SizeDelta();
    track_.emplace(TrackWaypoints(size - kPathInset), nodes);
    drawnNodes_ = nodes;
    DrawPath();
  }
  playersOnNodes_.assign(size_t(nodes), {});
}

// The path as a dotted line with a marker on every node and the chequered start.
void UI_EpicRaceTrackPlayers::DrawPath() {
  // A new node count draws the path afresh in a layer of its own.
  for (size_t i = 0; i < trackPath_.ChildCount(); ++i) trackPath_.Child(i).Destroy();
  auto& layer = widgets::Add(trackPath_, "dots", Place::Fill());
  const int nodes = track_->Nodes();
  // Steps are counted round the whole lap: with 10 nodes there are 30, step 1 lies at 1/30 of the
  // path, and steps 0, 3, 6 and so on are left to the nodes.
  for (int dot = 0; dot < nodes * kDotsPerNode; ++dot) {
    if (dot % kDotsPerNode == 0) continue;
    const auto at = track_->PointAt(double(dot) / (nodes * kDotsPerNode));
    widgets::Picture(layer, "dot", art::races::track_dot, Place::Centre(at, {24, 24})).raycastTarget = false;
  }
  // Walked backwards so that the start is added last and lies over its neighbours.
  for (int node = nodes - 1; node >= 0; --node) {
    const bool start = node == 0;
    widgets::Picture(layer, "node_" + std::to_string(node), start ? art::races::node_start : art::races::node,
                     Place::Centre(track_->NodePosition(node), start ? glm::vec2(88) : glm::vec2(56)))
        .raycastTarget = false;
  }
}

// Places each token from two scores: the present one gives its node, the last displayed one the
// node it sets out from. A token with no move planned goes straight to its spot. For a moving one
// the new score is stored as displayed as soon as the move starts, not when it ends.
void UI_EpicRaceTrackPlayers::UpdateView() {
  InitializeData();
  const auto& data = race_.Data();
  std::vector<int> order;
  // The local player comes first and the others follow by place. This order decides who takes the
  // first spot on a shared node, and later who is drawn on top.
  order.push_back(0);
  for (const auto& [player, score] : race_.SortedPlayers()) {
    if (player != 0) order.push_back(player);
  }
  const int nodes = track_->Nodes();
  bool moved = false;
  for (int player : order) {
    // A player is drawn only if it has both a token and a score, so a record with fewer scores
    // leaves the other tokens alone.
    if (player >= int(tokens_.size()) || player >= int(data.playersScores.size())) continue;
    auto& token = tokens_[size_t(player)];
    token.rank.SetPlainText(std::to_string(race_.GetPlayerRank(player) + 1));
    token.photo.sprite = photo_(player);
    const int score = data.playersScores[size_t(player)];
    // A score with no displayed counterpart counts as already shown, so the token has no older
    // node to set out from.
    const int shown =
        player < int(data.playersLastDisplayedScores.size()) ? data.playersLastDisplayedScores[size_t(player)] : score;
    auto& onNode = playersOnNodes_[size_t(NodeOf(score, nodes))];
    // Added before the position is worked out, so the list's size is this token's one-based spot
    // on the node: 1 for the first player there, 2 for the next.
    onNode.push_back(player);
    const auto move = PlanTokenMove(score, shown, nodes, timings_);
    if (!move.animate) {
      Place(player, OverlapPosition(track_->NodePosition(NodeOf(score, nodes)), kOverlapOffset, int(onNode.size())));
      continue;
    }
    // The move begins only after kMoveDelay, and until then the token has to stand on the node it
    // leaves.
    Place(player, track_->NodePosition(NodeOf(shown, nodes)));
    Move(player, move, int(onNode.size()));
    race_.SetLastDisplayedScore(player, score);
    moved = true;
  }
  Reorder(order);
  (void)moved;
}

// Raises the token by 0.4 of its height, 130 * 0.4 = 52, so the point on the path lies near its
// foot, 13 above its lower edge, and not under its middle. Callers pass the bare point.
void UI_EpicRaceTrackPlayers::Place(int player, glm::vec2 position) {
  tokens_[size_t(player)].node.SetAnchoredPosition(position + glm::vec2(0, kTokenSize.y * 0.4f));
}

// Runs a token along the path and counts it as moving until it arrives. The score, node count and
// spot are captured at the start, so the token comes to rest where this redraw planned it, even if
// the race has moved on meanwhile.
void UI_EpicRaceTrackPlayers::Move(int player, const TokenMove& move, int onNode) {
  // Counted before the delay, so a change that comes while the token still waits is held back too.
  ++animationsPlaying_;
  const int nodes = track_->Nodes();
  const int score = race_.Score(player);
  engine::tween::Float(*this, float(move.from), float(move.to), move.seconds,
                       [this, player](float time) { Place(player, track_->PointAt(time)); })
      .Delay(kMoveDelay)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, player, score, nodes, onNode] {
        // The tween follows the bare path; the offset for a shared node is put on only at the end.
        Place(player, OverlapPosition(track_->NodePosition(NodeOf(score, nodes)), kOverlapOffset, onNode));
        // The floor of 0 keeps the count from going negative if it was cleared in the meantime.
        animationsPlaying_ = std::max(0, animationsPlaying_ - 1);
      });
}

// The player on top; among the opponents a better place above a worse one.
void UI_EpicRaceTrackPlayers::Reorder(const std::vector<int>& order) {
  // Each call lifts a token above those before it, so walking from the last place to the first
  // leaves the better placed higher.
  for (int i = int(order.size()) - 1; i >= 0; --i) tokens_[size_t(order[size_t(i)])].node.SetAsLastSibling();
  tokens_[0].node.SetAsLastSibling();
}

// Runs the local token from the start to the first node over and over until it is stopped: with 10
// nodes, from 0 to 0.1 of the lap. No score changes, and the loop is not counted as a move.
void UI_EpicRaceTrackPlayers::PlayLocalPlayerTutorialAnimation() {
  StopLocalPlayerTutorialAnimation();
  // Needed when no redraw has made the track yet, since the step is worked out from its nodes.
  if (!track_) InitializeData();
  const double step = 1.0 / track_->Nodes();
  tutorialLoop_ = engine::tween::Float(*this, 0, float(step), timings_.minimum,
                                       [this](float time) { Place(0, track_->PointAt(time)); })
                      .SetEase(engine::Ease::Linear)
                      .Loops(-1);
}

void UI_EpicRaceTrackPlayers::StopLocalPlayerTutorialAnimation() {
  // With no loop running the token is left where it is. This matters because the screen calls for
  // a stop at every close, when the token may stand on any node.
  if (!tutorialLoop_.Active()) return;
  tutorialLoop_.Kill();
  // The start is only a resting point; ShowTutorial then redraws the token on its true node if the
  // screen is open.
  Place(0, track_->PointAt(0));
}

UI_EpicRaceScreen::UI_EpicRaceScreen(foundation::UISystem& ui, foundation::UIStateBase& state,
                                     EpicRaceScreenLayout layout, Services services)
    : UIBehaviour(ui, {&state}, foundation::FadeTransition(0.25f)),
      layout_(std::move(layout)),
      services_(std::move(services)) {}

void UI_EpicRaceScreen::Awake() {
  UIBehaviour::Awake();
  // The record lists the opponents without the local player, so player 1 is its entry 0. An
  // opponent with no entry gets the default picture.
  auto photo = [this](int player) -> const engine::SpriteFrame& {
    if (player == 0) return services_.playerPhoto();
    const auto& players = services_.race.Data().players;
    if (player - 1 >= int(players.size())) return art::portraits::default_;
    return Portrait(std::atoi(players[size_t(player - 1)].photo.c_str()));
  };
  players_ = &layout_.tokens.Add<UI_EpicRaceTrackPlayers>(services_.race, layout_.players, layout_.trackPath,
                                                          TokenTimings{}, photo);
  // The lock is tested at the press, so the cover alone does not have to stop it. A service left
  // unset makes its button do nothing.
  clicks_ += layout_.play.control.clicked.Subscribe([this] {
    if (!boosterLocked_ && services_.play) services_.play();
  });
  clicks_ += layout_.back.control.clicked.Subscribe([this] {
    if (services_.back) services_.back();
  });
  clicks_ += layout_.trophies.control.clicked.Subscribe([this] {
    if (services_.openTrophies) services_.openTrophies();
  });
  clicks_ += layout_.tutorialContinue.control.clicked.Subscribe([this] { ShowTutorial(false); });
}

void UI_EpicRaceScreen::ActivateContent() {
  UIBehaviour::ActivateContent();
  // Cleared before UpdateTimer runs, which locks the button again at once if the deadline is
  // already near.
  boosterLocked_ = false;
  layout_.playLocked.SetActive(false);
  ApplyTrackLook();
  UpdateTexts();
  UpdateTimer();
  // Comes before the tutorial, whose loop then takes over a token that is already drawn.
  players_->Show();
  // The tokens follow the scores through a subscription of their own, so only the texts and the
  // leaderboard are redone here.
  subscriptions_ += services_.race.onPlayersScoresChanged.Subscribe([this] { UpdateTexts(); });
  subscriptions_ += services_.race.onStateChanged.Subscribe([this] { UpdateTexts(); });
  if (!services_.variables.screenTutorial.Value()) {
    // Stored as seen before it shows, so the tutorial does not come back if the game ends while it
    // is open.
    services_.variables.screenTutorial.SetValue(true);
    ShowTutorial(true);
  }
}

void UI_EpicRaceScreen::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  subscriptions_.Clear();
  // Stops the loop and puts the local token back before Hide ends whatever moves are left.
  ShowTutorial(false);
  players_->Hide();
}

void UI_EpicRaceScreen::Update(float deltaSeconds) {
  UIBehaviour::Update(deltaSeconds);
  sinceTimer_ += deltaSeconds;
  // Four times a second is enough for a text in whole seconds.
  if (!IsOpen() || sinceTimer_ < 0.25f) return;
  sinceTimer_ = 0;
  UpdateTimer();
}

// Read at each opening, so a track changed in the configuration shows from the next opening on.
void UI_EpicRaceScreen::ApplyTrackLook() {
  const auto& look = TrackLook(services_.race.Configuration().track);
  layout_.background.color = look.screenColor;
  layout_.frame.color = look.frameColor;
  layout_.timerBackground.color = look.timerColor;
  layout_.description.SetColor(look.descriptionText);
}

// Laps and ranks are counted from 0 and shown from 1: with 10 nodes, scores 0 to 9 read as lap 1
// and 10 as lap 2, and the leader reads 1/5. Without nodes the lap reads 1 instead of dividing by
// zero.
void UI_EpicRaceScreen::UpdateTexts() {
  const int nodes = services_.race.NodesPerLap();
  const int lap = nodes > 0 ? services_.race.Score(0) / nodes + 1 : 1;
  layout_.lapText.SetPlainText(fmt::format("# {}", lap));
  layout_.rankText.SetPlainText(fmt::format(" {}/5", services_.race.GetPlayerRank(0) + 1));
  UpdateLeaderboard();
}

namespace {
// Puts a row's photo and name at its start and its lap at its end, as the language reads.
void MirrorRow(LeaderboardRow& row, bool rightToLeft) {
  const float side = rightToLeft ? 1.0f : 0.0f;
  const float sign = rightToLeft ? -1.0f : 1.0f;
  // Anchor and pivot go to the same side, so x is the gap from that edge. The name stands 130 from
  // the left edge, or at -130 from the right one when the language reads that way.
  const auto put = [](engine::Node& node, float anchor, float x) {
    node.SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
    node.SetPivot({anchor, 0.5f});
    node.SetAnchoredPosition({x, 0});
  };
  put(row.photo.GetNode(), side, sign * 24);
  put(row.name.GetNode(), side, sign * 130);
  // The lap belongs at the opposite edge, so both its anchor and its sign are turned round.
  put(row.lap.GetNode(), 1 - side, -sign * 30);
  row.name.SetAlignment(rightToLeft ? engine::HorizontalAlign::Right : engine::HorizontalAlign::Left,
                        engine::VerticalAlign::Middle);
}
}  // namespace

void UI_EpicRaceScreen::UpdateLeaderboard() {
  const auto& race = services_.race;
  const bool rightToLeft = services_.rightToLeft && services_.rightToLeft();
  const auto& sorted = race.SortedPlayers();
  const auto& players = race.Data().players;
  for (size_t i = 0; i < layout_.rows.size(); ++i) {
    auto& row = layout_.rows[i];
    // Done on every pass, as the language may have changed since the last one.
    MirrorRow(row, rightToLeft);
    // A row with no player is hidden and keeps its old contents, which do not show.
    row.node.SetActive(i < sorted.size());
    if (i >= sorted.size()) continue;
    const int player = sorted[i].first;
    const bool local = player == 0;
    const int nodes = race.NodesPerLap();
    row.holder.sprite = local ? art::ui::row_selected : art::ui::row;
    row.photo.sprite =
        local ? services_.playerPhoto()
              : (player - 1 < int(players.size()) ? Portrait(std::atoi(players[size_t(player - 1)].photo.c_str()))
                                                  : art::portraits::default_);
    // The local player's name is a localized word; an opponent's is data, shown as it is, or left
    // empty when its entry is missing.
    if (local) {
      services_.localizer.Localize("you", row.name);
    } else {
      row.name.SetPlainText(player - 1 < int(players.size()) ? players[size_t(player - 1)].name : "");
    }
    services_.localizer.Localize("lap_score", row.lap, nodes > 0 ? sorted[i].second / nodes + 1 : 1);
    row.name.SetColor(local ? palette::kGoldLip : palette::kInk);
  }
}

void UI_EpicRaceScreen::UpdateTimer() {
  // While the race rests this counts down to the next one, so the lock below also asks for a
  // running race.
  const int64_t left = services_.race.SecondsLeft();
  layout_.timer.SetPlainText(RaceTimeText(services_.timeTexts, left));
  layout_.timer.SetColor(TimerIsRed(left) ? palette::kGold : palette::kWhite);
  // Once locked, the button stays locked for the rest of the race.
  if (!boosterLocked_ && services_.race.InProgress() && BoosterLocked(left)) {
    boosterLocked_ = true;
    layout_.playLocked.SetActive(true);
  }
}

void UI_EpicRaceScreen::ShowTutorial(bool shown) {
  layout_.tutorialRoot.SetActive(shown);
  if (shown) {
    players_->PlayLocalPlayerTutorialAnimation();
  } else {
    players_->StopLocalPlayerTutorialAnimation();
    // Brings the local token back from the tutorial's path to its node. At a close this may be
    // left out, because the next Show draws all tokens anew.
    if (IsOpen()) players_->UpdateView();
  }
}

UI_EpicRaceScreen& BuildEpicRaceScreen(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state, UI_EpicRaceScreen::Services services) {
  auto layout = BuildEpicRaceScreenLayout(kit, canvas);
  auto& root = layout.root;
  return root.Add<UI_EpicRaceScreen>(ui, state, std::move(layout), std::move(services));
}

void EpicRaceEventHubComponent::Activated() {
  UIBehaviour_Component::Activated();
  subscriptions_ += parts_.race.onStateChanged.Subscribe([this] { ReloadView(); });
  subscriptions_ += parts_.variables.showIndicator.Subscribe([this] { ReloadView(); });
  // Without this event the texts still change language, at the next timed reload.
  if (parts_.languageChanged) {
    subscriptions_ += parts_.languageChanged->Subscribe([this](foundation::Language) { ReloadView(); });
  }
  // Shows at once what changed while the tile was inactive and not subscribed.
  ReloadView();
}

void EpicRaceEventHubComponent::Deactivated() {
  UIBehaviour_Component::Deactivated();
  subscriptions_.Clear();
}

void EpicRaceEventHubComponent::Update(float deltaSeconds) {
  since_ += deltaSeconds;
  // Reloading twice a second also picks up what none of the subscriptions reports, such as the
  // player's level or the tickets held.
  if (since_ < 0.5f) return;
  since_ = 0;
  ReloadView();
}

// Redraws the whole tile from the race as it stands, so it may be called at any time and any
// number of times. The label is chosen in turn: not open to play, then a price in tickets, then
// plain play. For a race the player has entered, the label and timer stay through the cooldown,
// and no lock is shown.
void EpicRaceEventHubComponent::ReloadView() {
  auto& race = parts_.race;
  // With the race switched off the tile keeps its views; the hub hides it.
  if (!race.IsActive()) return;
  const bool interactable = IsInteractable();
  const bool opened = race.Data().epicRaceScreenOpened;
  auto& tile = parts_.tile;
  tile.indicator.SetActive(parts_.variables.showIndicator.Value() && race.IsUnlocked());
  tile.lockedView.SetActive(!interactable && !opened);
  parts_.localizer.Localize("reach_lvl", tile.levelText, parts_.variables.unlockLevel.Value());
  // Asked for at each reload, since the price and the stock of tickets may have changed.
  const auto rules = parts_.rules();
  label_.GetNode().SetActive(interactable || opened);
  if (!interactable) {
    parts_.localizer.Localize("epic_race_soon", label_);
  } else if (rules.ShouldUseTickets()) {
    parts_.localizer.Localize("epic_race_entry_cost", label_, rules.Cost());
  } else {
    parts_.localizer.Localize("epic_race_play", label_);
  }
  // Only a player who has entered sees a timer: to the deadline during the race, to the next start
  // in the rest after it.
  const bool timed = (race.InProgress() || race.State() == EpicRaceState::Cooldown) && opened;
  tile.timerRoot.SetActive(timed);
  const int64_t left = race.SecondsLeft();
  tile.timerText.SetPlainText(RaceTimeText(parts_.timeTexts, left));
  // A resting race is not interactable, so its timer stays white however little time is left.
  tile.timerBackground.color = interactable && TimerIsRed(left) ? kTimerRed : engine::Color::White();
}

// Ended counts like a running race, so an unlocked tile keeps its play look until the last popup
// is claimed; Cooldown does not count.
bool EpicRaceEventHubComponent::IsInteractable() const {
  const auto& race = parts_.race;
  return race.IsUnlocked() && (race.InProgress() || race.State() == EpicRaceState::Ended);
}

EpicRaceEventHubComponent& AddEpicRaceHubTile(widgets::Kit& kit, EpicRaceHubTile parts) {
  auto& label = widgets::Literal(kit, parts.tile.content, "epic_race_label", "", Place::At(kBottom, {0, 66}, {236, 40}),
                                 {.type = widgets::Type::Heading, .lip = palette::kInk});
  auto& tile = parts.tile;
  // Copied first, because parts is moved into the component on the next line and the click handler
  // needs a press of its own.
  auto press = parts.press;
  auto& component = tile.root.Add<EpicRaceEventHubComponent>(std::move(parts), label);
  // Kept in the component, so the subscription ends with it. The press is passed on without asking
  // whether the tile is interactable.
  component.clicks = tile.button.clicked.Subscribe([press] { press(); });
  return component;
}

}  // namespace events
