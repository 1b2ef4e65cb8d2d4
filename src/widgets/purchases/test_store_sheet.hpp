// The test store's confirmation sheet, above every screen and popup as the placeholder's ads are:
// a dim over everything, and a card rising from the bottom with a "Test store" badge, the pack and
// its price, a line saying that no money is charged, and `store_confirm` and a cancel (`continue`). After a
// confirmation it shows the store at work until the delivery. The back key cancels.
#pragma once

#include <functional>

#include "engine/core/handle.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/purchases/store.hpp"
#include "widgets/kit.hpp"

namespace widgets {

class TestStoreSheet final : public foundation::StorePresenter {
 public:
  // Under the full-screen ads, over everything else.
  static constexpr int kOrder = 29500;
  static constexpr float kRiseSeconds = 0.25f;

  TestStoreSheet(Kit& kit, engine::Node& canvas, std::function<void()> opened);

  void Confirm(const foundation::IAPSystem_Pack& pack, std::function<void(bool confirmed)> answered) override;
  void ShowProcessing(bool processing) override;
  bool OnBackKey() override;

  bool Showing() const;

 private:
  void Answer(bool confirmed);
  void SetShown(bool shown);

  std::function<void()> opened_;
  engine::Handle<engine::Node> root_;
  engine::Handle<engine::Node> card_;
  engine::Handle<engine::Node> buttons_;
  engine::Handle<engine::Node> processing_;
  engine::Handle<engine::Label> name_;
  engine::Handle<engine::Label> price_;
  std::function<void(bool)> answered_;
  engine::TweenRef rise_;
  bool processingShown_ = false;
};

}  // namespace widgets
