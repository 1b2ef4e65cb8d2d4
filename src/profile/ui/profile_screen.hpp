// The profile screen's behaviour: the player's name, edited in place, the statistics as they stand
// when it opens, and the reset of the statistics, which asks first.
#pragma once

#include <functional>

#include "engine/text/label.hpp"
#include "engine/ui/input_field.hpp"
#include "foundation/events/payloads.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"

namespace profile {

class UI_ProfileScreen : public foundation::UIBehaviour_Component {
 public:
  struct Services {
    ProfileHandler& profile;
    ProfileVariables& stored;
    foundation::PopupEvent& popupOpenEvent;
    // Closes the newest popup: the question, or the profile itself.
    std::function<void()> back;
  };
  struct Views {
    engine::ui::InputField& name;
    engine::Label& gamesPlayed;
    engine::Label& gamesWon;
    engine::Label& roundsPlayed;
    engine::Label& roundsWon;
    engine::Label& coins;
  };

  UI_ProfileScreen(Services services, Views views) : services_(std::move(services)), views_(views) {}

  void Activated() override;
  void Close() { services_.back(); }
  void AskToResetStats();
  // Keeps the name typed; a name of nothing but white space leaves the stored one.
  void CommitName(const std::string& typed);

 protected:
  void Awake() override;

 private:
  void ShowStats();

  Services services_;
  Views views_;
  engine::Subscription endEdit_;
};

}  // namespace profile
