/*
 * Assembles the profile popup from the top down: header with photo, name and level, then the
 * statistics, the last games and the buttons. The helpers create the nodes and attach small
 * behaviours that keep the photo, the experience, the win share and the result slots up to date.
 * The labels that the screen itself writes are gathered in Views and given to UI_ProfileScreen,
 * which is added once they all exist. The services are moved into that screen, so everything else
 * that reads them is built before it.
 */
#include "profile/ui/profile_popup.hpp"

#include <array>

#include "art/sprites.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/photo/photos_button.hpp"
#include "profile/ui/game_stats_indicator.hpp"
#include "profile/ui/profile_exp.hpp"
#include "profile/ui/user_profile_picture.hpp"
#include "widgets/counting/filled_progress_bar.hpp"
#include "widgets/panels.hpp"
#include "widgets/portrait.hpp"
#include "widgets/shared/small_widgets.hpp"
#include "widgets/type.hpp"

namespace profile {
namespace {

using widgets::Place;
using widgets::palette::kInk;
using widgets::palette::kInkSoft;

constexpr glm::vec2 kSize{980, 1580};
constexpr float kOpenSeconds = 0.25f;
constexpr float kHeaderHeight = 300;
constexpr float kStatHeight = 84;
constexpr float kModeRowHeight = 84;
constexpr float kSlot = 58;
// The step is the slot's 58 plus a gap of 4, so a wider slot needs a wider step.
constexpr float kSlotStep = 62;
constexpr size_t kNameLimit = 20;

constexpr widgets::TextSpec Ink(widgets::Type type, engine::HorizontalAlign align) {
  return {.type = type, .color = kInk, .align = align};
}

// Builds the parts of the field as separate nodes and then hands them to the InputField on the
// row, which works on the text, the placeholder and the caret it is given.
engine::ui::InputField& NameField(widgets::Kit& kit, engine::Node& header, engine::Input& input) {
  auto& row = widgets::Picture(header, "name", art::ui::row, Place::At({1, 1}, {0, -10}, {530, 124}));
  auto& node = row.GetNode();
  // The text and the placeholder share this inset, so typed letters start exactly where the hint
  // stood.
  const Place inside = Place::Fill({30, 0, 30, 0});
  auto& text =
      widgets::Literal(kit, node, "text", "", inside, Ink(widgets::Type::Heading, engine::HorizontalAlign::Left));
  auto& placeholder =
      widgets::Text(kit, node, "placeholder", "your_name", inside,
                    {.type = widgets::Type::Heading, .color = kInkSoft, .align = engine::HorizontalAlign::Left});
  auto& caret = widgets::Add(node, "caret", Place::At({0, 0.5f}, {0, 0}, {5, 56}));
  caret.Add<engine::Image>(kit.textures.White(), kInk);
  auto& field = node.Add<engine::ui::InputField>(input);
  field.characterLimit = kNameLimit;
  field.SetTextLabel(text);
  field.SetPlaceholder(placeholder);
  field.SetCaret(caret);
  return field;
}

// Both labels start empty: the UI_ProfileExp added at the end writes them and fills the bar when
// the screen opens. It holds references to all three, and they sit under the same header as it
// does.
void Level(widgets::Kit& kit, engine::Node& header, ExpHandler& exp) {
  auto& star = widgets::Picture(header, "level", art::match::level_badge, Place::At({1, 0}, {-420, 10}, {124, 124}));
  auto& level = widgets::Literal(kit, star.GetNode(), "value", "", Place::Fill({30, 34, 30, 30}),
                                 {.type = widgets::Type::Caption, .lip = widgets::palette::kBlue.lip});
  auto& bar = widgets::MakeProgressBar(header, "exp_bar", Place::At({1, 0}, {-10, 50}, {400, 40}),
                                       widgets::ButtonColor::Blue, 0);
  auto& text = widgets::Literal(kit, header, "exp", "", Place::At({1, 0}, {-10, 92}, {400, 44}),
                                Ink(widgets::Type::Small, engine::HorizontalAlign::Center));
  header.Add<UI_ProfileExp>(exp, bar, &text, &level);
}

engine::Node& Header(widgets::Kit& kit, engine::Node& body, const ProfilePopupParts& parts,
                     const UI_ProfileScreen::Services& services) {
  auto& header = widgets::Add(body, "header", Place::Centre({0, 0}, {body.Size().x, kHeaderHeight}));
  auto portrait = widgets::MakePortrait(header, "photo", parts.photo.Sprite(),
                                        Place::At({0, 0.5f}, {10, 0}, {280, 280}), widgets::RingColor::Gold);
  // The sprite passed above is the one at building time; this behaviour is given the photo and the
  // picture, so it can deal with later ones.
  portrait.node.Add<UI_UserProfilePicture>(parts.photo, portrait.picture);
  auto change = widgets::MakeRoundButton(kit, header,
                                         {.name = "change_photo",
                                          .color = widgets::ButtonColor::Blue,
                                          .place = Place::At({0, 0.5f}, {200, -100}, {120, 120}),
                                          .icon = art::profile::camera});
  change.node.Add<UI_PhotosButton>(
      UI_PhotosButton::Services{parts.photo, parts.picker, services.popupOpenEvent, services.back, parts.analytics});
  Level(kit, header, services.profile.Exp());
  return header;
}

// The key serves twice, as the row's node name and as the key of its label's text. The number's
// label comes back through value, and the row itself is returned so that a caller can add more to
// it.
engine::Node& StatRow(widgets::Kit& kit, engine::Node& stats, const char* key, engine::Label*& value) {
  auto& row = widgets::Picture(stats, key, art::ui::row, Place::Centre({0, 0}, {stats.Size().x, kStatHeight}));
  auto& node = row.GetNode();
  widgets::Text(kit, node, "label", key, Place::At({0, 0.5f}, {30, 0}, {440, 60}),
                Ink(widgets::Type::Body, engine::HorizontalAlign::Left));
  value = &widgets::Literal(kit, node, "value", "", Place::At({1, 0.5f}, {-30, 0}, {150, 60}),
                            Ink(widgets::Type::Heading, engine::HorizontalAlign::Right));
  return node;
}

UI_ProfileScreen::Views Stats(widgets::Kit& kit, engine::Node& body, ProfileVariables& stored,
                              engine::ui::InputField& name) {
  // Room for five rows of 84 and four gaps of 10, 460 in all. A sixth row or another spacing below
  // must change this sum as well.
  auto& stats = widgets::Add(body, "stats", Place::Centre({0, 0}, {body.Size().x, 5 * kStatHeight + 4 * 10}));
  auto& column = stats.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Vertical);
  column.spacing = 10;
  column.childAlignment = engine::ui::align::kUpperCenter;
  // Each StatRow call fills one entry, and all five must be filled before the return dereferences
  // them. Their order is that of Views: games played, games won, rounds played, rounds won, coins.
  std::array<engine::Label*, 5> values{};
  StatRow(kit, stats, "games_played", values[0]);
  auto& won = StatRow(kit, stats, "games_won", values[1]);
  auto& share = widgets::Literal(
      kit, won, "share", "", Place::At({1, 0.5f}, {-190, 0}, {150, 50}),
      {.type = widgets::Type::Caption, .color = widgets::palette::kWinText, .align = engine::HorizontalAlign::Right});
  // Takes the stored variables themselves, unlike the five values, which the screen writes as text
  // on opening.
  share.GetNode().Add<widgets::UI_IntPercentage>(stored.gamesWon, stored.gamesPlayed);
  StatRow(kit, stats, "rounds_played", values[2]);
  StatRow(kit, stats, "rounds_won", values[3]);
  // The coin stands 190 from the right edge, which is the value's margin of 30, its width of 150
  // and 10 between them.
  auto& coins = StatRow(kit, stats, "coins", values[4]);
  widgets::Picture(coins, "coin", art::ui::coin, Place::At({1, 0.5f}, {-190, 0}, {60, 60}));
  return {name, *values[0], *values[1], *values[2], *values[3], *values[4]};
}

// Index counts from 0 and goes to the indicator as it is; only the node's name counts from 1, so
// index 0 is "slot_1".
void Slot(widgets::Kit& kit, engine::Node& row, int index, float x, foundation::IntArrayVariable& results) {
  auto& slot = widgets::Picture(row, "slot_" + std::to_string(index + 1), art::profile::result_empty,
                                Place::At({0, 0.5f}, {x, 0}, {kSlot, kSlot}));
  auto& node = slot.GetNode();
  auto& number = widgets::Literal(kit, node, "number", "", Place::Fill({4, 6, 4, 4}),
                                  {.type = widgets::Type::Small, .color = kInkSoft});
  // Both marks are made, each covering the whole slot and the number under it. The indicator
  // receives all three views and the results, and chooses among them.
  auto& won = widgets::Picture(node, "won", art::profile::result_won, Place::Fill());
  auto& lost = widgets::Picture(node, "lost", art::profile::result_lost, Place::Fill());
  node.Add<UI_ProfileGameStatsIndicator>(
      index, UI_ProfileGameStatsIndicator::Views{number, won.GetNode(), lost.GetNode()}, results);
}

void LastGames(widgets::Kit& kit, engine::Node& body, ProfileVariables& stored) {
  // The title takes 60 and each of the three modes 84, which makes 312. The rows below start at
  // 60, 144 and 228 from the top, so the last one ends at the lower edge.
  auto& games = widgets::Add(body, "last_games", Place::Centre({0, 0}, {body.Size().x, 60 + 3 * kModeRowHeight}));
  widgets::Text(kit, games, "title", "last_games", Place::At({0.5f, 1}, {0, 0}, {games.Size().x, 56}),
                Ink(widgets::Type::Heading, engine::HorizontalAlign::Center));
  // Pointers to the stored arrays, not copies: the slots stay tied to the variables, which must
  // outlive the popup.
  const std::array<std::pair<const char*, foundation::IntArrayVariable*>, 3> modes{
      {{"mode_all_fives", &stored.allFivesLastGames},
       {"mode_draw", &stored.drawLastGames},
       {"mode_block", &stored.blockLastGames}}};
  for (size_t m = 0; m < modes.size(); ++m) {
    auto& row = widgets::Add(
        games, modes[m].first,
        Place::At({0.5f, 1}, {0, -60 - kModeRowHeight * static_cast<float>(m)}, {games.Size().x, kModeRowHeight}));
    widgets::Text(kit, row, "mode", modes[m].first, Place::At({0, 0.5f}, {0, 0}, {220, 60}),
                  Ink(widgets::Type::Caption, engine::HorizontalAlign::Left));
    // The slots start at 236, just past the 220 given to the mode's name, and the tenth stands at
    // 236 + 9 * 62 = 794.
    for (int i = 0; i < 10; ++i) {
      Slot(kit, row, i, 236 + kSlotStep * static_cast<float>(i), *modes[m].second);
    }
  }
}

}  // namespace

