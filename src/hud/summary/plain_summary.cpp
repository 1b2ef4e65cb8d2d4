/*
 * Builds one summary card in code and refills it for each record. The constructor makes the nodes
 * once and ties them to the popup state; SetMatchSummary then stores the record, writes the
 * labels, picks the button row and activates that state. A button leaves through Leave, which
 * closes the card before it calls the matching link. The record stays in `data_` after closing,
 * until the next one replaces it.
 */
#include "hud/summary/plain_summary.hpp"

#include <fmt/format.h>

#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/palette.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace hud {

namespace {
using widgets::Place;
using ESummary = match::SummaryData::ESummary;

constexpr glm::vec2 kCardSize{920, 1180};
constexpr float kSideX = 210;

// Changes the text key and its arguments on the label's localized part; a label without that part
// is left alone.
void SetKey(engine::Label& label, std::string key, std::optional<foundation::TextArgument> p1 = std::nullopt,
            std::optional<foundation::TextArgument> p2 = std::nullopt) {
  if (auto* localized = label.GetNode().Get<foundation::LocalizedLabel>()) localized->SetKey(std::move(key), p1, p2);
}

// Any type other than RoundEnd gets a match title.
std::string_view TitleKey(ESummary type, bool won) {
  if (type == ESummary::RoundEnd) return won ? "summary_round_won" : "summary_round_lost";
  return won ? "summary_match_won" : "summary_match_lost";
}
}  // namespace

PlainSummary::PlainSummary(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                           foundation::UIStatePopup& state, SummaryLinks links)
    : ui_(ui), state_(state), links_(std::move(links)) {
  // Build comes last because it uses the interface system and the state, and its button callbacks
  // read `links_` through `this`.
  Build(kit, canvas);
}

void PlainSummary::Build(widgets::Kit& kit, engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "summary", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  // The dimmed layer covers the whole screen and takes the presses that miss the card, so they do
  // not reach what lies beneath.
  widgets::Fill(kit.textures, content, "dim", widgets::palette::kDim).raycastTarget = true;
  auto& card = widgets::Add(content, "card_root", Place::Centre({0, 60}, kCardSize));
  widgets::Card(card, "card", Place::Fill());
  title_ = &widgets::Ribbon(kit, card, "summary_round_won", widgets::RibbonColor::Orange,
                            Place::At({0.5f, 1}, {0, 60}, {860, 150}));
  subtitle_ = &widgets::Text(kit, card, "subtitle", "summary_round_target", Place::At({0.5f, 1}, {0, -110}, {800, 60}),
                             {.type = widgets::Type::Heading, .color = widgets::palette::kInkSoft});
  // A side holds references to its labels, so it cannot exist before they do; the optional is
  // filled once here. With 340-wide labels centred 210 from the middle, the left column runs from
  // -380 to -40 and the right from 40 to 380, inside the card's half width of 460.
  player_.emplace(BuildSide(kit, card, -kSideX, "player"));
  opponent_.emplace(BuildSide(kit, card, kSideX, "opponent"));
  widgets::Text(kit, card, "vs", "versus", Place::At({0.5f, 1}, {0, -300}, {160, 80}),
                {.type = widgets::Type::Large, .color = widgets::palette::kGoldDeep});
  widgets::Text(kit, card, "round_caption", "summary_round", Place::At({0.5f, 1}, {0, -620}, {220, 60}),
                {.type = widgets::Type::Caption, .color = widgets::palette::kInkSoft});
  widgets::Text(kit, card, "total_caption", "summary_total", Place::At({0.5f, 1}, {0, -740}, {220, 60}),
                {.type = widgets::Type::Caption, .color = widgets::palette::kInkSoft});

  // Both button rows take the same place on the card, so SetMatchSummary must show no more than
  // one of them.
  roundButtons_ = &widgets::Add(card, "round_buttons", Place::At({0.5f, 0}, {0, 130}, {800, 150}));
  widgets::MakeButton(kit, *roundButtons_,
                      {.name = "continue",
                       .label = "next_round",
                       .color = widgets::ButtonColor::Green,
                       .place = Place::Centre({0, 0}, {520, 150}),
                       .onClick = [this] { Leave(links_.nextRound); }});
  matchButtons_ = &widgets::Add(card, "match_buttons", Place::At({0.5f, 0}, {0, 130}, {800, 150}));
  widgets::MakeButton(kit, *matchButtons_,
                      {.name = "continue",
                       .label = "home",
                       .color = widgets::ButtonColor::Blue,
                       .place = Place::Centre({-200, 0}, {380, 150}),
                       .onClick = [this] { Leave(links_.home); }});
  widgets::MakeButton(kit, *matchButtons_,
                      {.name = "rematch",
                       .label = "rematch",
                       .color = widgets::ButtonColor::Green,
                       .place = Place::Centre({200, 0}, {380, 150}),
                       .onClick = [this] { Leave(links_.rematch); }});
  // The transition finds its node by name, so "card_root" here must match the node added above.
  root.Add<foundation::UIBehaviour>(ui_, std::vector<const foundation::UIStateBase*>{&state_},
                                    foundation::PopupTransition(0.25f, "card_root"));
}

