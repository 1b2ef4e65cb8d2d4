// The summary screens over a profile on a hand-stepped engine: the three states over a game state,
// the top bar, the review popups' states, and recorders for the interstitials and the leagues.
#pragma once

#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "hud/summary/summary_ui.hpp"
#include "opponents/dynamic_difficulty.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "profile/ui/reward_items.hpp"

namespace hud::testing {

// Stands in for the leagues feature, reported as active at all times. A test writes rank, league
// and room straight into the fields, and the summary reads the new values the next time it asks,
// with no notification in between.
class FakeLeagues : public SummaryLeagues {
 public:
  bool IsActiveAndUnlocked() const override { return true; }
  int GetRank() const override { return rank; }
  int CurrentLeagueIndex() const override { return league; }
  void ResetLeagueAnalytics() override {}
  std::optional<RoomRewards> CurrentRoomRewards() const override { return room; }

  int rank = 0;
  int league = 0;
  std::optional<RoomRewards> room;
};

// Holds what the summary screen works with as plain members that tests may change. The constructor
// prepares the canvas and top panel; the screen comes only with Build, so a test can first choose
// its features, and Show then brings up a result.
class SummaryTest : public profile::testing::ProfileTest {
 protected:
  using ESummary = match::SummaryData::ESummary;

  // The states get their UI system before the first activation. Ending in the game state means
  // that no summary is showing yet, so the first Show is a real entry into a summary state.
  SummaryTest() {
    for (auto* state : std::initializer_list<foundation::UIStateBase*>{&roundEnd, &won, &lost, &game, &review,
                                                                       &feedback, &tournaments})
      state->SetSystem(&ui);
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    top = &profile::BuildResourcesTopPanel(
        kit, *canvas, inventory,
        {&art::ui::coin, &art::ui::coin, &art::ui::coin, &art::ui::coin, &art::ui::coin, &art::ui::coin, &art::ui::coin,
         &art::ui::coin, &art::ui::coin});
    game.Activate();
  }

