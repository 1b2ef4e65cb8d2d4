// The in-game review prompt: five stars to rate the game. Four or five stars thank the player; one to
// three open a short popup that thanks them for the feedback. Either answer is given once.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/ui/ui_state.hpp"
#include "widgets/kit.hpp"

namespace shell {

class ReviewPopup : public engine::Component {
 public:
  // How long the lit stars stay before the popup answers, and the thanks before it closes.
  static constexpr double kAnswerSeconds = 0.6;
  static constexpr double kThanksSeconds = 1.4;
  static constexpr int kStars = 5;
  static constexpr int kGoodRating = 4;

  struct Parts {
    foundation::UISystem& ui;
    foundation::UIStateBase& reviewState;
    foundation::UIStateBase& feedbackState;
    std::function<void(int stars)> rated;
    std::function<void()> starSound;
  };

  ReviewPopup(Parts parts, std::array<engine::Image*, kStars> stars, engine::Label& body)
      : parts_(std::move(parts)), stars_(stars), body_(body) {}

  // Lights the first `stars` and answers a moment later.
  void Rate(int stars);
  // Clears the stars and the text, each time the popup opens.
  void Reset();

 private:
  void Answer(int stars);

  Parts parts_;
  std::array<engine::Image*, kStars> stars_;
  engine::Label& body_;
  bool answered_ = false;
};

ReviewPopup& BuildReviewPopups(widgets::Kit& kit, engine::Node& canvas, ReviewPopup::Parts parts);

}  // namespace shell
