/*
 * Builds the node tree of the screen that sets the player against an opponent, and drives the
 * sparks between the two. BuildMatchMakingLayout adds backdrop, cards, bolts, badge, sparks and
 * plates in that order, using the helpers above it, and returns the parts a caller changes later.
 * It decides nothing about what shows: alternatives such as the online and offline groups are both
 * built, at the same spot, and the caller picks between them. Only the search ring moves by
 * itself; the sparks wait for LightningSparks::Play and then burst from Update until Stop.
 */
#include "match/matchmaking/matchmaking_layout.hpp"

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/portrait.hpp"
#include "widgets/type.hpp"

namespace match {
namespace {

using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kTop{0.5f, 1};
constexpr float kPortrait = 270;
constexpr float kBurstEvery = 0.28f;
constexpr float kSearchTurnSeconds = 1.1f;

// One burst of 14 sparks. A spark can live 0.9 s while bursts come 0.28 s apart, so four bursts,
// or 56 sparks, can overlap; raising the lifetime or the rate raises that number.
engine::ParticleSettings SparkSettings() {
  engine::ParticleSettings settings;
  settings.sprite = art::board::spark;
  settings.burst = 14;
  settings.lifetime = {0.45f, 0.9f};
  settings.speed = {260, 620};
  settings.gravity = -200;
  settings.size = {46, 6};
  settings.startColor = engine::Color::Hex(0xfff6b0);
  settings.endColor = engine::Color::Hex(0xffa020, 0);
  settings.blend = engine::Blend::Additive;
  return settings;
}

// The band picture hangs on `panel` and the portrait and name on `group`, so the contents can be
// moved or hidden without the band.
struct Card {
  engine::Node& panel;
  engine::Node& group;
};

// `y` is measured from the centre of the content. With a height of 460, the player's card at 330
// spans 100 to 560 and the opponent's at -360 spans -590 to -130; the middle of the gap, -15, is
// where the bolts, badge and sparks are placed.
Card Band(engine::Node& content, const char* name, const engine::SpriteFrame& band, float y) {
  auto& panel = widgets::Add(content, name, Place::Centre({0, y}, {1080, 460}));
  widgets::Picture(panel, "band", band, Place::Fill());
  auto& group = widgets::Add(panel, "group", Place::Fill());
  return {panel, group};
}

// A literal rather than a translation key, since a name is shown as it is. `x` leaves room for the
// portrait: the player's reaches from -385 to -115, and a 480 wide name centred at 150 starts at
// -90.
engine::Label& Name(widgets::Kit& kit, engine::Node& group, const char* name, float x, engine::Color lip) {
  return widgets::Literal(kit, group, name, "", Place::Centre({x, 0}, {480, 90}),
                          {.type = widgets::Type::Large, .lip = lip});
}

// Two bolts that cross behind the badge, and the pill that says how the match is played.
engine::Node& Clash(widgets::Kit& kit, engine::Node& content, const char* name, std::string_view key) {
  auto& group = widgets::Add(content, name, Place::Centre({0, -15}, {700, 700}));
  auto& left = widgets::Picture(group, "bolt_left", art::match::lightning, Place::Centre({-250, 10}, {150, 325}));
  left.GetNode().SetLocalEuler({0, 0, 62});
  auto& right = widgets::Picture(group, "bolt_right", art::match::lightning, Place::Centre({250, 10}, {150, 325}));
  right.GetNode().SetLocalEuler({0, 0, -62});
  // Flipping x together with the negated angle makes this bolt an exact mirror image of the left
  // one; the angle alone would leave the artwork unmirrored.
  right.GetNode().SetLocalScale({-1, 1, 1});
  auto& pill = widgets::Picture(group, "pill", art::ui::pill, Place::Centre({0, -190}, {260, 76}));
  pill.color = palette::kNavyDeep;
  widgets::Text(kit, pill.GetNode(), "text", key, Place::Fill({20, 6, 20, 6}),
                {.type = widgets::Type::Caption, .color = palette::kGold});
  return group;
}

// Fills all its out parameters, both icon slots included, which the caller relies on when it
// dereferences them. Text and icons start with the draw mode's and are there to be replaced.
engine::Node& Header(widgets::Kit& kit, engine::Node& content, engine::Image*& background, engine::Label*& text,
                     std::array<engine::Image*, 2>& icons) {
  auto& header = widgets::Add(content, "header", Place::At(kTop, {0, 400}, art::match::mode_plate_blue.size));
  header.SetPivot({0.5f, 0.5f});
  background = &widgets::Picture(header, "background", art::match::mode_plate_blue, Place::Fill());
  text = &widgets::Text(kit, header, "mode", "mode_draw", Place::Centre({0, 22}, {380, 100}),
                        {.type = widgets::Type::Title, .lip = palette::kBlue.lip});
  for (int i = 0; i < 2; ++i) {
    float x = i == 0 ? -330 : 330;
    icons[static_cast<size_t>(i)] = &widgets::Picture(header, i == 0 ? "icon_left" : "icon_right", art::home::mode_draw,
                                                      Place::Centre({x, 30}, art::home::mode_draw.size));
  }
  return header;
}

engine::Node& MatchText(widgets::Kit& kit, engine::Node& content) {
  // Same anchor and offset as the header: 400 beyond the top edge, so both plates start out of the
  // content's area and have to be brought in.
  auto& node = widgets::Add(content, "match_text", Place::At(kTop, {0, 400}, art::match::mode_plate_green.size));
  node.SetPivot({0.5f, 0.5f});
  widgets::Picture(node, "background", art::match::mode_plate_green, Place::Fill());
  widgets::Text(kit, node, "text", "match_found", Place::Centre({0, 22}, {540, 100}),
                {.type = widgets::Type::Title, .lip = palette::kGreen.lip});
  return node;
}

engine::Node& Waiting(engine::Node& parent) {
  auto& ring = widgets::Add(parent, "waiting", Place::Centre({0, 0}, {kPortrait + 50, kPortrait + 50}));
  widgets::Picture(ring, "ring", art::match::search_ring, Place::Fill());
  engine::Node* node = &ring;
  // A full turn at linear speed ends in the pose it began with, so the endless loop shows no jump.
  // The callback keeps a bare pointer, so the tween must not outlive the ring.
  engine::tween::Float(ring, 0, -360, kSearchTurnSeconds, [node](float angle) { node->SetLocalEuler({0, 0, angle}); })
      .SetEase(engine::Ease::Linear)
      .Loops(-1);
  return ring;
}

}  // namespace

void LightningSparks::Awake() { particles_ = &GetNode().Add<engine::ParticleSystem>(SparkSettings()); }

// A zero wait makes the next Update burst at once instead of after a full interval.
void LightningSparks::Play() {
  playing_ = true;
  untilBurst_ = 0;
}

void LightningSparks::Stop() {
  playing_ = false;
  if (particles_) particles_->Stop();
}

// The wait is reset, not carried over, so a long frame gives one burst and no catching up. With
// 0.1 s frames, 0.28 falls to 0.18, 0.08, then -0.02, and bursts come 0.3 s apart.
void LightningSparks::Update(float deltaSeconds) {
  if (!playing_ || !particles_) return;
  untilBurst_ -= deltaSeconds;
  if (untilBurst_ > 0) return;
  particles_->Play(random_);
  untilBurst_ = kBurstEvery;
}

MatchMakingLayout BuildMatchMakingLayout(widgets::Kit& kit, engine::Node& parent, engine::Random& random) {
  auto& root = widgets::Add(parent, "matchmaking", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  auto& backdrop = widgets::Picture(content, "backdrop", art::match::backdrop, Place::Centre({0, 0}, {1080, 2520}));
  backdrop.raycastTarget = true;  // nothing under the screen is touched while it shows

  auto player = Band(content, "left_panel", art::match::card_player, 330);
  auto playerPortrait =
      widgets::MakePortrait(player.group, "avatar", art::portraits::default_,
                            Place::Centre({-250, 0}, {kPortrait, kPortrait}), widgets::RingColor::Gold);
  auto& playerName = Name(kit, player.group, "name", 150, palette::kBlue.lip);

  auto opponent = Band(content, "right_panel", art::match::card_opponent, -360);
  auto& avatarRoot = widgets::Add(opponent.group, "opponent_avatar", Place::Centre({250, 0}, {kPortrait, kPortrait}));
  auto opponentPortrait =
      widgets::MakePortrait(avatarRoot, "avatar", art::match::mystery, Place::Fill(), widgets::RingColor::White);
  auto& waiting = Waiting(avatarRoot);
  // Shares its place with `opponent_avatar`, which holds the mystery picture and the search ring;
  // this one is for the opponent once found.
  auto& botRoot = widgets::Add(opponent.group, "bot_avatar", Place::Centre({250, 0}, {kPortrait, kPortrait}));
  // An inner node, returned as `botAvatar`, so the portrait can be turned while `bot_avatar` keeps
  // its own transform.
  auto& botTurn = widgets::Add(botRoot, "turn", Place::Fill());
  auto botPortrait =
      widgets::MakePortrait(botTurn, "avatar", art::portraits::default_, Place::Fill(), widgets::RingColor::Gold);
  auto& level = widgets::Add(opponent.group, "level", Place::Centre({355, -105}, art::match::level_badge.size));
  widgets::Picture(level, "badge", art::match::level_badge, Place::Fill());
  auto& levelText = widgets::Literal(kit, level, "text", "1", Place::Centre({0, 2}, {120, 90}),
                                     {.type = widgets::Type::Logo, .lip = palette::kBlue.lip});
  auto& opponentName = Name(kit, opponent.group, "name", -150, palette::kRed.lip);

  auto& vsGroup = Clash(kit, content, "vs_group", "online");
  auto& offlineGroup = Clash(kit, content, "offline_group", "offline");
  // Kept outside both clash groups, so one badge serves online and offline alike.
  auto& vsCenter = widgets::Add(content, "vs_center", Place::Centre({0, -15}, art::match::vs_badge.size));
  widgets::Picture(vsCenter, "badge", art::match::vs_badge, Place::Fill());
  widgets::Literal(kit, vsCenter, "text", "VS", Place::Centre({0, 8}, {200, 140}),
                   {.type = widgets::Type::Logo, .lip = palette::kRed.lip});
  auto& sparks = widgets::Add(content, "lightning", Place::Centre({0, -15}, {10, 10})).Add<LightningSparks>(random);

  engine::Image* headerBackground = nullptr;
  engine::Label* modeText = nullptr;
  std::array<engine::Image*, 2> icons{};
  auto& header = Header(kit, content, headerBackground, modeText, icons);
  auto& matchText = MatchText(kit, content);
  return MatchMakingLayout{
      .root = root,
      .content = content,
      .leftPanel = player.panel,
      .rightPanel = opponent.panel,
      .header = header,
      .headerBackground = *headerBackground,
      .modeText = *modeText,
      .icons = icons,
      .matchText = matchText,
      .playerGroup = player.group,
      .opponentGroup = opponent.group,
      .vsGroup = vsGroup,
      .offlineGroup = offlineGroup,
      .vsCenter = vsCenter,
      .opponentLevel = level,
      .opponentLevelText = levelText,
      .waitingIndicator = waiting,
      .playerAvatar = playerPortrait.picture,
      .playerName = playerName,
      .opponentAvatar = opponentPortrait.picture,
      .opponentName = opponentName,
      .opponentAvatarRoot = avatarRoot,
      .botAvatarRoot = botRoot,
      .botAvatar = botTurn,
      .botAvatarPicture = botPortrait.picture,
      .lightningParticles = sparks,
  };
}

}  // namespace match
