/*
 * Runs the animated counters and the progress bar frame by frame and compares what they display
 * with the expected numbers, positions and scales. The counter tests put a counter on a label's
 * node, start a count and collect the label's texts through Watch. The bar tests share a track,
 * fill and end cap built by their fixture. In both, the target is known as soon as it is set while
 * the display catches up over later frames, so the time run between two checks is part of the
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.hpp"
#include "widgets/counting/animated_counter.hpp"
#include "widgets/counting/filled_progress_bar.hpp"

namespace widgets {
namespace {

class CountingTest : public testing::WidgetTest {
 protected:
  // Every number the label shows until the count settles, one entry per change.
  std::vector<int> Watch(engine::Label& label, double seconds, std::string last) {
    // `last` is the text from before the count. A first step made during the starting call is
    // recorded here, before a frame has run. The label must hold a number whenever it changes,
    // since std::stoi throws on other text.
    std::vector<int> shown;
    if (label.VisibleText() != last) shown.push_back(std::stoi(label.VisibleText()));
    last = label.VisibleText();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Step();
      if (label.VisibleText() != last) {
        last = label.VisibleText();
        shown.push_back(std::stoi(last));
      }
    }
    return shown;
  }

  foundation::Resource coins{registry, Key("coins"), {.key = "coins"}, nullptr};
};

TEST_F(CountingTest, EachCounterStepsByItsOwnTableThenPunches) {
  auto& plain = AddLabel(*canvas, "plain");
  auto& counter = plain.GetNode().Add<UI_AnimatedCounter>();
  Step();
  counter.SetCounter(0);
  counter.UpdateWithAnim(250);
  // The step shrinks as the target nears: by 100 up to 200, by 10 up to 240, then by 1. A step of
  // 10 from 240 would already reach 250, so the last ten are counted singly.
  EXPECT_EQ(Watch(plain, 2, "0"),
            (std::vector<int>{100, 200, 210, 220, 230, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250}));

  auto& wallet = AddLabel(*canvas, "wallet");
  auto& resource = wallet.GetNode().Add<UI_AnimatedResourceCounter>(coins);
  Step();
  // The start is fixed while the balance is still untouched, so the label reads 0 and the count
  // has the whole 12345 to cover, beginning with a step of 10000.
  resource.SetCounter();
  coins.SetValue(12345);
  resource.UpdateWithAnim();
  const auto steps = Watch(wallet, 2, "0");
  EXPECT_EQ(steps, (std::vector<int>{10000, 11000, 12000, 12100, 12200, 12300, 12310, 12320, 12330, 12340, 12341, 12342,
                                     12343, 12344, 12345}));
}

TEST_F(CountingTest, TheTargetShowsWithAPunchAfterTheLastStep) {
  auto& label = AddLabel(*canvas, "plain", "7");
  auto& counter = label.GetNode().Add<UI_AnimatedCounter>();
  Step();
  counter.UpdateWithAnimWithDelay(9, 0.5f);
  RunFor(0.45);
  EXPECT_EQ(label.VisibleText(), "7") << "waits out its delay";
  RunFor(0.15);
  EXPECT_EQ(label.VisibleText(), "9");
  RunFor(0.1);
  EXPECT_GT(label.GetNode().LocalScale().x, 1.01f) << "punching";
  RunFor(0.6);
  EXPECT_FLOAT_EQ(label.GetNode().LocalScale().x, 1) << "back at rest after both halves";
}

TEST_F(CountingTest, CountingDownOrFromNoNumberJumpsToTheTarget) {
  // 900 lies above the target and "lots" is no number, so neither can be counted up from. The
  // label changes within the call itself; the punch needs a frame to show.
  for (const char* start : {"900", "lots"}) {
    auto& label = AddLabel(*canvas, start, start);
    auto& counter = label.GetNode().Add<UI_AnimatedCounter>();
    Step();
    counter.UpdateWithAnim(40);
    EXPECT_EQ(label.VisibleText(), "40") << start;
    Step();
    EXPECT_GT(label.GetNode().LocalScale().x, 1) << start;
  }
}

TEST_F(CountingTest, AResourceCounterCountsFromWhatIsAboutToFlyInToTheBalanceWhenAsked) {
  auto& label = AddLabel(*canvas, "wallet");
  auto& counter = label.GetNode().Add<UI_AnimatedResourceCounter>(coins);
  coins.SetValue(120);
  Step();
  // The argument is held back from the balance: 120 - 20 shows 100, and the count then runs up to
  // 120.
  counter.SetCounter(20);
  EXPECT_EQ(label.VisibleText(), "100");
  counter.UpdateWithAnimWithDelay(0.2f);
  coins.SetValue(500);  // spent or won after the call: not this count's target
  EXPECT_EQ(Watch(label, 1, "100").back(), 120);
}

class ProgressBarTest : public testing::WidgetTest {
 protected:
  // The fill is anchored at the track's left edge with no width, so it grows rightwards. The cap
  // is placed from the track's centre, which puts it at share * 400 - 200: -200 when empty, 200
  // when full.
  ProgressBarTest() {
    auto& track = Box(*canvas, "bar", {0, 0}, {400, 40});
    auto& fillNode = track.AddChild("fill");
    fillNode.SetLayout({.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .sizeDelta = {0, 40}});
    fill = &fillNode.Add<engine::Image>();
    end = &Box(track, "end", {0, 0}, {20, 40});
    bar = &track.Add<FilledProgressBar>(*fill, end);
    Step();
  }
  engine::Image* fill = nullptr;
  engine::Node* end = nullptr;
  FilledProgressBar* bar = nullptr;
};

// FillAmount() returns the clamped target straight away, while ShownFill() trails behind it and
// arrives within 0.4 s.
TEST_F(ProgressBarTest, AnAmountIsClampedAndSlidesThereWithItsCap) {
  bar->FillAmount(1.4f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
  RunFor(0.15);
  EXPECT_GT(bar->ShownFill(), 0.1f);
  EXPECT_LT(bar->ShownFill(), 0.95f);
  RunFor(0.25);
  EXPECT_FLOAT_EQ(bar->ShownFill(), 1);
  EXPECT_NEAR(fill->GetNode().Size().x, 400, 0.01f);
  EXPECT_NEAR(end->AnchoredPosition().x, 200, 0.01f);

  bar->FillAmount(-3);
  RunFor(0.4);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
  EXPECT_FLOAT_EQ(fill->GetNode().Size().x, 0);
  EXPECT_NEAR(end->AnchoredPosition().x, -200, 0.01f);
}

TEST_F(ProgressBarTest, PlacedAtOnceTheAmountIsTakenAsGiven) {
  bar->FillAmount(0.5f);
  Step();
  // The instant setter does not clamp: 1.4 puts the cap at 1.4 * 400 - 200 = 360, past the end of
  // the track. The slide towards 0.5 begun above must stop, or it would pull the bar back during
  // the wait below.
  bar->SetFillAmountInstant(1.4f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.4f);
  EXPECT_FLOAT_EQ(bar->ShownFill(), 1.4f);
  EXPECT_NEAR(end->AnchoredPosition().x, 360, 0.01f);
  RunFor(0.4);
  EXPECT_FLOAT_EQ(bar->ShownFill(), 1.4f) << "the slide under way was stopped";
}

TEST_F(ProgressBarTest, AFilledPictureShowsTheShareAsItsFill) {
  fill->mode = engine::Image::Mode::Filled;
  bar->min = 0;
  bar->max = 200;
  // In a range of 0 to 200, an amount of 50 is a share of 0.25. A Filled picture takes that share
  // in fillAmount.
  bar->SetFillAmountInstant(50);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
}

}  // namespace
}  // namespace widgets
