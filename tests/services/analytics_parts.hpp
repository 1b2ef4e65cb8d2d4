// What an analytics handler reads, made of test variables: the player's stocks, the language, the
// progress counter and a clock that moves only when told. A test hands in the totals and the match.
#pragma once

#include <memory>

#include "platform/wall_clock.hpp"
#include "services/analytics_handler.hpp"

namespace services::testing {

// An instance must stay alive and in one place for as long as sources made from it are in use,
// because the room callback holds its address.
struct AnalyticsParts {
  using Identity = foundation::StoredVariable::Identity;

  // Each stock is registered under the same name that its settings carry as key, so the two
  // strings on a line have to change together. The language starts as English and the progress
  // counter at 0.
  explicit AnalyticsParts(foundation::VariableRegistry& registry)
      : coins(registry, Key("coins"), {.key = "coins"}, nullptr),
        redraw(registry, Key("redraw_dominoes"), {.key = "redraw_dominoes"}, nullptr),
        remove(registry, Key("remove_domino"), {.key = "remove_domino"}, nullptr),
        show(registry, Key("show_dominoes"), {.key = "show_dominoes"}, nullptr),
        change(registry, Key("change_domino"), {.key = "change_domino"}, nullptr),
        hints(registry, Key("hints"), {.key = "hints"}, nullptr),
        luckyDraw(registry, Key("lucky_draw"), {.key = "lucky_draw"}, nullptr),
        language(registry, Key("language"), foundation::Language::English),
        progression(registry, Key("progression"), 0) {}

  static Identity Key(const char* key) { return {key, key}; }

  // The room is read through a callback when it is asked for, so a test may change it after
  // building the sources. Both themes are fixed names. The stocks are matched by position and
  // share one type, so swapping two of them would still compile and would report one stock as
  // another.
  AnalyticsSources Sources(const PlayerTotals& totals, const MatchAnalyticsValues& match) {
    return {.profile = totals,
            .stocks = {coins, redraw, remove, show, change, hints, luckyDraw},
            .match = match,
            .tileTheme = [] { return std::string("domino_01"); },
            .tableTheme = [] { return std::string("background_01"); },
            .currentLanguage = language,
            .playingRoom = [this] { return room; },
            .currentProgression = progression,
            .progressionEvents = {1, 5},
            .levelEvents = {2, 5},
            .clock = clock};
  }

  foundation::Resource coins;
  foundation::Resource redraw;
  foundation::Resource remove;
  foundation::Resource show;
  foundation::Resource change;
  foundation::Resource hints;
  foundation::Resource luckyDraw;
  foundation::LanguageVariable language;
  foundation::IntVariable progression;
  LeagueRoom room;
  // A fixed start makes the time read from it the same in every run.
  platform::SimulatedWallClock clock{1'800'000'000};
};

}  // namespace services::testing
