/*
 * Builds five popups up front, each tied to its own UI state, so opening one later means
 * activating that state. Settings is given the states of the language and how-to-play popups and
 * so can lead on to both, while the hub gets the state of the rules popup. The callbacks hold
 * references to services and hub, so both must outlive the popups.
 */
#include "app/shell_popups.hpp"

#include "match/popups/match_popups.hpp"

#include "shell/rules/how_to_play.hpp"
#include "shell/rules/match_enter.hpp"
#include "shell/settings/language_popup.hpp"
#include "shell/settings/settings_popup.hpp"
#include "shell/version.hpp"

namespace app {

void BuildShellPopups(widgets::Kit& kit, engine::Engine& engine, Services& services, engine::Node& canvas,
                      match::DominoesGameplaySettings& hub, std::function<void()> startLevel) {
  auto& states = services.states;
  auto& match = services.Match();
  shell::BuildSettingsPopup(
      kit, canvas, services.ui, states.settings,
      {services.settings.music, services.settings.sound, services.settings.vibration, match.hints, match.scoreHints},
      {.endpoints = [&services]() -> const foundation::EndpointsConfigVariable* {
         // The lookup runs when this function is called, not while the popup is built. Its
         // fallback is nullptr, so whoever calls it has to be ready for no config.
         return services.bus.ExecuteWithDefault<foundation::EndpointsConfigVariable*>(
             foundation::RemoteConfigCommands::GetConfigByType, nullptr,
             foundation::RemoteConfigRequest{typeid(foundation::EndpointsConfigVariable)});
       },
       .urlOpener = services.Links(),
       .scoringAndRules = states.howToPlay,
       .language = states.language,
       .version = shell::kVersion})
      .GetNode()
      .SetSortingOrder(kPopupOrder);
  shell::BuildLanguagePopup(kit, canvas, services.ui, states.language, services.settings.language)
      .GetNode()
      .SetSortingOrder(kPopupOrder);
  // The mode is passed as a function, so the popup gets the hub's mode at the moment it asks.
  // startLevel is moved away here and must not be used further down.
  shell::BuildMatchEnterPopup(kit, canvas, services.ui, states.matchEnter,
                              {.currentMode = [&hub] { return hub.CurrentMode().Mode(); },
                               .pages = {.input = engine.GetInput(),
                                         .clock = engine.GetClock(),
                                         .whoosh = [&services] { services.Audio().PlayWhooshMain(); },
                                         .uiSystem = &services.ui,
                                         .activeState = &states.matchEnter},
                               .startMatch = std::move(startLevel)})
      .GetNode()
      .SetSortingOrder(kPopupOrder);
  hub.matchEnter = &states.matchEnter;
  shell::BuildHowToPlayPopup(
      kit, canvas, services.ui, states.howToPlay, [&hub] { return hub.CurrentMode().Mode(); }, match.isGameplayActive)
      .GetNode()
      .SetSortingOrder(kPopupOrder);
  // Whatever found no video to play, in a match or on the lucky spin, says so here, over them all.
  auto& noVideo = widgets::Add(canvas, "no_video", widgets::Place::Fill());
  // The order is set on a node of its own: 36 puts it above the 30 of the other popups built here.
  noVideo.SetSortingOrder(kNoVideoOrder);
  match::BuildAdNotLoadedPopup(kit, noVideo, services.ui, states.adNotLoaded);
}

}  // namespace app
