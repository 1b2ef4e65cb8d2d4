/*
 * Drives the typed remote variables through whole fetches: a test delivers a JSON document over
 * the hand-answered HTTP client and then reads what the variables hold. The fixture builds one
 * RemoteConfig on a small defaults file and binds its variables to that and to a shared registry,
 * so a single document can touch several of them. Values are assigned during the delivery, while
 * change callbacks wait in the dispatcher until it is run. Further tests bring in saved copies, a
 * second fetch event, the records' data file, and a complete start with storage, where loading
 * first and syncing afterwards decides which value stands.
 */
#include <gtest/gtest.h>

#include "foundation/remote/records.hpp"
#include "foundation/remote/remote_records.hpp"
#include "foundation/storage/storage_system.hpp"
#include "remote_fixture.hpp"

namespace foundation {
namespace {

// These numbers differ from the records' own member defaults, which lets a test tell the two
// apart: unlock_round is 4 here but 0 in a record read without it, and limitPerMatch is 3 here but
// 99 there.
constexpr const char* kDefaults = R"({
  "golden_tile": {"active": false, "unlock_round": 4, "timer_active_seconds": 6.5, "limit_per_round": 2},
  "match_configs": {"roundRewards": [{"mode": 0, "wonExp": 20, "limitPerMatch": 3, "rewardUnlock": 2}]},
  "ai_levels": {"1": 0.5},
  "difficulty": {"firstDraw": 0.5, "opponentDifficulty": 1},
  "steal_points": {"active": false, "points_stolen": 5},
  "flag": false,
  "count": 7,
  "rate": 1.5,
  "levels": [1, 2]
})";

// Members are built in declaration order, so the RemoteConfig has to stay above the variables that
// take it by reference. The client and the registry come from the base class and therefore exist
// before either.
class ConfigurableTest : public testing::RemoteTest {
 protected:
  StoredVariable::Identity Key(const char* key) { return {.name = key, .key = key}; }

  RemoteConfig remote{http, {.defaultsFile = WriteDefaults(kDefaults), .source = "https://config.test/values"}};
  GoldenTileVariable_Configurable goldenTile{registry, remote, Key("golden_tile")};
  MatchConfigs_Configurable matchConfigs{registry, remote, Key("match_configs")};
  // Stored under one key and read from another. ConfigName gives the remote key ai_levels, while
  // the message about unreadable text names stored_ai_levels.
  AiLevelsData_Configurable aiLevels{registry, remote, Key("stored_ai_levels"), "ai_levels"};
  DifficultyVariable_Configurable difficulty{registry, remote, Key("difficulty")};
  StealPointsVariable_Configurable stealPoints{registry, remote, Key("steal_points")};
  BoolVariable_Configurable flag{registry, remote, Key("flag")};
  IntVariable_Configurable count{registry, remote, Key("count")};
  FloatVariable_Configurable rate{registry, remote, Key("rate")};
  IntArrayVariable_Configurable levels{registry, remote, Key("levels")};
};

TEST_F(ConfigurableTest, DefaultsComeFromTheRemoteDefaults) {
  EXPECT_EQ(goldenTile.Value().unlock_round, 4);
  EXPECT_FLOAT_EQ(goldenTile.Value().timer_active_seconds, 6.5f);
  EXPECT_EQ(aiLevels.ConfigName(), "ai_levels");
  EXPECT_EQ(aiLevels.Value(), (std::map<int, float>{{1, 0.5f}}));
  EXPECT_EQ(count.Value(), 7);
  EXPECT_EQ(levels.Value(), (std::vector<int>{1, 2}));
  // The streamed operand is evaluated only when the expectation fails, that is when there is at
  // least one line, so front() is not called on an empty vector.
  EXPECT_TRUE(logs.empty()) << logs.front();
}

// A delivered record is read into a fresh one instead of being merged into the current one. The
// missing unlock_round becomes 0, not the 4 of the defaults file, and the member named "unknown"
// is passed over.
TEST_F(ConfigurableTest, MissingKeysTakeTheRecordsOwnDefaultsNotThePreviousValues) {
  Deliver(remote, R"({"golden_tile": {"active": true, "unknown": 3},
                      "match_configs": {"roundRewards": [{"mode": 2, "wonExp": 9}]}})");
  const auto& tile = goldenTile.Value();
  EXPECT_TRUE(tile.active);
  EXPECT_EQ(tile.unlock_round, 0);
  EXPECT_EQ(tile.timer_active_seconds, 0);
  EXPECT_EQ(tile.limit_per_round, 0);
  // Has to be an ASSERT: with an empty list the index below would read past the end.
  ASSERT_EQ(matchConfigs.Value().roundRewards.size(), 1u);
  const auto& round = matchConfigs.Value().roundRewards[0];
  EXPECT_EQ(round.mode, 2);
  EXPECT_EQ(round.limitPerMatch, 99);
  EXPECT_EQ(round.rewardUnlock, 1);
}

