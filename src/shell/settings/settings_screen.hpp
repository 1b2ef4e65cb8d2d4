// The settings popup's behaviour: five stored switches (music, sound, vibrations, hints, scoring
// hints), the game's version, the support, privacy and terms pages, and the ways on to the language
// popup and the rules. Each switch stores its value and draws itself as it changes.
#pragma once

#include <array>
#include <functional>

#include "engine/text/label.hpp"
#include "foundation/bus/url_opener.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/variables/serializers.hpp"
#include "widgets/counters.hpp"

namespace shell {

enum class SettingOption { Music, Sound, Vibrations, Hints, ScoringHints };

class DominoesSettings : public foundation::UIBehaviour_Component {
 public:
  struct Option {
    widgets::Switch& view;
    foundation::BoolVariable& variable;
  };

  struct Services {
    // The remote endpoints record, asked for each time the screen opens; null when none answers.
    std::function<const foundation::EndpointsConfigVariable*()> endpoints;
    foundation::UrlOpener& urlOpener;
    foundation::UIStateBase& scoringAndRules;
    foundation::UIStateBase& language;
    const char* version;
  };

  // The options in the order of SettingOption.
  DominoesSettings(std::array<Option, 5> options, engine::Label& applicationVersion, Services services)
      : options_(options), applicationVersion_(applicationVersion), services_(std::move(services)) {}

  void Activated() override;
  void Deactivated() override;

  void ChangeMusic(bool isOn) { Change(SettingOption::Music, isOn); }
  void ChangeSound(bool isOn) { Change(SettingOption::Sound, isOn); }
  void ChangeVibrations(bool isOn) { Change(SettingOption::Vibrations, isOn); }
  void ChangeHints(bool isOn) { Change(SettingOption::Hints, isOn); }
  void ChangeScoringHints(bool isOn) { Change(SettingOption::ScoringHints, isOn); }

  void SupportClick();
  void PrivacyPolicyClick();
  void TermsAndConditionsClick();
  void ScoringAndRulesClick() { services_.scoringAndRules.Activate(); }
  void LanguageClick() { services_.language.Activate(); }

 private:
  void Change(SettingOption option, bool isOn, bool animate = true);
  void Open(const std::string& (foundation::EndpointsConfigVariable::*address)() const);

  std::array<Option, 5> options_;
  engine::Label& applicationVersion_;
  Services services_;
  const foundation::EndpointsConfigVariable* endpointConfig_ = nullptr;
  engine::Subscriptions listeners_;
};

}  // namespace shell
