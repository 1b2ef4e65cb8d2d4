/*
 * Evaluates conditions from the variables' values at the time of the call, and lets a comparison
 * watch its variables for changes. A comparison that lacks a variable it needs is false.
 */
#include "foundation/events/conditions.hpp"

#include <algorithm>

namespace foundation {

// Gives the first failing condition in list order, or null when all hold or the list is empty.
const Condition* Conditions::FirstViolated() const {
  auto found = std::ranges::find_if(conditions_, [](const Condition* c) { return !c->IsValid(); });
  return found == conditions_.end() ? nullptr : *found;
}

// An empty list gives false here.
bool Conditions::AnyConditionMet() const {
  return std::ranges::any_of(conditions_, [](const Condition* c) { return c->IsValid(); });
}

bool Condition_GreaterThan_AB::IsValid() const {
  if (!first_ || !useB_) return false;
  // With first 5, A 3 and B 7, the result is false while the flag is on and true while it is off.
  // Only the chosen variable has to be set.
  const IntVariable* second = useB_->Value() ? secondB_ : secondA_;
  return second != nullptr && first_->Value() > second->Value();
}

bool ReactiveCondition_SimpleIntVariableComparison::IsValid() const {
  if (!first_ || !second_) return false;
  const int a = first_->Value();
  const int b = second_->Value();
  switch (operand_) {
    case ComparisonOperand::Equal:
      return a == b;
    case ComparisonOperand::LessThan:
      return a < b;
    case ComparisonOperand::LessThanOrEqual:
      return a <= b;
    case ComparisonOperand::GreaterThan:
      return a > b;
    case ComparisonOperand::GreaterThanOrEqual:
      return a >= b;
  }
  return false;
}

void ReactiveCondition_SimpleIntVariableComparison::Enable() {
  // Clearing first keeps a repeated Enable from stacking subscriptions.
  watching_.Clear();
  for (IntVariable* variable : {first_, second_}) {
    if (variable) watching_ += variable->Subscribe([this] { StatusChanged(); });
  }
}

}  // namespace foundation
