// The trophies cabinet: the trophies of one type (the stored trophy type) in rows, newest first,
// then the events' running and upcoming trophies, then locked places still to win. Each event
// paints its own trophies' cells.
#pragma once

#include <functional>

#include "engine/text/label.hpp"
#include "events/trophies/trophies_system.hpp"
#include "foundation/localization/time_texts.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/kit.hpp"

namespace events {

// Draws one trophy into its cell's picture area and names it.
using TrophyCellPainter = std::function<void(engine::Node& picture, engine::Label& name, const TrophyData& trophy)>;

struct TrophyCellPainters {
  TrophyCellPainter tournaments;
  TrophyCellPainter epicRaces;
};

// How many cells the cabinet lays out for `total` trophies (stored and managed, of every type): the
// last row padded, with a whole locked row when it is full, and at least the visible rows and one
// more, and `minLockedRows` rows of locked places after the trophies.
int CabinetCellCount(int total, int columns, int visibleRows, int minLockedRows);

class UI_TrophiesScrollViewDominoes : public foundation::UIBehaviour_Component {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kVisibleRows = 3;
  static constexpr int kMinLockedRows = 1;

  struct Parts {
    widgets::Kit& kit;
    TrophiesSystem& trophies;
    engine::Node& grid;  // the scrolled content
    // Read from right to left, each row starts on the right.
    std::function<bool()> rightToLeft;
    // A trophy still to come counts down to its time, in these texts, from this clock's now in
    // Unix seconds; without them it shows no countdown.
    foundation::TimeTexts* timeTexts = nullptr;
    std::function<int64_t()> now;
  };

  explicit UI_TrophiesScrollViewDominoes(Parts parts) : parts_(parts) {}

  void Activated() override;
  void Deactivated() override;
  // Fills the cabinet again from the store and the events.
  void InitializeTrophies();

  const std::vector<TrophyData>& Trophies() const { return trophies_; }
  TrophyCellPainters painters;

 private:
  void AddCell(int index, const TrophyData* trophy);
  void AddCountdown(engine::Node& card, const TrophyData& trophy);

  Parts parts_;
  std::vector<TrophyData> trophies_;
  engine::Subscription typeChanged_;
};

struct TrophiesCabinetParts {
  widgets::Kit& kit;
  TrophiesSystem& trophies;
  foundation::UISystem& ui;
  foundation::UIStateBase& state;
  std::function<bool()> rightToLeft;
  foundation::TimeTexts* timeTexts = nullptr;
  std::function<int64_t()> now;
};

// The cabinet's popup, named "trophies", on its own root under `canvas`.
UI_TrophiesScrollViewDominoes& BuildTrophiesCabinet(engine::Node& canvas, const TrophiesCabinetParts& parts);

}  // namespace events
