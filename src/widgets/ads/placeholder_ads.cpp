/*
 * Builds the banner and the full-screen ad once, both hidden, and afterwards only switches their
 * nodes on and off. A showing starts in ShowFullScreen, runs through the countdown's ticks to
 * Finished and ends in Close, which tells the caller whether the reward was earned. A set showing_
 * marks an ad as being on screen; ticks, the finish, closing and the back key do nothing without
 * it. Nodes and labels are kept as handles and looked up before use, because they belong to the
 * scene and may be gone.
 */
#include "widgets/ads/placeholder_ads.hpp"

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "foundation/localization/localizer.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace widgets {
namespace {
using foundation::AdFormat;

void SetKey(engine::Label& label, std::string key, std::optional<foundation::TextArgument> p1 = std::nullopt) {
  if (auto* localized = label.GetNode().Get<foundation::LocalizedLabel>()) localized->SetKey(std::move(key), p1);
}

// The badge that says what this is, in the corner of the ad and the banner.
void TestAdBadge(Kit& kit, engine::Node& parent, const Place& place) {
  auto& badge = Picture(parent, "test_ad_badge", art::ui::pill, place, palette::kGoldDeep);
  Text(kit, badge.GetNode(), "label", "ad_test_label", Place::Fill({16, 4, 16, 4}),
       {.type = Type::Caption, .lip = palette::kGoldLip});
}
}  // namespace

void AdCountdown::Run(double seconds, std::function<void(int)> tick, std::function<void()> finished) {
  // A second Run replaces the first; otherwise two routines would both take time off the same
  // remaining_.
  routine_.Cancel();
  remaining_ = seconds;
  // The starting number is told at once, before the first step has passed.
  tick(static_cast<int>(std::ceil(remaining_)));
  routine_ = engine::Routines::Current().Every(*this, kStep,
                                               [this, tick = std::move(tick), finished = std::move(finished)] {
                                                 remaining_ -= kStep;
                                                 // Repeated subtraction of 0.1 is not exact in
                                                 // binary, so the end is tested with a small
                                                 // tolerance. A tiny remainder above zero would
                                                 // otherwise cost one more step.
                                                 if (remaining_ > 1e-6) {
                                                   // Rounds up, so 4.9 seconds still read as 5. The
                                                   // same tolerance keeps a value a hair above 4 from
                                                   // reading as 5. The tick comes at every step, so the
                                                   // same number is told several times in a row.
                                                   tick(static_cast<int>(std::ceil(remaining_ - 1e-6)));
                                                   return;
                                                 }
                                                 // Cancelled before the callback runs, so that a
                                                 // countdown started from inside it is not the one
                                                 // that gets cancelled.
                                                 routine_.Cancel();
                                                 finished();
                                               },
                                               {.realTime = true});
}

PlaceholderAds::PlaceholderAds(Kit& kit, engine::Node& canvas, PlaceholderAdSounds sounds)
    : sounds_(std::move(sounds)) {
  BuildBanner(kit, canvas);
  BuildFullScreen(kit, canvas);
}

void PlaceholderAds::BuildFullScreen(Kit& kit, engine::Node& canvas) {
  auto& root = Add(canvas, "placeholder_ad", Place::Fill());
  root.SetSortingOrder(kFullScreenOrder);
  // Opaque and touchable all over: nothing under the ad can be reached while it shows.
  Fill(kit.textures, root, "ad_backdrop", palette::kNavyDeep).raycastTarget = true;
  TestAdBadge(kit, root, Place::At({0, 1}, {40, -60}, {240, 76}));
  Picture(root, "ad_picture", art::ads::placeholder_scene, Place::Centre({0, 260}, {760, 560}));
  Text(kit, root, "ad_title", "ad_placeholder_title", Place::Centre({0, -110}, {900, 90}),
       {.type = Type::Title, .lip = palette::kNavy});
  Text(kit, root, "ad_body", "ad_placeholder_body", Place::Centre({0, -230}, {860, 140}),
       {.type = Type::Body, .wrap = true});
  // The key given here is only the first text; Tick and Finished put other keys on this label
  // while an ad shows.
  auto& countdown = Text(kit, root, "ad_countdown", "ad_closes_in", Place::Centre({0, -420}, {900, 80}),
                         {.type = Type::Large, .color = palette::kGold, .lip = palette::kGoldLip});
  auto& forfeit = Text(kit, root, "ad_forfeit", "ad_close_forfeits", Place::Centre({0, -510}, {900, 60}),
                       {.type = Type::Caption, .color = palette::kCreamRow});
  // Big, in the corner a thumb reaches, inside the safe band at the top.
  MakeCloseButton(root, "ad_close", Place::At({1, 1}, {-40, -40}, {150, 150}), [this] { Close(); });
  countdown_ = root.Add<AdCountdown>();
  countdownText_ = countdown;
  forfeitText_ = forfeit.GetNode();
  fullScreen_ = root;
  root.SetActive(false);
}

