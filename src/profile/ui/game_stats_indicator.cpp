#include "profile/ui/game_stats_indicator.hpp"

namespace profile {

void UI_ProfileGameStatsIndicator::Activated() {
  UIBehaviour_Component::Activated();
  changes_ = lastGamesData_.Subscribe([this] { UpdateValue(); });
  views_.indexText.SetText(std::to_string(index_ + 1));
  UpdateValue();
}

void UI_ProfileGameStatsIndicator::Deactivated() {
  UIBehaviour_Component::Deactivated();
  changes_.Reset();
}

void UI_ProfileGameStatsIndicator::UpdateValue() {
  const auto& slots = lastGamesData_.Value();
  // A slot past the stored results, as in an empty list, is an empty slot.
  const int result =
      index_ >= 0 && static_cast<size_t>(index_) < slots.size() ? slots[static_cast<size_t>(index_)] : -1;
  views_.lostIcon.SetActive(result == 0);
  views_.wonIcon.SetActive(result == 1);
}

}  // namespace profile
