#include "foundation/ads/ad_units.hpp"

namespace foundation {

void PlaceholderAdUnit::Load() {
  if (!loaded_ && !loading_.Active()) Request(record_.load_seconds);
}

void PlaceholderAdUnit::Reload() {
  if (loaded_) return;
  loading_.Cancel();
  Request(record_.load_seconds);
}

void PlaceholderAdUnit::Consume() {
  loaded_ = false;
  Load();
}

void PlaceholderAdUnit::Drop() {
  loaded_ = false;
  loading_.Cancel();
}

void PlaceholderAdUnit::Request(double seconds) {
  loading_ = routines_.After(*this, seconds, [this] { Finish(); }, {.realTime = true});
}

void PlaceholderAdUnit::Finish() {
  if (!supply_.Available()) {
    Request(kRetrySeconds);
    return;
  }
  loaded_ = true;
  loaded.Invoke();
}

}  // namespace foundation