TEST_F(ConfigurableTest, ClearedValuesRestoreTheDefaultOrKeepTheLastRemoteValue) {
  Deliver(remote, R"({"golden_tile": {"active": true}, "ai_levels": {"1": 0.1, "3": 0.9},
                      "difficulty": {"opponentDifficulty": 5}, "count": 3})");
  ASSERT_TRUE(goldenTile.Value().active);
  // Takes back all four keys in different ways: golden_tile by an empty text, count by null,
  // ai_levels and difficulty by being absent. The first two return to their defaults, 4 and 7,
  // while the other two hold on to what the first document gave.
  Deliver(remote, R"({"golden_tile": "", "count": null})");
  EXPECT_EQ(goldenTile.Value().unlock_round, 4);
  EXPECT_FALSE(goldenTile.Value().active);
  EXPECT_EQ(count.Value(), 7);
  EXPECT_EQ(aiLevels.Value(), (std::map<int, float>{{1, 0.1f}, {3, 0.9f}}));
  EXPECT_EQ(difficulty.Value().opponentDifficulty, 5);
}

TEST_F(ConfigurableTest, AnAiLevelTextThatIsNoObjectRestoresTheDefaultTable) {
  Deliver(remote, R"({"ai_levels": {"2": 0.3}})");
  // The array is wrapped in a string, so the document itself is well formed and the failure comes
  // only when the variable reads its text. The table falls back to {1: 0.5} instead of keeping {2:
  // 0.3}, and the variable is not marked dirty by it.
  Deliver(remote, R"({"ai_levels": "[0.3, 0.4]"})");
  EXPECT_EQ(aiLevels.Value(), (std::map<int, float>{{1, 0.5f}}));
  EXPECT_TRUE(Logged("Error deserializing stored_ai_levels with value [0.3, 0.4]"));
  EXPECT_FALSE(aiLevels.IsDirty());
}

TEST_F(ConfigurableTest, InvalidDifficultyIsLoggedWithItsKeyAndKeepsTheCurrentValue) {
  Deliver(remote, R"({"difficulty": {"opponentDifficulty": 3}})");
  // Three ways to be unreadable: a text that is no JSON, a text holding an array where an object
  // is needed, and an object whose member has the wrong type. Unlike the AI levels, difficulty
  // stays at its last good value, 3.
  for (const char* bad : {R"("not json")", R"("[1, 2]")", R"({"opponentDifficulty": "hard"})"}) {
    // Emptied in each round, so that a line logged for an earlier bad value cannot satisfy the
    // check for this one.
    logs.clear();
    Deliver(remote, std::string(R"({"difficulty": )") + bad + "}");
    EXPECT_EQ(difficulty.Value().opponentDifficulty, 3) << bad;
    EXPECT_TRUE(Logged("difficulty")) << bad;
  }
}

