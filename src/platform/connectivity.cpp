/*
 * Compares the effective answer before and after each update, so a detected change behind an
 * override raises no event.
 */
#include "platform/connectivity.hpp"

namespace platform {

void Connectivity::Recheck() {
  const bool before = Online();
  detected_ = Detect();
  Apply(before);
}

void Connectivity::SetOverride(std::optional<bool> online) {
  const bool before = Online();
  override_ = online;
  Apply(before);
}

void Connectivity::Apply(bool before) {
  if (Online() != before) changed.Invoke(Online());
}

}  // namespace platform
