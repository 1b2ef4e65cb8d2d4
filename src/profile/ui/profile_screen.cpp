/*
 * Fills the profile screen on each opening and carries out its two actions, renaming and
 * resetting. The numbers are read once per opening and do not follow later changes, so a reset
 * relies on the screen being opened anew. The name goes through the profile and is read back from
 * it.
 */
#include "profile/ui/profile_screen.hpp"

namespace profile {

void UI_ProfileScreen::Awake() {
  // For as long as the screen lives: the field also ends its edit as the screen closes.
  endEdit_ = views_.name.endEdit.Subscribe([this](const std::string& typed) { CommitName(typed); });
}

void UI_ProfileScreen::Activated() {
  UIBehaviour_Component::Activated();
  views_.name.SetText(services_.profile.Name());
  ShowStats();
}

void UI_ProfileScreen::CommitName(const std::string& typed) {
  // An unchanged name is not stored again, as when the field ends its edit merely because the
  // screen closes.
  if (typed != services_.profile.Name()) services_.profile.SetPlayerName(typed);
  // Shows what the profile kept, which differs from the typed text when the name was refused.
  views_.name.SetText(services_.profile.Name());
}

void UI_ProfileScreen::ShowStats() {
  auto& stored = services_.stored;
  views_.gamesPlayed.SetText(std::to_string(stored.gamesPlayed.Value()));
  views_.gamesWon.SetText(std::to_string(stored.gamesWon.Value()));
  views_.roundsPlayed.SetText(std::to_string(stored.roundsPlayed.Value()));
  views_.roundsWon.SetText(std::to_string(stored.roundsWon.Value()));
  views_.coins.SetText(std::to_string(services_.profile.Coins()));
}

void UI_ProfileScreen::AskToResetStats() {
  using foundation::GenericButtonColor;
  // The question stays open after this call, so its button holds a handle that turns empty if the
  // screen is gone, rather than a bare pointer.
  engine::Handle<UI_ProfileScreen> self(this);
  services_.popupOpenEvent.Invoke("reset_statistics", "reset_statistics_info",
                                  {foundation::GenericPopupButton(
                                       "cancel", [back = services_.back] { back(); }, GenericButtonColor::Blue),
                                   foundation::GenericPopupButton(
                                       "reset",
                                       [self] {
                                         if (!self) return;
                                         // The reset comes before the return to the profile, which
                                         // reads the counts as it opens.
                                         self->services_.profile.ResetStats();
                                         // The profile opens again under the question and shows the counts from
                                         // nothing.
                                         self->services_.back();
                                       },
                                       GenericButtonColor::Red)});
}

}  // namespace profile
