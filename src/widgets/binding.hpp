// Keeps a subscription for as long as its node lives, for actions wired to a widget's events.
#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace widgets {

class ClickBinding : public engine::Component {
 public:
  explicit ClickBinding(engine::Subscription subscription) : subscription_(std::move(subscription)) {}

 private:
  engine::Subscription subscription_;
};

}  // namespace widgets
