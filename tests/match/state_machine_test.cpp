/*
 * Drives the gameplay system's state changes with a probe state that writes each step of its life
 * to a shared list, then compares that list with the expected order. The event raised once a state
 * has settled adds its own entry, so one comparison shows how disposal, start and settling
 * interleave. Frames are stepped by hand, because SetState runs a new state's start up to its
 * first wait and the rest follows in later frames. The last test calls the event handlers of a
 * settled state directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "match/state.hpp"
#include "match_fixture.hpp"

namespace match {
namespace {

// A state that writes down when it starts, has started and is disposed of.
class ProbeState : public State {
 public:
  ProbeState(GameplaySystem& gameplay, std::string name, std::vector<std::string>& log)
      : State(gameplay), name_(std::move(name)), log_(log) {}
  std::string_view Name() const override { return name_; }
  engine::Task<> Start() override {
    log_.push_back(name_ + " start");
    // The base start waits, so a cancel during it leaves the "started" entry out of the log.
    co_await State::Start();
    log_.push_back(name_ + " started");
  }

 protected:
  void DisposeState() override { log_.push_back(name_ + " disposed"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class StateMachineTest : public testing::MatchTest {
 protected:
  // Ends the controller while steps and settled still exist; in the base destructor they would be
  // gone, and a state disposed there would write to a dead list.
  ~StateMachineTest() override { EndController(); }
  std::shared_ptr<ProbeState> Probe(std::string name) { return std::make_shared<ProbeState>(*gameplay, name, steps); }

  // Declared before settled, whose callback writes here, so that the subscription is destroyed
  // first.
  std::vector<std::string> steps;
  engine::Subscription settled = gameplay->OnStateSetEvent.Subscribe([this] { steps.push_back("settled"); });
};

TEST_F(StateMachineTest, TheOldStateIsDisposedBeforeTheNewOneStartsAndTheNewOneIsCurrentAtOnce) {
  auto first = Probe("A");
  gameplay->SetState(first);
  EXPECT_EQ(gameplay->CurrentState(), first.get());
  Frames(3);
  auto second = Probe("B");
  gameplay->SetState(second);
  EXPECT_EQ(gameplay->CurrentState(), second.get());
  EXPECT_FALSE(first->IsCurrent());
  // No frame passes after B is set, so its start has begun but not ended.
  EXPECT_EQ(steps, (std::vector<std::string>{"A start", "A started", "settled", "A disposed", "B start"}));
}

TEST_F(StateMachineTest, TheSettledEventComesOneFrameAfterTheStartHasEnded) {
  gameplay->SetState(Probe("A"));
  int frames = 0;
  // The limit of 10 frames keeps a start that never ends from hanging the test.
  while (std::ranges::count(steps, "A started") == 0 && frames < 10) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"A start", "A started"}));
  Frames(1);
  EXPECT_EQ(steps.back(), "settled");
  EXPECT_TRUE(Logged("Gameplay: A state started"));
}

TEST_F(StateMachineTest, ACancelledMatchLogsTheCancelAndRaisesNothing) {
  gameplay->CancelMatch();
  gameplay->SetState(Probe("A"));
  Frames(3);
  EXPECT_EQ(steps, std::vector<std::string>{"A start"});
  EXPECT_TRUE(Logged("Core: Operation cancelled"));
}

// A power-up that a state does not handle takes no effect.
engine::Task<> Unused(engine::Task<bool> used) { EXPECT_FALSE(co_await std::move(used)); }

TEST_F(StateMachineTest, AStateAbsorbsWhatItDoesNotHandleAfterOneFrame) {
  auto tile = rules::MakeTile(1, 2);
  const std::vector<std::pair<const char*, std::function<engine::Task<>(State&)>>> events{
      {"tile clicked", [&](State& s) { return s.TileClicked(tile, false); }},
      {"lucky draw", [](State& s) { return Unused(s.LuckyDrawClicked(false)); }},
      {"change domino", [](State& s) { return Unused(s.ChangeDominoTileClicked()); }},
      {"redraw", [](State& s) { return Unused(s.ReDrawDominoesClicked(true)); }},
      {"remove domino", [](State& s) { return Unused(s.RemoveDomino()); }},
      {"show dominoes", [](State& s) { return Unused(s.ShowDominoes(2)); }},
      {"picker", [&](State& s) { return s.PickerUsed(tile, rules::EDirection::East); }},
      {"back to boneyard", [](State& s) { return s.BackToBoneyard(); }},
      {"golden tile", [](State& s) { return s.GoldenTileDispose(); }},
  };
  auto state = Probe("A");
  gameplay->SetState(state);
  Frames(3);
  for (const auto& [name, raise] : events) {
    SCOPED_TRACE(name);
    engine::Task<> answer = raise(*state);
    // Checked before a frame passes: a handler that answered at once would fail here.
    EXPECT_FALSE(answer.Done());
    Frames(1);
    EXPECT_TRUE(answer.Done());
  }
}

}  // namespace
}  // namespace match
