// Cancellation of waits. A source cancels; its tokens tell the waits bound to them, which then end
// by throwing OperationCancelled at their next chance.
#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace engine {

struct OperationCancelled : std::exception {
  const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancelState {
  bool cancelled = false;
  std::vector<std::shared_ptr<CancelState>> parents;
  bool IsCancelled() const;
};
}  // namespace detail

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancelled() const { return state_ && state_->IsCancelled(); }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
  }
  bool CanBeCancelled() const { return state_ != nullptr; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<detail::CancelState>()) {}

  // A source that is also cancelled whenever any of the given tokens is.
  static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel() { state_->cancelled = true; }
  bool IsCancelled() const { return state_->IsCancelled(); }

 private:
  std::shared_ptr<detail::CancelState> state_;
};

}  // namespace engine
