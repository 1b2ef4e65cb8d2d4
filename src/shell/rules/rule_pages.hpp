// The rules as illustrated sections: a picture of the table, a heading and a paragraph each. Every
// mode has its run of sections, and the general rules have theirs; the popups lay them out as
// pages to turn or as one column to scroll.
#pragma once

#include <span>

#include "match/mode.hpp"
#include "widgets/kit.hpp"

namespace shell {

struct RuleSection {
  const engine::SpriteFrame* picture;
  const char* title;
  const char* body;
};

std::span<const RuleSection> ModeRules(match::EMode mode);
std::span<const RuleSection> GeneralRules();

// The height of one section laid out at a width.
float RuleSectionHeight();
// One section in a node of its own, at the top of `parent`, moved down by `top`.
engine::Node& BuildRuleSection(widgets::Kit& kit, engine::Node& parent, const RuleSection& section, float top);

}  // namespace shell
