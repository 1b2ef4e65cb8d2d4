// A pack's card as the shop knows it: UI_IAPPack holds the pack it sells, and each of its amounts is
// a UI_IAPPack_ResourceAmount that shows one of the pack's rewards through a format, again whenever
// the screen above it opens.
#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/text/label.hpp"
#include "foundation/purchases/shop_catalogue.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace shell {

class UI_IAPPack : public engine::Component {
 public:
  explicit UI_IAPPack(foundation::IAPSystem_Pack pack) : pack_(std::move(pack)) {}
  const foundation::IAPSystem_Pack& Pack() const { return pack_; }

 private:
  foundation::IAPSystem_Pack pack_;
};

class UI_IAPPack_ResourceAmount : public engine::Component {
 public:
  // `context` holds one "{0}", the amount of reward number `resourceIndex`.
  UI_IAPPack_ResourceAmount(std::string context, int resourceIndex)
      : _context(std::move(context)), _resourceIndex(resourceIndex) {}

  void UpdateView();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { opened_.Reset(); }

 private:
  engine::Label* Label();

  engine::Handle<engine::Label> _text;
  std::string _context;
  int _resourceIndex = 0;
  engine::Handle<foundation::UIBehaviour> _uiBehaviour;
  engine::Subscription opened_;
};

}  // namespace shell
