// The in-match tutorial: a short run of steps over a new player's first match, each a popup with a
// text that may point the hand at the best tile to lay or at the rules button, wait for a tap, or
// lead straight into the next step. The player's turn asks for a step at its start and waits while
// one shows; the golden-tile offer runs a step of its own that points at the golden tile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/variables/serializers.hpp"
#include "match/tutorial_steps.hpp"
#include "shell/tutorial/tutorial_popup.hpp"

namespace shell {

class TutorialController : public engine::Component, public match::TutorialSteps {
 public:
  // Nearer the camera by this, a pointed tile shows above the popup's dim.
  static constexpr float kTileLift = 0.7f;
  static constexpr float kGoldenTileLift = 2.5f;
  static constexpr float kOpenSeconds = 0.25f;
  inline static const glm::vec3 kRulesHandOffset{-0.1f, -1, -0.5f};

  struct Setup {
    TutorialPopupLayout layout;
    std::vector<match::TutorialStep> steps;
    // The remote switch of the whole tutorial.
    const foundation::BoolVariable& tutorialEnabled;
    // Shared with the power-up popup, which sets it while its own tutorial shows.
    foundation::BoolVariable& isPowerupTutorialActive;
    // Set once the last step of the list has ended.
    foundation::BoolVariable& tutorialCompleted;
    const foundation::Localizer& localizer;
    std::function<void(const std::string& step)> sendFtueEvent;
    // The board's view of a tile, or none.
    std::function<engine::Node*(const rules::TileValue&)> tileNode;
    // The HUD's rules button.
    engine::ui::Button& rulesButton;
    // Stays above the popup through every step, so that the match can always be left by touch.
    engine::Node* homeButton = nullptr;
    // What a step lifts above the popup draws at `liftedOrder`; the hand above that.
    int liftedOrder = 0;
    int handOrder = 0;
  };

  explicit TutorialController(Setup setup);

  glm::vec3 handOffset{-0.1f, -0.4f, -0.5f};

  bool CheckTutorialStep(rules::EMode mode, opponents::Player& player, rules::Table& table,
                         engine::CancellationToken token, int delay) override;
  engine::Task<> StartGoldenTileTutorialStep(match::TutorialStep step, int textParam,
                                             engine::Handle<engine::Node> tileToPoint,
                                             engine::Handle<engine::Node> counter, int delay) override;
  engine::Task<> WaitForTutorialStep() override;
  bool InputBlocked() const override { return inputBlocked_; }
  void SetInputBlocked(bool blocked) { inputBlocked_ = blocked; }
  bool IsPowerupTutorialActive() const override;

  // Ends the step that shows: the popup's tap, and the rules button during a rules step.
  void CompleteTutorialStep();
  bool IsTutorialInProgress() const { return isTutorialInProgress_; }
  const std::vector<match::TutorialStep>& Steps() const { return setup_.steps; }

 protected:
  void OnEnable() override;
  void Update(float deltaSeconds) override;

 private:
  struct Lifted {
    engine::Handle<engine::Node> node;
    std::optional<int> order;
  };
  static engine::Task<> StartTutorialStep(engine::Handle<TutorialController> self, size_t index,
                                          rules::TileRef bestTile, engine::CancellationToken token, int delay);
  static engine::Task<> RunGoldenTileStep(engine::Handle<TutorialController> self, match::TutorialStep step,
                                          int textParam, engine::Handle<engine::Node> tile,
                                          engine::Handle<engine::Node> counter, engine::CancellationToken token,
                                          int delay);
  static engine::Task<> WaitWhileInProgress(engine::Handle<TutorialController> self, engine::CancellationToken token);
  void BeginStep(const match::TutorialStep& step, glm::vec2 frame, bool goldenIcon);
  void ShowStep(const match::TutorialStep& step, std::optional<int> textParam);
  void PointAtTile(const rules::TileRef& tile);
  void PointAtRulesButton();
  void PointHand(glm::vec3 position);
  void HideHand();
  void Lift(engine::Node& node);
  void DropLifted();
  void OpenPopup();
  // A step cut short: nothing more of it shows, and nothing waits on it.
  void AbandonStep();
  void SendFtueStep(int id) const;

  Setup setup_;
  bool isTutorialInProgress_ = false;
  bool inputBlocked_ = false;
  std::function<void()> onComplete_;
  std::optional<size_t> currentStep_;
  std::vector<Lifted> lifted_;
  engine::CancellationToken cancellationToken_;
  rules::EMode mode_ = rules::EMode::Draw;
  opponents::Player* player_ = nullptr;
  rules::Table* table_ = nullptr;
  bool listeningToRules_ = false;
  engine::Subscription rulesClick_;
  engine::Subscription continueClick_;
};

}  // namespace shell
