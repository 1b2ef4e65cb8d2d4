/*
 * Checks that calls on ZentroveExtension arrive as milestone names on the command bus. A recording
 * subsystem joins the bus, the extension sends its command through that same bus, and the recorder
 * keeps the name that came with it. The table test compares whole lists, so an extra milestone
 * fails as surely as a missing one. The last test leaves the recorder out and asks only that
 * nothing is thrown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/zentrove_extension.hpp"

namespace services {
namespace {

class Milestones : public foundation::Subsystem {
 public:
  std::string ToString() const override { return "milestones"; }
  // Names the command group this system answers for, so that the bus can bring milestones here.
  void AddSupportedCommandGroups() override { commands.push_back(&foundation::ZentroveCommands::group); }
  std::any ExecuteCommand(const foundation::Command& command, const std::any& parameters) override {
    // Commands are told apart by address, not by value, so this relies on one shared FireMilestone
    // object. The any_cast throws if the parameter is anything but a std::string.
    if (&command == &foundation::ZentroveCommands::FireMilestone)
      names.push_back(std::any_cast<std::string>(parameters));
    return {};
  }
  std::vector<std::string> names;
};

class ZentroveExtensionTest : public ::testing::Test {
 protected:
  // The recorder joins in the constructor body, when the members have all been built.
  ZentroveExtensionTest() { bus.AddSystem(milestones); }
  foundation::Facade bus;
  Milestones milestones;
  ZentroveExtension zentrove{bus};
};

TEST_F(ZentroveExtensionTest, EachOperationNamesItsMilestone) {
  using rules::EMode;
  // The bonus flag changes the start of the name and the mode its end: a won Draw round gives
  // round_won_draw without the flag and bonus_game_won_draw with it.
  const std::vector<std::pair<std::function<void(ZentroveExtension&)>, std::string>> cases{
      {[](auto& z) { z.RoundWon(EMode::Draw, false); }, "round_won_draw"},
      {[](auto& z) { z.RoundWon(EMode::Block, false); }, "round_won_block"},
      {[](auto& z) { z.RoundWon(EMode::AllFives, false); }, "round_won_allfives"},
      {[](auto& z) { z.RoundWon(EMode::Draw, true); }, "bonus_game_won_draw"},
      {[](auto& z) { z.RoundWon(EMode::Block, true); }, "bonus_game_won_block"},
      {[](auto& z) { z.RoundWon(EMode::AllFives, true); }, "bonus_game_won_allfives"},
      {[](auto& z) { z.RoundLost(EMode::Draw, false); }, "round_lost_draw"},
      {[](auto& z) { z.RoundLost(EMode::Block, false); }, "round_lost_block"},
      {[](auto& z) { z.RoundLost(EMode::AllFives, false); }, "round_lost_allfives"},
      {[](auto& z) { z.RoundLost(EMode::Draw, true); }, "bonus_game_lost_draw"},
      {[](auto& z) { z.RoundLost(EMode::Block, true); }, "bonus_game_lost_block"},
      {[](auto& z) { z.RoundLost(EMode::AllFives, true); }, "bonus_game_lost_allfives"},
      {[](auto& z) { z.EpicRaceLapCompleted(); }, "race_lap"},
      {[](auto& z) { z.UsePowerup(); }, "use_powerup"},
      {[](auto& z) { z.TournamentMatchWon(); }, "win_tournament_match"},
      {[](auto& z) { z.LeagePointsGain(); }, "gain_leagues_point"},
      {[](auto& z) { z.CoinsEarned(); }, "earn_coins"},
  };
  for (const auto& [send, name] : cases) {
    // One recorder serves the whole table, so names left from the last case would spoil the
    // comparison.
    milestones.names.clear();
    send(zentrove);
    EXPECT_EQ(milestones.names, std::vector<std::string>{name});
  }
}

TEST_F(ZentroveExtensionTest, AModeOutsideTheThreeSendsNothing) {
  // Neither 7 nor -1 is one of the three modes, and the bonus flag differs between the two calls,
  // so both families of names are tried.
  zentrove.RoundWon(static_cast<rules::EMode>(7), true);
  zentrove.RoundLost(static_cast<rules::EMode>(-1), false);
  EXPECT_TRUE(milestones.names.empty());
}

TEST(ZentroveExtensionWithoutServiceTest, AMilestoneWithNoPartnerServiceIsDropped) {
  foundation::Facade bus;
  ZentroveExtension zentrove{bus};
  EXPECT_NO_THROW(zentrove.CoinsEarned());
}

}  // namespace
}  // namespace services