PlainSummary::Side PlainSummary::BuildSide(widgets::Kit& kit, engine::Node& card, float x, const std::string& name) {
  auto portrait = widgets::MakePortrait(card, name + "_portrait", art::portraits::default_,
                                        Place::At({0.5f, 1}, {x, -300}, {220, 220}));
  auto text = [&](std::string id, float y, widgets::Type type) -> engine::Label& {
    return widgets::Literal(kit, card, name + id, "", Place::At({0.5f, 1}, {x, y}, {340, 80}),
                            {.type = type, .color = widgets::palette::kInk});
  };
  // The points stand at the heights of the captions in Build, -620 for the round and -740 for the
  // total; move them together.
  return Side{portrait, text("_name", -470, widgets::Type::Heading), text("_round", -620, widgets::Type::Large),
              text("_total", -740, widgets::Type::Large)};
}

// The record comes by value, so the changes made here and below stay in this screen's own copy.
void PlainSummary::SetMatchSummary(bool isGameWon, match::SummaryData data, ESummary summaryType) {
  data.SummaryType = summaryType;
  data.RewardCollected = false;
  won_ = isGameWon;
  data_ = std::move(data);
  SetKey(*title_, std::string(TitleKey(summaryType, isGameWon)));
  SetKey(*subtitle_, "summary_round_target", data_->RoundNb, data_->TargetScore);
  // The sides get opposite results, so one of them has the winner's look: a lost game gives the
  // gold ring to the opponent.
  Fill(*player_, data_->PlayerData, isGameWon);
  Fill(*opponent_, data_->OpponentData, !isGameWon);
  roundButtons_->SetActive(summaryType == ESummary::RoundEnd);
  matchButtons_->SetActive(summaryType == ESummary::MatchEnd);
  // The card is filled before it is activated, so it does not open with the previous record's
  // texts.
  state_.Activate();
  // The flag is cleared in the kept record before the link runs, and a record that arrives with it
  // already cleared is not reported.
  if (data_->FirstActivation) {
    data_->FirstActivation = false;
    if (links_.firstShown) links_.firstShown(isGameWon);
  }
}

void PlainSummary::Fill(Side& side, const match::SummaryPlayerData& data, bool won) {
  // Without an avatar the portrait keeps the picture it already has.
  if (data.Avatar) side.portrait.picture.sprite = *data.Avatar;
  side.portrait.ring.sprite = won ? art::ui::portrait_ring_gold : art::ui::portrait_ring;
  side.name.SetPlainText(data.Name);
  // Round points carry a plus sign and the total does not: 35 and 120 show as "+35" and "120".
  side.roundPoints.SetPlainText(fmt::format("+{}", data.RoundPoints));
  side.roundPoints.SetColor(won ? widgets::palette::kWinText : widgets::palette::kInk);
  side.totalPoints.SetPlainText(fmt::format("{}", data.TotalPoints));
}

void PlainSummary::Leave(const std::function<void()>& next) {
  // Read before anything is called, since closing or a link may lead to a new record. With no
  // record yet it is false.
  bool matchOver = data_ && data_->SummaryType == ESummary::MatchEnd;
  ui_.OnBack();
  // The match is closed before the next step starts, so home or a rematch begins after
  // `matchClosed` has run.
  if (matchOver && links_.matchClosed) links_.matchClosed();
  if (next) next();
}

}  // namespace hud
