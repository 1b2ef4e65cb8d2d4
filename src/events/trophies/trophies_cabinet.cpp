#include "events/trophies/trophies_cabinet.hpp"

#include <fmt/format.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "events/common/countdown_label.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/art.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;

constexpr glm::vec2 kPopupSize{940, 1500};
constexpr glm::vec2 kCell{250, 300};
constexpr float kGap = 24;
constexpr float kOpenSeconds = 0.3f;
constexpr glm::vec2 kTop{0.5f, 1};
}  // namespace

int CabinetCellCount(int total, int columns, int visibleRows, int minLockedRows) {
  if (columns <= 0) return 0;
  const int listedRows = total / columns + 1;
  const int rows = std::max({listedRows, visibleRows + 1, (total + columns - 1) / columns + minLockedRows});
  return rows * columns;
}

void UI_TrophiesScrollViewDominoes::Activated() {
  UIBehaviour_Component::Activated();
  InitializeTrophies();
  typeChanged_ = parts_.trophies.TrophyType().Subscribe([this] { InitializeTrophies(); });
}

void UI_TrophiesScrollViewDominoes::Deactivated() {
  UIBehaviour_Component::Deactivated();
  typeChanged_.Reset();
}

void UI_TrophiesScrollViewDominoes::InitializeTrophies() {
  const int type = parts_.trophies.TrophyType().Value();
  trophies_ = parts_.trophies.CabinetTrophies(type);
  // The rows are counted from every trophy, before the type chose some, so locked places may
  // follow a shorter list.
  const int total = static_cast<int>(parts_.trophies.Trophies().size() + parts_.trophies.ManagedTrophies().size());
  const int cells =
      std::max(CabinetCellCount(total, kColumns, kVisibleRows, kMinLockedRows), static_cast<int>(trophies_.size()));
  auto& grid = parts_.grid;
  for (size_t i = 0; i < grid.ChildCount(); ++i) grid.Child(i).Destroy();
  const int rows = (cells + kColumns - 1) / kColumns;
  grid.SetSizeDelta({grid.Size().x, rows * (kCell.y + kGap) - kGap});
  for (int i = 0; i < cells; ++i) AddCell(i, i < static_cast<int>(trophies_.size()) ? &trophies_[i] : nullptr);
}

void UI_TrophiesScrollViewDominoes::AddCell(int index, const TrophyData* trophy) {
  const bool rightToLeft = parts_.rightToLeft && parts_.rightToLeft();
  const int column = rightToLeft ? kColumns - 1 - index % kColumns : index % kColumns;
  const int row = index / kColumns;
  const float left = -(kColumns - 1) * (kCell.x + kGap) / 2;
  auto& card = widgets::Picture(parts_.grid, fmt::format("trophy_{}", index + 1), art::ui::card,
                                Place::At(kTop, {left + column * (kCell.x + kGap), -row * (kCell.y + kGap)}, kCell));
  auto& picture = widgets::Add(card.GetNode(), "picture", Place::At(kTop, {0, -24}, {190, 190}));
  auto& name = widgets::Literal(parts_.kit, card.GetNode(), "name", "", Place::At({0.5f, 0}, {0, 30}, {220, 50}),
                                {.type = widgets::Type::Caption, .color = widgets::palette::kInk});
  const auto* definition = trophy ? FindTrophyDefinition(trophy->trophy) : nullptr;
  const TrophyCellPainter* painter = nullptr;
  if (definition) painter = IsEpicRaceTrophy(definition->kind) ? &painters.epicRaces : &painters.tournaments;
  if (trophy && painter && *painter) {
    (*painter)(picture, name, *trophy);
    AddCountdown(card.GetNode(), *trophy);
    return;
  }
  if (trophy) {
    // A trophy that no event draws any more still stands as a plain cup.
    widgets::Picture(picture, "cup", art::ui::trophy, Place::Centre({0, 0}, {162, 180}));
    return;
  }
  // A place still to win.
  card.SetTint(engine::Color(0.82f, 0.82f, 0.82f, 1));
  widgets::Picture(picture, "padlock", art::ui::icon_lock, Place::Centre({0, 0}, {96, 96}),
                   engine::Color(1, 1, 1, 0.5f));
}

// A trophy whose time is still to come, such as the next race's or tournament's, counts down to it
// from the moment its cell shows.
void UI_TrophiesScrollViewDominoes::AddCountdown(engine::Node& card, const TrophyData& trophy) {
  if (!parts_.timeTexts || !parts_.now) return;
  const int64_t at = trophy.trophyCustomData.timestamp;
  if (at <= parts_.now()) return;
  // On a dark pill over the picture's foot, so that it reads over any cup.
  auto& pill = widgets::Picture(card, "timer", art::ui::pill, Place::At({0.5f, 0}, {0, 84}, {200, 46}),
                                widgets::palette::kShade);
  auto& timer = widgets::Literal(parts_.kit, pill.GetNode(), "time", "", Place::Fill({10, 2, 10, 2}),
                                 {.type = widgets::Type::Caption});
  timer.GetNode().Add<CountdownLabel>(
      CountdownLabel::Parts{.label = timer,
                            .texts = *parts_.timeTexts,
                            .remaining = [now = parts_.now, at]() -> std::optional<std::chrono::seconds> {
                              const int64_t left = at - now();
                              if (left <= 0) return std::nullopt;
                              return std::chrono::seconds(left);
                            },
                            .lastDayColor = engine::Color::White()});
}

UI_TrophiesScrollViewDominoes& BuildTrophiesCabinet(engine::Node& canvas, const TrophiesCabinetParts& parts) {
  auto& root = widgets::Add(canvas, "trophies", Place::Fill());
  auto back = [&ui = parts.ui] { ui.OnBack(); };
  widgets::PopupFrame popup(parts.kit, root,
                            {.name = "Content", .title = "trophies_title", .size = kPopupSize, .onClose = back});
  auto& body = popup.Body();
  auto& window = widgets::Add(body, "cabinet", Place::Centre({0, 60}, {body.Size().x, body.Size().y - 180}));
  window.Add<engine::ui::RectClip>();
  auto& grid = widgets::Add(window, "grid", Place::At(kTop, {0, -10}, {window.Size().x, 0}));
  window.Add<engine::ui::ScrollView>(engine::ui::ScrollView::Axis::Vertical).SetContent(grid);
  auto close = widgets::Button("continue", widgets::ButtonColor::Green, back);
  close.label = "close";
  popup.Row({close});
  root.Add<foundation::UIBehaviour>(parts.ui, std::vector<const foundation::UIStateBase*>{&parts.state},
                                    foundation::PopupTransition(kOpenSeconds, "card_root"));
  return root.Add<UI_TrophiesScrollViewDominoes>(UI_TrophiesScrollViewDominoes::Parts{.kit = parts.kit,
                                                                                      .trophies = parts.trophies,
                                                                                      .grid = grid,
                                                                                      .rightToLeft = parts.rightToLeft,
                                                                                      .timeTexts = parts.timeTexts,
                                                                                      .now = parts.now});
}

}  // namespace events