UI_ProfileScreen& BuildProfilePopup(widgets::Kit& kit, engine::Node& canvas, const ProfilePopupParts& parts,
                                    UI_ProfileScreen::Services services) {
  auto& root = widgets::Add(canvas, "profile", Place::Fill());
  // A copy of its own for the frame's close button, because services is moved away further down.
  auto back = services.back;
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "profile", .size = kSize, .onClose = back});
  auto& body = popup.Body();
  // The header is built first, as the argument, and the name field is then added to it.
  auto& name = NameField(kit, Header(kit, body, parts, services), parts.input);
  auto views = Stats(kit, body, services.stored, name);
  LastGames(kit, body, services.stored);
  // From here on services is moved from. The buttons below capture this pointer, so the screen has
  // to exist before them; it lives on the popup's root, as they live under it.
  auto* screen = &root.Add<UI_ProfileScreen>(std::move(services), views);
  auto reset = widgets::Button("reset_statistics", widgets::ButtonColor::Red, [screen] { screen->AskToResetStats(); });
  reset.label = "reset";
  auto close = widgets::Button("continue", widgets::ButtonColor::Green, [screen] { screen->Close(); });
  close.label = "close";
  popup.Row({reset, close});
  // UI_ProfileScreen is only a component; this behaviour on the same root ties the popup to its
  // state and gives it the opening transition.
  root.Add<foundation::UIBehaviour>(parts.ui, std::vector<const foundation::UIStateBase*>{&parts.state},
                                    foundation::PopupTransition(kOpenSeconds, "card_root"));
  return *screen;
}

}  // namespace profile
