// The review service behind the bus: asked for a review, it decides whether this is the moment (a
// won match, not too soon after the last ask, never once the player has rated) and then has the
// device's prompt ask. The player's answer comes back through Rated.
#pragma once

#include <functional>
#include <memory>

#include "foundation/bus/subsystem.hpp"
#include "foundation/variables/serializers.hpp"
#include "platform/review_prompt.hpp"
#include "platform/wall_clock.hpp"

namespace shell {

class AppReviewService : public foundation::Subsystem {
 public:
  static constexpr double kSecondsPerDay = 24 * 60 * 60;

  struct Stored {
    foundation::BoolVariable& rated;
    // UTC seconds of the last ask; 0 before the first.
    foundation::LongVariable& lastAsked;
  };
  struct Rules {
    const foundation::IntVariable& intervalDays;
    // Whether the game stands at a moment worth asking at, such as the end of a won match.
    std::function<bool()> goodMoment;
  };

  AppReviewService(std::unique_ptr<platform::ReviewPrompt> prompt, const platform::WallClock& clock, Stored stored,
                   Rules rules)
      : prompt_(std::move(prompt)), clock_(clock), stored_(stored), rules_(std::move(rules)) {}

  std::string ToString() const override { return "AppReviewService"; }
  void AddSupportedCommandGroups() override;
  std::any ExecuteCommand(const foundation::Command& command, const std::any& parameters) override;

  bool ShouldAsk() const;
  // The player gave the game `stars` of five; they are not asked again.
  void Rated(int stars);

 private:
  std::unique_ptr<platform::ReviewPrompt> prompt_;
  const platform::WallClock& clock_;
  Stored stored_;
  Rules rules_;
};

}  // namespace shell
