// The player's photo in a picture of a screen: drawn when the screen opens and again whenever a new
// photo is stored while the picture is on.
#pragma once

#include "engine/render/image.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/profile_handler.hpp"

namespace profile {

class UI_UserProfilePicture : public foundation::UIBehaviour_Component {
 public:
  UI_UserProfilePicture(PlayerPhoto& profilePic, engine::Image& image) : profilePic_(profilePic), image_(image) {}

  void Activated() override {
    UIBehaviour_Component::Activated();
    UpdateImage();
  }
  void UpdateImage() {
    if (image_) image_->sprite = profilePic_.Sprite();
  }

 protected:
  void OnEnable() override {
    changed_ = profilePic_.changed.Subscribe([this] { UpdateImage(); });
  }
  void OnDisable() override { changed_.Reset(); }

 private:
  PlayerPhoto& profilePic_;
  engine::Handle<engine::Image> image_;
  engine::Subscription changed_;
};

}  // namespace profile
