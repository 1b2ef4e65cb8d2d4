/*
 * Finds cancellation by asking a state's own flag, then its parents recursively, so a linked
 * source follows its tokens without being notified.
 */
#include "engine/task/cancellation.hpp"

namespace engine {

bool detail::CancelState::IsCancelled() const {
  if (cancelled) return true;
  for (const auto& parent : parents) {
    if (parent->IsCancelled()) return true;
  }
  return false;
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationSource source;
  for (const auto& token : tokens) {
    // A token without state adds no parent.
    if (token.state_) source.state_->parents.push_back(token.state_);
  }
  return source;
}

}  // namespace engine