  // Call before Show or Item, which need the screen. The match flags and stored variables are
  // shared with the screen, not snapshotted, so setting isTournament or isLeague after Build still
  // takes effect.
  void Build(SummaryFeatures features = {}) {
    auto screen = BuildSummaryLayout(kit, *canvas, exp);
    // The root is bound before the layout is moved into the summary, because the UIBehaviour below
    // is still added to it.
    auto& root = screen.root;
    summary = &root.Add<DominoesSummaryUI>(
        kit, std::move(screen),
        DominoesSummaryUI::Services{
            .controller = controller,
            .profile = profile,
            .topPanel = *top,
            .audio = audio,
            .ui = ui,
            .random = engine.GetRandom(),
            .zentrove = zentrove,
            .dynamicDifficulty = difficulty,
            .firstRoundEnd = firstRoundEnd,
            .sendFtueEvent = [this](const std::string& step) { ftueSteps.push_back(step); },
            .analytics = shortcuts,
            .bus = bus,
            .connection = reachability,
            .latestRank = latestRank,
            .latestRankDifference = latestRankDifference,
            .match = {isTournament, isLeague,
                      [this](const std::string& placement) { interstitials.push_back(placement); },
                      [this] { return returnsToEvent; }},
            .ftuePart2 = {ftueEnabled, ftueCompleted, ftueUnlock, &home},
            .reviewState = &review,
            .reviewFeedbackState = &feedback,
            .mainState = &home,
            .features = std::move(features),
            .actions = {.nextRound = [this] { ++nextRounds; },
                        .nextMatch = [this] { ++nextMatches; },
                        .towardsHome = [this](bool w) { homeWins.push_back(w); }}});
    // One screen serves all three summary states. The instant transition keeps show and hide times
    // out of the waits that tests count.
    root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&roundEnd, &won, &lost},
                                      foundation::InstantTransition());
    Step(1);
  }

  // The layout runs after each engine frame, so positions read after a step reflect what that
  // frame changed.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.Frame(kFrame);
      layout.Run(Root());
    }
  }
  // Adding 0.5 rounds to the nearest frame instead of cutting off. With frames of 1/60 s, 0.2 s
  // stays 12 frames even if the division lands just under 12.
  void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  // Totals build on fixed earlier scores: Record(10, 0) gives 50 against 20, with a target of 100.
  // The default pips of 0 and 5 differ, so a record is a draw only when a test asks for equal
  // counts.
  static match::SummaryData Record(int playerRound, int botRound, int playerPips = 0, int botPips = 5) {
    match::SummaryData data{.RoundNb = 2, .Mode = rules::EMode::Draw, .TargetScore = 100};
    data.PlayerData = {.Id = 1,
                       .Name = "Ana",
                       .RoundPoints = playerRound,
                       .TotalPoints = 40 + playerRound,
                       .SummaryPoints = playerPips};
    data.OpponentData = {.Id = 2,
                         .IsBotPlayer = true,
                         .Name = "Bot",
                         .RoundPoints = botRound,
                         .TotalPoints = 20 + botRound,
                         .SummaryPoints = botPips};
    return data;
  }

  // The single frame lets the screen react to the new summary; steps that are spread over time
  // still need Seconds.
  void Show(bool isWon, ESummary type, match::SummaryData data = Record(10, 0)) {
    controller.SetMatchSummary(isWon, std::move(data), type);
    Step(1);
  }

  // Dereferences the lookup unchecked, so the named item must be on the panel.
  engine::Node& Item(std::string_view name) { return *profile::FindRewardItem(summary->Layout().rewardsParent, name); }
  std::string AmountOf(std::string_view name) { return Item(name).Child(1).Get<engine::Label>()->VisibleText(); }

  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes())};
  engine::ui::LayoutSystem layout;
  engine::Node* canvas = nullptr;
  profile::UI_ResourcesTopPanel* top = nullptr;
  foundation::UIState roundEnd{"round_summary"}, won{"match_won"}, lost{"match_lost"}, game{"game"},
      tournaments{"tournaments"};
  foundation::UIStatePopup review{"review"}, feedback{"review_feedback"};
  // Members are built in declaration order, so the three states have to stay above the controller
  // that takes them. The same holds for the difficulty variables and their helper below.
  DominoesSummaryController controller{{roundEnd, won, lost}};
  foundation::RecordVariable<foundation::DynamicDifficultySettings> difficultySettings{registry, Key("dd"), {}};
  foundation::BoolVariable difficultyEnabled{registry, Key("dd_enabled"), true};
  opponents::DynamicDifficultyVariables difficultyCounters{registry};
  opponents::DynamicDifficultyHelper difficulty{difficultySettings, stored.roundsStarted, difficultyCounters,
                                                difficultyEnabled};
  foundation::BoolVariable firstRoundEnd{registry, Key("first_round_end"), false};
  foundation::IntVariable latestRank{registry, Key("latest_rank"), 0};
  foundation::IntVariable latestRankDifference{registry, Key("latest_rank_difference"), 0};
  // Off by default, so the second first-time flow leaves the screen alone unless a test turns it
  // on.
  foundation::BoolVariable ftueEnabled{registry, Key("ftue_enabled"), false};
  foundation::BoolVariable ftueCompleted{registry, Key("ftue_completed"), false};
  foundation::IntVariable ftueUnlock{registry, Key("ftue_unlock"), 0};
  bool isTournament = false;
  bool isLeague = false;
  // The match was started by an event, whose screen its end returns to.
  bool returnsToEvent = false;
  std::vector<std::string> interstitials;
  std::vector<std::string> ftueSteps;
  std::vector<bool> homeWins;
  int nextRounds = 0;
  int nextMatches = 0;
  // Null until Build, and owned by the node tree. A second Build overwrites the pointer without
  // removing the earlier screen, so a test that builds twice destroys the old node itself.
  DominoesSummaryUI* summary = nullptr;
};

}  // namespace hud::testing
