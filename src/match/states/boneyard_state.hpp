// The human draws from the boneyard, one clicked tile at a time, until a drawn tile fits or the
// boneyard is empty. Luck decides whether the clicked tile or another one is drawn.
#pragma once

#include "match/state.hpp"

namespace match {

class BoneyardState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "BoneyardState"; }

  engine::Task<> Start() override;
  engine::Task<> TileClicked(rules::TileRef tile, bool isDragging) override;
  bool CanUsePowerup(EPowerup powerup) const override;
  engine::Task<bool> LuckyDrawClicked(bool highCPM) override;

 protected:
  void DisposeState() override;

 private:
  bool IsMatchingTileAvailable() const;
  void ShowLuckyDrawPowerup();
  void RefreshLuckyDrawButton();
  bool IsLucky();
  rules::TileRef ChooseDrawnTile(const rules::TileRef& clicked, bool lucky) const;
  engine::Task<> GatherBoneyard();

  bool isInputBlocked_ = false;
  bool highCPM_ = false;
};

}  // namespace match
