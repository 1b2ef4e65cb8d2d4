// The condition that ad breaks list in their settings: it holds while its stored switch exists and
// is off, so setting the switch stops them.
#pragma once

#include "foundation/events/conditions.hpp"

namespace foundation {

class AdBreaksCondition : public Condition {
 public:
  explicit AdBreaksCondition(const BoolVariable* variable) : variable_(variable) {}
  bool IsValid() const override { return variable_ != nullptr && !variable_->Value(); }

 private:
  const BoolVariable* variable_;
};

}  // namespace foundation
