// Fills labels with localised texts: the key's text asked of the localisation service over the
// bus, its "{0}" and "{1}" filled, and the label set right to left in Arabic. The text stays in
// logical order, since the text renderer joins and orders Arabic itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/label.hpp"
#include "foundation/localization/localization_system.hpp"

namespace foundation {

class Localizer {
 public:
  // Sends the localisation command with a key and answers its text; throws when no service handles it.
  using LocalizeCommand = std::function<std::string(std::string_view key)>;

  // Without a system no label's direction is touched.
  Localizer(LocalizeCommand command, const LocalizationSystem* system)
      : command_(std::move(command)), system_(system) {}

  // The text of the key with the arguments given; a second without a first is ignored.
  std::string Text(std::string_view key, std::optional<TextArgument> p1 = std::nullopt,
                   std::optional<TextArgument> p2 = std::nullopt) const;
  // The same, written into the label, which is left as it was when the command fails.
  std::string Localize(std::string_view key, engine::Label& label, std::optional<TextArgument> p1 = std::nullopt,
                       std::optional<TextArgument> p2 = std::nullopt) const;

 private:
  LocalizeCommand command_;
  const LocalizationSystem* system_;
};

// Keeps the label of its node showing a key's text, shown again whenever the language changes.
class LocalizedLabel : public engine::Component {
 public:
  LocalizedLabel(const Localizer& localizer, engine::Event<Language>& languageChanged)
      : localizer_(localizer), languageChanged_(languageChanged) {}

  void SetKey(std::string key, std::optional<TextArgument> p1 = std::nullopt,
              std::optional<TextArgument> p2 = std::nullopt);
  const std::string& Key() const { return key_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { subscription_.Reset(); }

 private:
  void Refresh();

  const Localizer& localizer_;
  engine::Event<Language>& languageChanged_;
  std::string key_;
  std::optional<TextArgument> p1_, p2_;
  engine::Subscription subscription_;
};

}  // namespace foundation
