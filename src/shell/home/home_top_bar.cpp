/*
 * Builds home's top bar and keeps the player's name and picture in it up to date. The portrait,
 * name, level star and experience bar all hang from one button's node, so they move and take
 * touches together, while the coins hang from the root. UI_HomeProfile redraws everything it owns
 * through Show, on activation and after a change of name, photo or language.
 */
#include "shell/home/home_top_bar.hpp"

#include "widgets/art.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {

using widgets::Place;

constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kTopRight{1, 1};
// The portrait's box and where the name and the level start beside it.
constexpr float kMargin = 30;
constexpr float kPortrait = 136;
// 30 + 136 + 18 = 184 from the root's left edge. Children of the profile area subtract kMargin,
// because that area already starts 30 in, which leaves 154.
constexpr float kBesideX = kMargin + kPortrait + 18;
constexpr glm::vec2 kNameSize{330, 60};
constexpr glm::vec2 kBarSize{210, 26};
constexpr float kStar = 88;
constexpr glm::vec2 kCoinsSize{250, 84};

// The portrait and the name are one touch area, a finger's height at least.
engine::ui::Button& ProfileArea(engine::Node& root) {
  auto& area =
      widgets::Add(root, "profile", Place::At(kTopLeft, {kMargin, -kMargin}, {kBesideX + kNameSize.x, kPortrait}));
  auto& button = area.Add<engine::ui::Button>();
  button.squash = false;
  return button;
}

// Hands the label and the bar back through the two pointers, which BuildHomeTopBar dereferences,
// so both must be set. The star overlaps the bar's left end: the bar starts at 154 + 44 = 198, and
// the star, centred near 182, reaches to about 226.
void LevelBar(widgets::Kit& kit, engine::Node& area, engine::Label*& level, widgets::FilledProgressBar*& exp) {
  const float barX = kBesideX - kMargin + kStar * 0.5f;
  exp = &widgets::MakeProgressBar(area, "exp_bar", Place::At(kTopLeft, {barX, -96}, kBarSize),
                                  widgets::ButtonColor::Blue, 0);
  auto& star = widgets::Picture(area, "level_star", art::ui::level_star, Place::Centre({0, 0}, glm::vec2(kStar)));
  auto& node = star.GetNode();
  node.SetAnchors(kTopLeft, kTopLeft);
  node.SetPivot({0.5f, 0.5f});
  node.SetAnchoredPosition({kBesideX - kMargin + kStar * 0.32f, -96 - kBarSize.y / 2});
  level = &widgets::Literal(kit, node, "level", "1", Place::Centre({0, -3}, {kStar * 0.6f, kStar * 0.45f}),
                            {.type = widgets::Type::Small, .lip = widgets::palette::kBlue.lip});
}

}  // namespace

// The coins pill's top lies 30 + (128 - 84) / 2 = 52 units down, which centres it in a band 128
// high below the margin.
HomeTopBar BuildHomeTopBar(widgets::Kit& kit, engine::Node& root, float coinsRight) {
  auto& button = ProfileArea(root);
  auto& area = button.GetNode();
  auto portrait = widgets::MakePortrait(area, "portrait", art::portraits::default_,
                                        Place::At(kTopLeft, {0, 0}, glm::vec2(kPortrait)));
  auto& name = widgets::Literal(
      kit, area, "name", "", Place::At(kTopLeft, {kBesideX - kMargin, -14}, kNameSize),
      {.type = widgets::Type::Heading, .lip = widgets::palette::kBlue.lip, .align = engine::HorizontalAlign::Left});
  engine::Label* level = nullptr;
  widgets::FilledProgressBar* exp = nullptr;
  LevelBar(kit, area, level, exp);
  // The plus that leads to the shop waits for the shop.
  auto coins = widgets::MakePill(kit, root, "coins", art::ui::coin,
                                 Place::At(kTopRight, {-coinsRight, -kMargin - (128 - kCoinsSize.y) / 2}, kCoinsSize));
  return HomeTopBar{button, portrait, name, *level, *exp, coins};
}

// Shows the current values at once, since the subscriptions only report later changes.
void UI_HomeProfile::Activated() {
  UIBehaviour_Component::Activated();
  Show();
  changes_ += playerName_.Subscribe([this] { Show(); });
  changes_ += profile_.Photo().changed.Subscribe([this] { Show(); });
  changes_ += languageChanged_.Subscribe([this](foundation::Language) { Show(); });
}

// Without the clear, the next activation would add a second set of subscriptions to the first.
void UI_HomeProfile::Deactivated() {
  UIBehaviour_Component::Deactivated();
  changes_.Clear();
}

// An empty name shows the localized default, which is why a change of language leads here too. The
// handles are checked because the label or the image may be gone.
void UI_HomeProfile::Show() {
  auto shown = profile_.Name();
  if (auto* name = name_.Get()) {
    if (shown.empty()) {
      localizer_.Localize(kDefaultPlayerNameKey, *name);
    } else {
      name->SetText(shown);
    }
  }
  if (auto* portrait = portrait_.Get()) portrait->sprite = profile_.AvatarSprite();
}

}  // namespace shell
