// Where downloadable content comes from: a stored base address, handed to the asset delivery
// whenever it changes and once the systems are up. An empty address keeps the content local.
#pragma once

#include <functional>
#include <string>

#include "foundation/events/game_event.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {

class ContentDeliveryHandler {
 public:
  ContentDeliveryHandler(StringVariable& contentBaseUrl, SimpleEvent& initializeEvent,
                         std::function<void(const std::string&)> apply)
      : contentBaseUrl_(contentBaseUrl), apply_(std::move(apply)) {
    subscriptions_ += contentBaseUrl_.Subscribe([this] { UpdateUrl(); });
    subscriptions_ += initializeEvent.Subscribe([this] { UpdateUrl(); });
    UpdateUrl();
  }

  const std::string& BaseUrl() const { return baseUrl_; }
  void UpdateUrl() {
    baseUrl_ = contentBaseUrl_.Value().value_or(std::string());
    if (apply_) apply_(baseUrl_);
  }

 private:
  StringVariable& contentBaseUrl_;
  std::function<void(const std::string&)> apply_;
  std::string baseUrl_;
  engine::Subscriptions subscriptions_;
};

}  // namespace foundation
