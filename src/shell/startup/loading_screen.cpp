/*
 * Builds the loading screen's pictures under a canvas, back to front, and returns its root
 * together with the bar component that writes to the fill picture.
 */
#include "shell/startup/loading_screen.hpp"

#include "widgets/art.hpp"

namespace shell {
namespace {
using widgets::Place;
// Above every screen and popup.
constexpr int kLoadingOrder = 30000;
constexpr glm::vec2 kBarSize{640, 44};
// Taken off each side, this leaves the fill 626 by 30 inside the 640 by 44 track.
constexpr float kBarInset = 7;
}  // namespace

LoadingScreen BuildLoadingScreen(engine::Node& canvas) {
  auto& root = widgets::Add(canvas, "loading_screen", Place::Fill());
  root.SetSortingOrder(kLoadingOrder);
  widgets::Picture(root, "sky", art::home::sky, Place::Fill());
  auto& hills = widgets::Picture(root, "hills", art::home::hills, Place::At({0.5f, 0}, {0, 0}, art::home::hills.size));
  // Anchored to both sides, the hills take the canvas's width with a width delta of 0; the height
  // stays the sprite's own.
  hills.GetNode().SetAnchors({0, 0}, {1, 0});
  hills.GetNode().SetSizeDelta({0, art::home::hills.size.y});
  widgets::Picture(root, "logo", art::home::logo, Place::Centre({0, 160}, art::home::logo.size));
  auto& track = widgets::Picture(root, "bar", art::ui::progress_track, Place::At({0.5f, 0}, {0, 260}, kBarSize));
  auto& fill = widgets::Picture(track.GetNode(), "fill", art::ui::progress_fill_green,
                                Place::Fill({kBarInset, kBarInset, kBarInset, kBarInset}));
  fill.mode = engine::Image::Mode::Filled;
  fill.fillAmount = 0;
  return {root, track.GetNode().Add<LoadingSceneBar>(fill)};
}

}  // namespace shell
