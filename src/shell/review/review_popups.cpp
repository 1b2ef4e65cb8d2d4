/*
 * Builds the star prompt and its feedback popup, and runs the prompt from tap to close. A tap on a
 * star goes to Rate, which lights the stars, reports the number and leaves Answer to run after a
 * pause. Answer then either swaps the text for thanks and closes later, or trades the prompt for
 * the feedback popup. The answered flag holds off further taps until Reset, which runs each time
 * the prompt opens.
 */
#include "shell/review/review_popups.hpp"

#include "engine/tween/node_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/panels.hpp"

namespace shell {
namespace {
using widgets::Place;
constexpr glm::vec2 kStarSize{130, 130};
constexpr auto kUnlit = widgets::palette::kGrey.bottom;

void SetKey(engine::Label& label, std::string key) {
  // A label without a localized part keeps its text.
  if (auto* localized = label.GetNode().Get<foundation::LocalizedLabel>()) localized->SetKey(std::move(key));
}
}  // namespace

void ReviewPopup::Rate(int stars) {
  if (answered_) return;
  answered_ = true;
  for (int i = 0; i < kStars; ++i) {
    stars_[i]->color = i < stars ? widgets::Color::White() : kUnlit;
    // Each lit star starts 0.05 s after the one before, so with five stars the last begins at 0.2
    // s.
    if (i < stars) engine::tween::PunchScale(stars_[i]->GetNode(), glm::vec3(0.25f), 0.3f).Delay(0.05f * i);
  }
  if (parts_.starSound) parts_.starSound();
  // The number is reported before the pause, so leaving the popup early does not lose it.
  if (parts_.rated) parts_.rated(stars);
  engine::Routines::Current().After(*this, kAnswerSeconds, [this, stars] { Answer(stars); });
}

void ReviewPopup::Answer(int stars) {
  auto& ui = parts_.ui;
  // The player may have left during the pause; going back now would then act on another screen.
  if (ui.CurrentState() != &parts_.reviewState) return;
  if (stars >= kGoodRating) {
    SetKey(body_, "review_thanks");
    engine::Routines::Current().After(*this, kThanksSeconds, [this] {
      // Checked again, because the thanks stay long enough for the player to close the popup
      // first.
      if (parts_.ui.CurrentState() == &parts_.reviewState) parts_.ui.OnBack();
    });
    return;
  }
  // The prompt is left before the feedback state starts; in the other order, going back would act
  // on the feedback.
  ui.OnBack();
  parts_.feedbackState.Activate();
}

void ReviewPopup::Reset() {
  answered_ = false;
  for (auto* star : stars_) star->color = kUnlit;
  SetKey(body_, "review_body");
}

ReviewPopup& BuildReviewPopups(widgets::Kit& kit, engine::Node& canvas, ReviewPopup::Parts parts) {
  auto& ui = parts.ui;
  auto close = [&ui] { ui.OnBack(); };
  auto& root = widgets::Add(canvas, "review", Place::Fill());
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "review_title", .size = {900, 820}});
  auto& body = popup.Text("review_body");
  auto& row = widgets::Add(popup.Body(), "stars", Place::Centre({0, 0}, {780, 150}));
  auto& layout = row.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Horizontal);
  layout.spacing = 22;
  layout.childAlignment = engine::ui::align::kMiddleCenter;
  std::array<engine::Image*, ReviewPopup::kStars> stars{};
  for (int i = 0; i < ReviewPopup::kStars; ++i) {
    auto& star =
        widgets::Picture(row, "star_" + std::to_string(i + 1), art::ui::star, Place::Centre({0, 0}, kStarSize), kUnlit);
    stars[i] = &star;
  }
  popup.Row({{.name = "continue", .label = "review_later", .color = widgets::ButtonColor::Blue, .onClick = close}});
  // Taken before `parts` is moved into the component, since both states are still needed further
  // down.
  auto& reviewState = parts.reviewState;
  auto& feedbackState = parts.feedbackState;
  auto& behaviour = root.Add<ReviewPopup>(std::move(parts), stars, body);
  for (int i = 0; i < ReviewPopup::kStars; ++i) {
    auto& node = stars[i]->GetNode();
    stars[i]->raycastTarget = true;
    auto& button = node.Add<engine::ui::Button>();
    // Indices start at 0 and ratings at 1: the fourth star has i = 3 and sends 4, the lowest
    // rating that gets the thanks.
    node.Add<widgets::ClickBinding>(button.clicked.Subscribe([&behaviour, i] { behaviour.Rate(i + 1); }));
  }
  auto& opened = root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&reviewState},
                                                   foundation::PopupTransition(0.25f, "card_root"));
  // Without this, a second opening would still show the old stars and ignore taps.
  root.Add<widgets::ClickBinding>(opened.onOpen.Subscribe([&behaviour] { behaviour.Reset(); }));

  auto& feedback = widgets::Add(canvas, "review_feedback", Place::Fill());
  widgets::PopupFrame thanks(kit, feedback, {.name = "Content", .title = "review_feedback_title", .size = {900, 700}});
  thanks.Text("review_feedback_body");
  thanks.Row({{.name = "continue", .label = "close", .color = widgets::ButtonColor::Green, .onClick = close}});
  feedback.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&feedbackState},
                                        foundation::PopupTransition(0.25f, "card_root"));
  return behaviour;
}

}  // namespace shell
