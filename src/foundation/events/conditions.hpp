// Conditions: yes-or-no questions that settings list so a feature acts only while they hold. The
// variables a condition reads are handed in and may be missing, which makes the condition false.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {

class Condition {
 public:
  virtual ~Condition() = default;
  virtual bool IsValid() const = 0;
};

// A condition that stores its answer and tells listeners when it changes.
class ConditionWithNotification : public Condition {
 public:
  bool IsValid() const override { return valid_; }
  SimpleEvent onConditionChanged;

 protected:
  void SetValid(bool valid) {
    valid_ = valid;
    onConditionChanged.Invoke();
  }

 private:
  bool valid_ = false;
};

// The list a feature's settings hold. Conditions are asked in order and asking stops at the first answer.
class Conditions {
 public:
  Conditions() = default;
  explicit Conditions(std::vector<const Condition*> conditions) : conditions_(std::move(conditions)) {}

  bool HasConditions() const { return !conditions_.empty(); }
  bool ConditionsViolated() const { return FirstViolated() != nullptr; }
  // The first condition that does not hold, or none.
  const Condition* FirstViolated() const;
  bool ConditionsMet() const { return !ConditionsViolated(); }
  bool AnyConditionMet() const;

 private:
  std::vector<const Condition*> conditions_;
};

class Condition_False : public Condition {
 public:
  explicit Condition_False(const BoolVariable* variable) : variable_(variable) {}
  bool IsValid() const override { return variable_ != nullptr && !variable_->Value(); }

 private:
  const BoolVariable* variable_;
};

class Condition_GreaterThan : public Condition {
 public:
  Condition_GreaterThan(const IntVariable* first, const IntVariable* second) : first_(first), second_(second) {}
  bool IsValid() const override { return first_ && second_ && first_->Value() > second_->Value(); }

 private:
  const IntVariable* first_;
  const IntVariable* second_;
};

// First against B while `useB` holds true, else against A.
class Condition_GreaterThan_AB : public Condition {
 public:
  Condition_GreaterThan_AB(const BoolVariable* useB, const IntVariable* first, const IntVariable* secondA,
                           const IntVariable* secondB)
      : useB_(useB), first_(first), secondA_(secondA), secondB_(secondB) {}
  bool IsValid() const override;

 private:
  const BoolVariable* useB_;
  const IntVariable* first_;
  const IntVariable* secondA_;
  const IntVariable* secondB_;
};

// A condition that tells its subscribers whenever what it reads changes.
class ReactiveCondition : public Condition {
 public:
  [[nodiscard]] engine::Subscription Subscribe(std::function<void()> callback) {
    return onStatusChanged_.Subscribe(std::move(callback));
  }

 protected:
  void StatusChanged() { onStatusChanged_.Invoke(); }

 private:
  engine::Event<> onStatusChanged_;
};

enum class ComparisonOperand { Equal = 0, LessThan = 1, LessThanOrEqual = 2, GreaterThan = 3, GreaterThanOrEqual = 4 };

class ReactiveCondition_SimpleIntVariableComparison : public ReactiveCondition {
 public:
  ReactiveCondition_SimpleIntVariableComparison(ComparisonOperand operand, IntVariable* first, IntVariable* second)
      : operand_(operand), first_(first), second_(second) {}

  bool IsValid() const override;
  // Listens to both variables while enabled.
  void Enable();
  void Disable() { watching_.Clear(); }

 private:
  ComparisonOperand operand_;
  IntVariable* first_;
  IntVariable* second_;
  engine::Subscriptions watching_;
};

}  // namespace foundation
