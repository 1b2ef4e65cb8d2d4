/*
 * Keeps a stored amount and a shown amount, and turns the shown one into the fill's width or fill
 * share. FillAmount stores the target and UpdateView slides towards it, each step coming back
 * through SetFillAmount. The end cap travels in a tween of its own, so a new slide or an instant
 * set has to stop both.
 */
#include "widgets/counting/filled_progress_bar.hpp"

#include <algorithm>

#include "engine/tween/node_tweens.hpp"
#include "widgets/art.hpp"

namespace widgets {

void FilledProgressBar::FillAmount(float value) {
  fillAmount_ = std::clamp(value, min, max);
  UpdateView();
}

void FilledProgressBar::SetFillAmount(float value) {
  fillAmount_ = std::clamp(value, min, max);
  ShowFill(value);
}

void FilledProgressBar::SetFillAmountInstant(float value) {
  slide_.Kill();
  if (fillBarEnd_) engine::TweenSystem::Current().Kill(*fillBarEnd_);
  fillAmount_ = value;
  ShowFill(value);
  PlaceEnd(value);
}

void FilledProgressBar::UpdateView() {
  slide_.Kill();
  // Copied because the steps of the slide overwrite fillAmount_, so FillAmount() reports values on
  // the way until the slide ends.
  const float to = fillAmount_;
  slide_ = engine::tween::Float(*this, shownFill_, to, kSlideSeconds, [this](float value) { SetFillAmount(value); });
  if (fillBarEnd_) {
    engine::TweenSystem::Current().Kill(*fillBarEnd_);
    engine::tween::AnchorPosition(*fillBarEnd_, EndPosition(to), kSlideSeconds);
  }
}

void FilledProgressBar::ShowFill(float value) {
  // Stored even when the image is gone, since the next slide starts from it.
  shownFill_ = value;
  auto* image = fillBar_.Get();
  if (!image) return;
  const float share = Share(value);
  if (image->mode == engine::Image::Mode::Filled) {
    image->fillAmount = share;
    return;
  }
  auto& fill = image->GetNode();
  const float full = GetNode().Size().x - 2 * inset_;
  // A sliced fill never gets narrower than its own rounded ends.
  const float ends = image->sprite.border.x + image->sprite.border.z;
  // With a track 200 wide, an inset of 4 and borders of 20 each, half full gives 96, while a tenth
  // gives 40 instead of 19.2. A share of 0 or less collapses the fill entirely.
  fill.SetSizeDelta({share <= 0 ? 0 : std::max(ends, full * share), fill.SizeDelta().y});
}

void FilledProgressBar::PlaceEnd(float value) {
  if (fillBarEnd_) fillBarEnd_->SetAnchoredPosition(EndPosition(value));
}

glm::vec2 FilledProgressBar::EndPosition(float value) const {
  const float width = GetNode().Size().x;
  // Measured from the track's middle: at width 200 a share of 0.75 gives 150 - 100 = 50, and an
  // empty bar gives -100.
  return {width * Share(value) - width / 2, 0};
}

FilledProgressBar& MakeProgressBar(engine::Node& parent, std::string name, const Place& place, ButtonColor color,
                                   float amount) {
  auto& track = Picture(parent, std::move(name), art::ui::progress_track, place);
  auto& node = track.GetNode();
  constexpr float kInset = 4;
  const auto& fillArt = color == ButtonColor::Orange ? art::ui::progress_fill_orange
                        : color == ButtonColor::Blue ? art::ui::progress_fill_blue
                                                     : art::ui::progress_fill_green;
  auto& fill = Picture(node, "fill", fillArt, Place::At({0, 0.5f}, {kInset, 0}, {0, node.Size().y - 2 * kInset}));
  // The bar gets the same inset the fill was placed with; otherwise a full bar would miss the
  // track's right edge margin.
  auto& bar = node.Add<FilledProgressBar>(fill, nullptr, kInset);
  bar.SetFillAmountInstant(amount);
  return bar;
}

}  // namespace widgets
