#include "app/daily_challenge.hpp"

#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/type.hpp"

namespace app {
namespace {
// Under the popups and the top bar, as the shop is.
constexpr int kScreenOrder = -1;
constexpr glm::vec2 kTop{0.5f, 1};
constexpr glm::vec2 kHomeButtonAt{-400, -720};

// Shows a feature's root on home while the feature is open to the player.
class UI_ShownWhile : public foundation::UIBehaviour_Component {
 public:
  UI_ShownWhile(engine::Node& root, std::function<bool()> shown) : root_(root), shown_(std::move(shown)) {}
  void Activated() override {
    UIBehaviour_Component::Activated();
    if (auto* root = root_.Get()) root->SetActive(shown_());
  }

 private:
  engine::Handle<engine::Node> root_;
  std::function<bool()> shown_;
};
}  // namespace

DailyChallengeScreens::DailyChallengeScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                                             ProgressScreens& progress, GameScreen& game)
    : services_(services),
      progress_(progress),
      game_(game),
      controller_(services.DailyChallenge(), services.WallClock()) {
  auto& profile = services.Profile();
  screen_ = &events::BuildChallengePopup(kit, canvas, services.ui, services.states.dailyChallenge,
                                         services.states.dailyChallengeWon,
                                         {.controller = controller_,
                                          .profileHandler = profile.Handler(),
                                          .resourcesPanel = progress.TopPanel(),
                                          .audio = services.Audio(),
                                          .rewardedAds = services.GetAds().system.rewardedAds,
                                          .dispatcher = services.dispatcher,
                                          .coins = profile.GetInventory().Coins(),
                                          .shopState = services.states.shop,
                                          .homeState = services.states.home,
                                          .play = [this](events::CalendarDay, int step) { Play(step); },
                                          .localizer = &services.Localizer()});
  screen_->GetNode().SetSortingOrder(kScreenOrder);
}

bool DailyChallengeScreens::Unlocked() const {
  auto& variables = services_.DailyChallenge();
  return variables.enabled.Value() &&
         services_.Profile().Stored().achievedLevel.Value() >= variables.unlockLevel.Value();
}

void DailyChallengeScreens::AddHomeButton(widgets::Kit& kit, const shell::HomeLayout& home) {
  auto& services = services_;
  auto& root =
      widgets::Add(home.content, "daily_challenge_feature", widgets::Place::At(kTop, kHomeButtonAt, {200, 160}));
  widgets::MakeRoundButton(kit, root,
                           {.name = "daily_challenge",
                            .color = widgets::ButtonColor::Orange,
                            .place = widgets::Place::At(kTop, {0, 0}, {140, 140}),
                            .icon = art::events::cup_gold,
                            .onClick = [&services] { services.states.dailyChallenge.Activate(); }});
  widgets::Text(kit, root, "caption", "daily_challenge_title", widgets::Place::At({0.5f, 0}, {0, 0}, {220, 50}),
                {.type = widgets::Type::Heading, .lip = widgets::palette::kInk});
  home.content.Add<UI_ShownWhile>(root, [this] { return Unlocked(); });
}

void DailyChallengeScreens::Play(int step) {
  auto& settings = game_.Settings();
  const auto mode = settings.HasCurrentMode() ? settings.CurrentMode().Mode() : rules::EMode::Draw;
  settings.PrepareMatch(mode, false, false, false, std::nullopt);
  settings.ForcedAiLevel = controller_.AiLevelOfStep(step);
  game_.PlayEventMatch({&services_.states.dailyChallenge, &services_.states.dailyChallengeWon});
  progress_.Manager().FireJigsawLevel({.stateToReturnAfterWon = &services_.states.dailyChallengeWon,
                                       .stateToReturnAfterQuit = &services_.states.dailyChallenge});
}

}  // namespace app