TEST_F(ConfigurableTest, AnUnreadableRecordKeepsItsValueAndStopsNoOtherKey) {
  Deliver(remote, R"({"golden_tile": {"active": true}})");
  // The broken brace sits inside a JSON string, so the document parses and only the golden tile's
  // own text fails. The steal points in the same document still arrive as 12.
  Deliver(remote, R"({"golden_tile": "{broken", "steal_points": {"points_stolen": 12}})");
  EXPECT_TRUE(goldenTile.Value().active);
  EXPECT_TRUE(Logged("golden_tile"));
  EXPECT_EQ(stealPoints.Value().points_stolen, 12);
}

TEST_F(ConfigurableTest, FrameworkKindsReadTheirTextsStrictly) {
  struct Case {
    const char* document;
    bool flag;
    int count;
    float rate;
    bool logged;
  };
  // The first two rows are accepted: "TRUE" counts whatever its case, and numbers may come as
  // texts or as JSON numbers. The others are refused: 5000000000 does not fit a 32-bit int, 3.5 is
  // not whole, 1e300 is beyond a float, and objects or arrays are no scalars. Refused values leave
  // the defaults false, 7 and 1.5 in place.
  for (const Case& c : {
           Case{R"({"flag": "TRUE", "count": "42", "rate": "0.25"})", true, 42, 0.25f, false},
           Case{R"({"flag": true, "count": 5, "rate": 2})", true, 5, 2.0f, false},
           Case{R"({"flag": "yes", "count": "5000000000", "rate": "fast"})", false, 7, 1.5f, true},
           Case{R"({"count": 3.5, "rate": "1e300"})", false, 7, 1.5f, true},
           Case{R"({"flag": {"on": true}, "count": [1]})", false, 7, 1.5f, true},
       }) {
    logs.clear();
    Deliver(remote, c.document);
    EXPECT_EQ(flag.Value(), c.flag) << c.document;
    EXPECT_EQ(count.Value(), c.count) << c.document;
    EXPECT_FLOAT_EQ(rate.Value(), c.rate) << c.document;
    EXPECT_EQ(!logs.empty() && Logged("was ignored"), c.logged) << c.document;
    // An empty document puts the three variables back to their defaults. Without it the third row
    // would still find the count 5 left by the second, since a refused value changes nothing.
    Deliver(remote, "{}");
  }
}

TEST_F(ConfigurableTest, IntArraysReadBracketedOrCommaEnded) {
  // The same two numbers as bracketed text, as text with a comma after each number, and as a real
  // JSON array.
  for (const char* text : {R"("[3,5]")", R"("3,5,")", "[3, 5]"}) {
    Deliver(remote, std::string(R"({"levels": )") + text + "}");
    EXPECT_EQ(levels.Value(), (std::vector<int>{3, 5})) << text;
  }
}

TEST_F(ConfigurableTest, EachFetchAssignsAgainAndRunsTheCallbacks) {
  int changes = 0;
  auto subscription = goldenTile.Subscribe([&] { ++changes; });
  Deliver(remote, R"({"golden_tile": {"active": true}})");
  Deliver(remote, R"({"golden_tile": {"active": true}})");
  EXPECT_EQ(changes, 0);  // never inside the assignment
  dispatcher.RunPending();
  // The second document is identical to the first and still counts, so a callback means "assigned
  // again" and not "has a different value".
  EXPECT_EQ(changes, 2);
}

TEST_F(ConfigurableTest, ASavedCopyNeverReplacesTheRemoteValue) {
  Deliver(remote, R"({"golden_tile": {"active": true, "round_turn": 8}, "difficulty": {"opponentDifficulty": 4}})");
  // While the remote configuration holds a text for the key, loading a saved copy ends with the
  // remote record: round_turn stays 8 although the copy says 1. The unreadable copy further down
  // makes no difference either.
  goldenTile.SerializedLoad(R"({"active": false, "round_turn": 1})");
  difficulty.SerializedLoad(R"({"opponentDifficulty": 2})");
  EXPECT_EQ(goldenTile.Value().round_turn, 8);
  EXPECT_EQ(difficulty.Value().opponentDifficulty, 4);
  goldenTile.SerializedLoad("not json");
  EXPECT_EQ(goldenTile.Value().round_turn, 8);
  // A first run puts defaults everywhere; syncing after loading brings the remote values back.
  goldenTile.SetDefaultValue();
  difficulty.SetDefaultValue();
  // Assigns again from the texts the RemoteConfig already holds; no new fetch is made here.
  remote.SyncAll();
  EXPECT_EQ(goldenTile.Value().round_turn, 8);
  EXPECT_EQ(difficulty.Value().opponentDifficulty, 4);
}

TEST_F(ConfigurableTest, WithoutARemoteValueAKeptRecordLoadsItsSavedCopy) {
  // Nothing has been delivered, so no remote text stands in the way. Difficulty and the AI levels
  // take the saved copy, whereas the golden tile returns to its default and drops the saved
  // "active".
  difficulty.SerializedLoad(R"({"opponentDifficulty": 2})");
  aiLevels.SerializedLoad(R"({"4": 0.25})");
  EXPECT_EQ(difficulty.Value().opponentDifficulty, 2);
  EXPECT_EQ(aiLevels.Value(), (std::map<int, float>{{4, 0.25f}}));
  goldenTile.SerializedLoad(R"({"active": true})");
  EXPECT_FALSE(goldenTile.Value().active);  // an empty remote text means the default
}

TEST_F(ConfigurableTest, AnotherFetchEventCanDriveAVariable) {
  BoolEvent other;
  // Replaces the event the variable listens to. The delivery below still stores the new text in
  // the RemoteConfig, but the variable reads it only once the other event is invoked.
  goldenTile.SetOnFetch(other);
  Deliver(remote, R"({"golden_tile": {"active": true}})");
  EXPECT_FALSE(goldenTile.Value().active);
  other.Invoke(true);
  EXPECT_TRUE(goldenTile.Value().active);
  EXPECT_EQ(&goldenTile.OnFetch(), &other);
}

class GameRecordsTest : public testing::RemoteTest {};

TEST_F(GameRecordsTest, EveryRecordReadsItsDefaultFromTheDataFile) {
  // No source is given, so the values checked here come from the data file alone.
  RemoteConfig remote(http, {.defaultsFile = std::filesystem::path(DOMINOES_DATA_DIR) / "remote_config.json"});
  RemoteRecords records(registry, remote);
  EXPECT_TRUE(logs.empty()) << logs.front();
  EXPECT_FALSE(records.matchConfigs.Value().matchRewards.empty());
  EXPECT_FALSE(records.aiLevels.Value().empty());
  EXPECT_FALSE(records.onboarding.Value().empty());
  EXPECT_TRUE(records.goldenTile.Value().active);
  EXPECT_GT(records.epicRaceReward.Value().win, 0);
  EXPECT_FALSE(records.eventsHub.Value().order.empty());
  EXPECT_FALSE(records.endpoints.PrivacyPolicyURL().empty());
}

TEST_F(GameRecordsTest, TheEndpointsKeepTheirAddressesOnAnEmptyTextAndAreFoundByType) {
  RemoteConfig remote(http, {.defaultsFile = std::filesystem::path(DOMINOES_DATA_DIR) / "remote_config.json"});
  RemoteRecords records(registry, remote);
  // The first override gives the record one address and leaves out the rest. The empty text after
  // it does not restore the defaults: the contact address stays, and the terms address stays
  // empty.
  remote.SyncOverride("endpoints_config", {{"contactURL", "mailto:help@dominoes.test"}});
  remote.SyncOverride("endpoints_config", "");
  EXPECT_EQ(records.endpoints.ContactURL(), "mailto:help@dominoes.test");
  EXPECT_TRUE(records.endpoints.TermsAndConditionsURL().empty());  // missing keys take the record's own
  RemoteRecordsService service(records);
  // The std::any holds a pointer of exactly this type; any_cast to another type would throw. A
  // type the service does not hand out gives an empty std::any, as the golden tile shows below.
  EXPECT_EQ(std::any_cast<EndpointsConfigVariable*>(service.GetConfigByType(typeid(EndpointsConfigVariable))),
            &records.endpoints);
  EXPECT_FALSE(service.GetConfigByType(typeid(GoldenTileVariable_Configurable)).has_value());
}

}  // namespace
}  // namespace foundation

