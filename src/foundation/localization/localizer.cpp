/*
 * Fetches a key's text through the command, fills in up to two arguments and writes the result to
 * a label. LocalizedLabel remembers its key and arguments so it can repeat this whenever its node
 * is enabled or the language changes.
 */
#include "foundation/localization/localizer.hpp"

namespace foundation {

std::string Localizer::Text(std::string_view key, std::optional<TextArgument> p1,
                            std::optional<TextArgument> p2) const {
  std::string text = command_(key);
  // Without a first argument the text is returned unfilled, placeholders included.
  if (!p1) return text;
  if (!p2) return FillPlaceholders(text, std::array{*p1});
  return FillPlaceholders(text, std::array{*p1, *p2});
}

std::string Localizer::Localize(std::string_view key, engine::Label& label, std::optional<TextArgument> p1,
                                std::optional<TextArgument> p2) const {
  std::string text = Text(key, std::move(p1), std::move(p2));
  label.SetText(text);
  if (system_) {
    label.SetDirection(system_->RightToLeft() ? engine::TextDirection::RightToLeft
                                              : engine::TextDirection::LeftToRight);
  }
  return text;
}

void LocalizedLabel::SetKey(std::string key, std::optional<TextArgument> p1, std::optional<TextArgument> p2) {
  key_ = std::move(key);
  p1_ = std::move(p1);
  p2_ = std::move(p2);
  // While inactive the values are only stored; OnEnable shows them later.
  if (ActiveAndEnabled()) Refresh();
}

void LocalizedLabel::OnEnable() {
  subscription_ = languageChanged_.Subscribe([this](Language) { Refresh(); });
  // The language may have changed while the label was disabled and not subscribed, so it refreshes
  // at once.
  Refresh();
}

void LocalizedLabel::Refresh() {
  auto* label = GetNode().Get<engine::Label>();
  if (label && !key_.empty()) localizer_.Localize(key_, *label, p1_, p2_);
}

}  // namespace foundation
