/*
 * Keeps the rules as constant runs of sections and draws one section at a time. ModeRules and
 * GeneralRules answer views over arrays that last for the whole program, so a caller may keep them
 * without copying. BuildRuleSection stacks picture, title and body downwards from the section's
 * top, while RuleSectionHeight gives one fixed step, so a caller can work out each `top` before
 * anything is built.
 */
#include "shell/rules/rule_pages.hpp"

#include <array>

#include "art/sprites.hpp"
#include "widgets/type.hpp"

namespace shell {
namespace {

using widgets::Place;

constexpr float kPictureHeight = 360;
constexpr float kTitleHeight = 76;
constexpr float kBodyHeight = 250;
constexpr float kGap = 20;

constexpr RuleSection kBasics{&art::rules::match, "rules_basics_title", "rules_basics_body"};
constexpr RuleSection kMatch{&art::rules::match, "rules_match_title", "rules_match_body"};
constexpr RuleSection kBoneyard{&art::rules::boneyard, "rules_boneyard_title", "rules_boneyard_body"};
constexpr RuleSection kPass{&art::rules::pass, "rules_pass_title", "rules_pass_body"};
constexpr RuleSection kAllFives{&art::rules::all_fives, "rules_all_fives_title", "rules_all_fives_body"};
constexpr RuleSection kSpinner{&art::rules::spinner, "rules_spinner_title", "rules_spinner_body"};
constexpr RuleSection kDomino{&art::rules::domino, "rules_domino_title", "rules_domino_body"};
constexpr RuleSection kBlocked{&art::rules::blocked, "rules_blocked_title", "rules_blocked_body"};

constexpr std::array kAllFivesRules{kMatch, kAllFives, kSpinner, kDomino};
constexpr std::array kDrawRules{kMatch, kBoneyard, kDomino};
constexpr std::array kBlockRules{kMatch, kPass, kBlocked};
constexpr std::array kGeneralRules{kBasics, kMatch, kBoneyard, kPass, kAllFives, kDomino, kBlocked};

}  // namespace

std::span<const RuleSection> ModeRules(match::EMode mode) {
  switch (mode) {
    case match::EMode::AllFives:
      return kAllFivesRules;
    case match::EMode::Block:
      return kBlockRules;
    case match::EMode::Draw:
      // Draw shares the return after the switch, so a value outside the enumerators also gets a
      // run of sections.
      break;
  }
  return kDrawRules;
}

std::span<const RuleSection> GeneralRules() { return kGeneralRules; }

// 360 + 76 + 250 + 3 * 20 = 746. Two gaps part the three pieces and the third stays free under the
// body, before the next section.
float RuleSectionHeight() { return kPictureHeight + kTitleHeight + kBodyHeight + 3 * kGap; }

engine::Node& BuildRuleSection(widgets::Kit& kit, engine::Node& parent, const RuleSection& section, float top) {
  float width = parent.Size().x;
  auto& node = widgets::Add(parent, "section", Place::At({0.5f, 1}, {0, -top}, {width, RuleSectionHeight()}));
  // A wide picture shrinks to the section and keeps its proportions, a narrow one is not enlarged:
  // 1200 across in 900 is drawn at 0.75. The text starts under the drawn height, not under
  // `kPictureHeight`.
  glm::vec2 picture = section.picture->size * std::min(1.0f, width / section.picture->size.x);
  widgets::Picture(node, "picture", *section.picture, Place::At({0.5f, 1}, {0, 0}, picture));
  float y = -picture.y - kGap;
  widgets::Text(kit, node, "title", section.title, Place::At({0.5f, 1}, {0, y}, {width, kTitleHeight}),
                {.type = widgets::Type::Title, .color = widgets::palette::kInk});
  y -= kTitleHeight + kGap;
  widgets::Text(kit, node, "body", section.body, Place::At({0.5f, 1}, {0, y}, {width - 20, kBodyHeight}),
                {.type = widgets::Type::Body, .color = widgets::palette::kInk, .wrap = true});
  return node;
}

}  // namespace shell
