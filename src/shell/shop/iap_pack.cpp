/*
 * Fills a reward's label from the pack found above it in the tree, when the widget is enabled and
 * at each opening of the screen it belongs to.
 */
#include "shell/shop/iap_pack.hpp"

#include <fmt/format.h>

namespace shell {

void UI_IAPPack_ResourceAmount::Awake() {
  if (auto* behaviour = GetNode().GetInParents<foundation::UIBehaviour>()) _uiBehaviour = *behaviour;
}

void UI_IAPPack_ResourceAmount::OnEnable() {
  // The screen's root may have come after this widget was built; it is looked for again.
  if (!_uiBehaviour.Get()) Awake();
  UpdateView();
  if (auto* behaviour = _uiBehaviour.Get()) opened_ = behaviour->onOpen.Subscribe([this] { UpdateView(); });
}

engine::Label* UI_IAPPack_ResourceAmount::Label() {
  if (!_text) {
    if (auto* label = GetNode().Get<engine::Label>()) _text = *label;
  }
  return _text.Get();
}

void UI_IAPPack_ResourceAmount::UpdateView() {
  auto* pack = GetNode().GetInParents<UI_IAPPack>();
  auto* label = Label();
  if (!pack || !label) return;
  const auto& rewards = pack->Pack().Rewards;
  // An index outside the rewards leaves the label's text as it is. In range, a context of "x{0}"
  // and an amount of 500 give "x500".
  if (_resourceIndex < 0 || static_cast<size_t>(_resourceIndex) >= rewards.size()) return;
  label->SetPlainText(fmt::format(fmt::runtime(_context), rewards[static_cast<size_t>(_resourceIndex)].amount));
}

}  // namespace shell
