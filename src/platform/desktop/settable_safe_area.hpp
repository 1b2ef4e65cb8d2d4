// The desktop's safe area: none, unless tests or the driver set insets to see a phone's.
#pragma once

#include "platform/safe_area.hpp"

namespace platform {

class SettableSafeArea final : public SafeArea {
 public:
  Insets Get() const override { return insets_; }
  void Set(Insets insets) { insets_ = insets; }

 private:
  Insets insets_;
};

}  // namespace platform