namespace foundation {
namespace {

// The whole start: variables made, storage loaded, then synced again, on a first and a later run.
class RemoteStartTest : public testing::RemoteTest {
 protected:
  // One run of the program. The configuration, registry, variable and storage are locals and end
  // with the call, so only the preferences store carries anything to the next run. The fetch comes
  // before the variable exists, and SyncAll has to follow Load, because loading may put a default
  // or an older copy in place.
  void Start() {
    RemoteConfig remote(http, {.defaultsFile = WriteDefaults(kDefaults), .source = "https://config.test/values.json"});
    Deliver(remote, R"({"golden_tile": {"round_turn": 8}})");
    VariableRegistry variables(dispatcher);
    GoldenTileVariable_Configurable goldenTile(variables, remote, {.name = "golden_tile", .key = "golden_tile"});
    StorageSystem storage(store);
    storage.AddGroup(variables);
    storage.Load();
    remote.SyncAll();
    seen.push_back(goldenTile.Value().round_turn);
    goldenTile.Edit().round_turn = 3;  // a stale copy for the next run to load
    goldenTile.ForceSerialize();
    storage.SaveNow();
  }

  platform::MemoryPreferencesStore store;
  std::vector<int> seen;
};

TEST_F(RemoteStartTest, TheRemoteValueStandsOnTheFirstRunAndAfterLoadingASavedCopy) {
  Start();
  Start();
  // Proves the stale copy really reached the store. The second run therefore loaded over a saved 3
  // and still recorded 8.
  EXPECT_NE(store.Entries().at("golden_tile").find(R"("round_turn":3)"), std::string::npos);
  EXPECT_EQ(seen, (std::vector<int>{8, 8}));
}

}  // namespace
}  // namespace foundation
