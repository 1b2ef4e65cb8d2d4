#include <gtest/gtest.h>

#include <optional>

#include "engine/engine_fixture.hpp"
#include "engine/ui/canvas.hpp"
#include "widgets/ads/placeholder_ads.hpp"

namespace widgets {
namespace {

class PlaceholderAdsTest : public engine::testing::EngineTest {
 protected:
  PlaceholderAdsTest() {
    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    ads.emplace(kit, canvas, PlaceholderAdSounds{});
  }

  // Shows an ad of that format; `closed` holds how it ended once it has gone.
  void Show(foundation::AdFormat format) {
    closed.reset();
    ads->ShowFullScreen({format, "placement", "unit"}, [this](bool completed) { closed = completed; });
  }

  engine::TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  Kit kit{text, engine.Textures(), DominoModel::Make(engine.Meshes())};
  std::optional<PlaceholderAds> ads;
  std::optional<bool> closed;
};

// The back key does what the ad's close control does at that moment: it closes an interstitial,
// and a rewarded ad without its reward before the countdown has paid, with it after. With no ad up
// the key is left to the screens.
TEST_F(PlaceholderAdsTest, TheBackKeyClosesTheAdAsItsCloseControlWould) {
  EXPECT_FALSE(ads->OnBackKey());
  struct Case {
    const char* name;
    foundation::AdFormat format;
    double seconds;  // how long the ad has shown when the key is pressed
    bool paid;
  };
  const Case cases[] = {
      {"interstitial", foundation::AdFormat::Interstitial, 1, false},
      {"rewarded, early", foundation::AdFormat::Rewarded, 1, false},
      {"rewarded, just before it pays", foundation::AdFormat::Rewarded, PlaceholderAds::kAdSeconds - 0.2, false},
      {"rewarded, paid and lingering", foundation::AdFormat::Rewarded, PlaceholderAds::kAdSeconds + 0.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.format);
    RunFor(c.seconds);
    ASSERT_TRUE(ads->FullScreenShowing());
    EXPECT_TRUE(ads->OnBackKey());
    EXPECT_FALSE(ads->FullScreenShowing());
    EXPECT_EQ(closed, c.paid);
    // Closed, the ad neither takes the next press nor ends a second time.
    EXPECT_FALSE(ads->OnBackKey());
    RunFor(PlaceholderAds::kAdSeconds + PlaceholderAds::kRewardedLinger);
    EXPECT_EQ(closed, c.paid);
  }
}

}  // namespace
}  // namespace widgets