void PlaceholderAds::BuildBanner(Kit& kit, engine::Node& canvas) {
  auto& root = Add(canvas, "placeholder_banner", {.anchor = {0.5f, 0}, .size = {0, kBannerHeight}, .pivot = {0.5f, 0}});
  // Anchored to both bottom corners with no extra width, the strip follows the canvas's width and
  // keeps its fixed height.
  root.SetAnchors({0, 0}, {1, 0});
  root.SetSizeDelta({0, kBannerHeight});
  root.SetSortingOrder(kBannerOrder);
  Picture(root, "banner_back", art::ui::card, Place::Fill(), palette::kCream);
  Picture(root, "banner_mark", art::ads::banner_mark, Place::At({0, 0.5f}, {30, 0}, {80, 80}));
  TestAdBadge(kit, root, Place::At({1, 0.5f}, {-30, 0}, {200, 64}));
  Text(kit, root, "banner_text", "ad_banner_text", Place::At({0, 0.5f}, {135, 0}, {640, 80}),
       {.type = Type::Heading, .color = palette::kInk, .align = engine::HorizontalAlign::Left});
  banner_ = root;
  root.SetActive(false);
}

void PlaceholderAds::ShowFullScreen(const foundation::AdShowing& ad, std::function<void(bool)> closed) {
  auto* root = fullScreen_.Get();
  if (!root) {
    // With no ad node left nothing can be shown, so the caller hears at once that the ad was not
    // completed instead of waiting for an answer.
    if (closed) closed(false);
    return;
  }
  // The state must be set before the countdown starts: Run ticks immediately, and Tick ignores the
  // call while showing_ is empty.
  showing_ = ad;
  closed_ = std::move(closed);
  earned_ = false;
  if (auto* forfeit = forfeitText_.Get()) forfeit->SetActive(ad.format == AdFormat::Rewarded);
  root->SetActive(true);
  if (sounds_.opened) sounds_.opened();
  if (auto* countdown = countdown_.Get()) {
    countdown->Run(kAdSeconds, [this](int left) { Tick(left); }, [this] { Finished(); });
  }
}

void PlaceholderAds::Tick(int secondsLeft) {
  auto* text = countdownText_.Get();
  if (!text || !showing_) return;
  SetKey(*text, showing_->format == AdFormat::Rewarded ? "ad_reward_in" : "ad_closes_in", secondsLeft);
}

void PlaceholderAds::Finished() {
  if (!showing_) return;
  if (showing_->format == AdFormat::Interstitial) {
    Close();
    return;
  }
  // Set before the lingering second, so a player who closes the ad during it still gets the
  // reward.
  earned_ = true;
  if (auto* text = countdownText_.Get()) SetKey(*text, "ad_reward_earned");
  // Closing no longer costs anything from here on, so the caption that warns of it goes.
  if (auto* forfeit = forfeitText_.Get()) forfeit->SetActive(false);
  if (sounds_.rewarded) sounds_.rewarded();
  if (auto* countdown = countdown_.Get()) {
    // The handle is kept so that an earlier Close can call this one off.
    linger_ = engine::Routines::Current().After(*countdown, kRewardedLinger, [this] { Close(); }, {.realTime = true});
  }
}

void PlaceholderAds::Close() {
  // The close control, the back key, the end of an interstitial and the lingering timer all lead
  // here. Whichever comes first clears showing_, and later calls return, so a showing is reported
  // once.
  if (!showing_) return;
  showing_.reset();
  // A timer left running could close the next ad if that one opened within the lingering second.
  linger_.Cancel();
  if (auto* countdown = countdown_.Get()) countdown->Stop();
  if (auto* root = fullScreen_.Get()) root->SetActive(false);
  // The callback is taken out and the member cleared before the call, with the ad already hidden.
  // A callback that opens another ad straight away can then store its own without this method
  // wiping it afterwards.
  auto closed = std::move(closed_);
  closed_ = {};
  if (closed) closed(earned_);
}

// A full-screen ad answers the back key itself, as ads on a phone do, and the key means what the
// ad's close control means at that moment: that control is there from the first frame, so the key
// never has to wait, and a player who presses it expects to leave the ad as its caption says:
// without the reward before the countdown has paid, with it after.
bool PlaceholderAds::OnBackKey() {
  if (!showing_) return false;
  Close();
  return true;
}

bool PlaceholderAds::FullScreenShowing() const { return showing_.has_value(); }

void PlaceholderAds::SetBanner(bool visible) {
  if (auto* banner = banner_.Get()) banner->SetActive(visible);
}

float PlaceholderAds::BannerHeightPixels() const {
  auto* banner = banner_.Get();
  // Layout units become screen pixels through the canvas's scale: 110 units at a scale of 1.5 are
  // 165 pixels. Without a banner or canvas the scale counts as 1. The height is the same whether
  // or not the banner is visible.
  auto* canvas = banner ? banner->GetInParents<engine::ui::Canvas>() : nullptr;
  return kBannerHeight * (canvas ? canvas->Screen().Scale() : 1.0f);
}

}  // namespace widgets
