/*
 * Shows a list of pictures as a scrolling grid and hands the chosen path, or nothing, to a
 * callback. Open stores both and has BuildGrid make the cells; Update then fills in thumbnails one
 * by one from next_ onward. Finished thumbnails stay in made_ and on the texture pages across
 * openings. The callback in chosen_ is emptied before it is called, whether by a choice, by
 * closing or by another Open, so it is answered once.
 */
#include "profile/ui/gallery_popup.hpp"

#include <fmt/format.h>

#include "art/sprites.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/photo/photo_square.hpp"
#include "widgets/binding.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace profile {
namespace {

using widgets::Place;

constexpr glm::vec2 kSize{960, 1560};
constexpr int kColumns = 3;
constexpr float kCell = 256;
constexpr float kGap = 24;
constexpr float kFrameInset = 10;
constexpr float kOpenSeconds = 0.25f;
// One picture decoded a frame keeps the grid filling smoothly without stalling a frame on many.
constexpr int kThumbnailsPerFrame = 1;
// Whole cells only: the division drops any remainder at the page's edge.
constexpr int kCellsPerRow = engine::TextureStore::kPageSize / GalleryPicker::kThumbnailSide;
constexpr int kCellsPerPage = kCellsPerRow * kCellsPerRow;

}  // namespace

void GalleryPicker::Open(std::vector<std::filesystem::path> pictures, Chosen chosen) {
  // A request still waiting is answered with nothing before its callback is replaced. The steps
  // after it are ordered too: BuildGrid reads pictures_ and next_, so both must be set before it
  // runs.
  Answer(std::nullopt);
  if (pictures.size() > kMaxPictures) pictures.resize(kMaxPictures);
  pictures_ = std::move(pictures);
  chosen_ = std::move(chosen);
  next_ = 0;
  BuildGrid();
  services_.state.Activate();
}

void GalleryPicker::Choose(size_t index) {
  if (index >= pictures_.size() || !chosen_) return;
  auto picture = pictures_[index];
  // The path is copied and the callback taken out before OnBack, because closing leads to
  // Deactivated, which would otherwise answer with nothing. With chosen_ empty, a second click is
  // ignored as well.
  auto chosen = std::exchange(chosen_, {});
  // The gallery goes first, so that whatever the choice opens shows over the screen under it.
  services_.ui.OnBack();
  chosen(std::move(picture));
}

void GalleryPicker::Deactivated() {
  UIBehaviour_Component::Deactivated();
  Answer(std::nullopt);
}

void GalleryPicker::Answer(std::optional<std::filesystem::path> picture) {
  // Emptying chosen_ before the call means that a callback which opens the gallery again does not
  // have its new request wiped out.
  if (auto chosen = std::exchange(chosen_, {})) chosen(std::move(picture));
}

void GalleryPicker::Update(float /*deltaSeconds*/) {
  if (!IsActive()) return;
  for (int i = 0; i < kThumbnailsPerFrame && !ThumbnailsDone(); ++i) MakeNextThumbnail();
}

void GalleryPicker::BuildGrid() {
  auto& grid = views_.grid;
  for (size_t i = 0; i < grid.ChildCount(); ++i) grid.Child(i).Destroy();
  cells_.clear();
  // Rounds up to whole rows: 7 pictures give 3 rows and a height of 3 * 280 - 24 = 816, as no gap
  // follows the last row. With no pictures the sum is -24, which max raises to 0.
  const auto rows = static_cast<float>((pictures_.size() + kColumns - 1) / kColumns);
  grid.SetSizeDelta({grid.Size().x, std::max(0.0f, rows * (kCell + kGap) - kGap)});
  views_.empty.SetActive(pictures_.empty());
  for (size_t i = 0; i < pictures_.size(); ++i) {
    const auto column = static_cast<float>(i % kColumns);
    const auto row = static_cast<float>(i / kColumns);
    // Columns 0, 1 and 2 stand at x -280, 0 and 280 from the middle, and rows go down from the
    // top: index 4 is column 1, row 1, at {0, -280}.
    auto& cell =
        widgets::Picture(grid, fmt::format("picture_{}", i + 1), art::profile::picture_frame,
                         Place::At({0.5f, 1}, {(column - 1) * (kCell + kGap), -row * (kCell + kGap)}, {kCell, kCell}));
    auto& thumbnail =
        widgets::Picture(cell.GetNode(), "thumbnail", art::profile::picture_frame, Place::Fill(glm::vec4(kFrameInset)));
    // Hidden until MakeNextThumbnail gives it a sprite, so only the frame shows meanwhile.
    thumbnail.GetNode().SetActive(false);
    thumbnail.raycastTarget = false;
    auto& control = cell.GetNode().Add<engine::ui::Button>();
    cell.GetNode().Add<widgets::ClickBinding>(control.clicked.Subscribe([this, i] { Choose(i); }));
    cells_.push_back({thumbnail});
  }
  // Thumbnails made before show at once.
  while (!ThumbnailsDone() && made_.contains(pictures_[next_])) MakeNextThumbnail();
}

void GalleryPicker::MakeNextThumbnail() {
  // next_ moves on before any work, so a picture that fails is passed over and cannot hold up the
  // rest.
  const size_t index = next_++;
  auto sprite = Thumbnail(pictures_[index]);
  auto* image = cells_[index].thumbnail.Get();
  if (!image) return;
  image->sprite = sprite ? *sprite : art::profile::picture_broken;
  image->GetNode().SetActive(true);
}

std::optional<engine::SpriteFrame> GalleryPicker::Thumbnail(const std::filesystem::path& picture) {
  if (auto found = made_.find(picture); found != made_.end()) return found->second;
  std::string error;
  auto loaded = services_.loader.Load(picture, platform::ImageLimits{}, error);
  auto square = loaded ? SquarePhoto(*loaded, kThumbnailSide) : std::nullopt;
  std::optional<engine::SpriteFrame> sprite;
  if (square) sprite = PlaceOnPage(Premultiplied(*square));
  // Failures are stored too, as nullopt, so an unreadable file is not loaded again at the next
  // opening. The path alone is the key.
  made_.emplace(picture, sprite);
  return sprite;
}

engine::SpriteFrame GalleryPicker::PlaceOnPage(const std::vector<uint8_t>& premultiplied) {
  // A new page is added for the first thumbnail and whenever the last page is full. Cells are
  // handed out in order and not reused, so placed_ only grows.
  if (placed_ % kCellsPerPage == 0) pages_.push_back(services_.textures.AddPage());
  const int cell = placed_++ % kCellsPerPage;
  // Cells run left to right, then down: cell 0 has its corner at {0, 0}, and cell kCellsPerRow
  // starts the second row at {0, 256}.
  const glm::ivec2 corner{cell % kCellsPerRow * kThumbnailSide, cell / kCellsPerRow * kThumbnailSide};
  services_.textures.Write(pages_.back(), corner.x, corner.y, kThumbnailSide, kThumbnailSide, premultiplied.data());
  const float page = engine::TextureStore::kPageSize;
  return {.page = static_cast<uint16_t>(pages_.back()),
          .uvMin = glm::vec2(corner) / page,
          .uvMax = glm::vec2(corner + kThumbnailSide) / page,
          .size = glm::vec2(kThumbnailSide)};
}

GalleryPicker& BuildGalleryPopup(widgets::Kit& kit, engine::Node& canvas, GalleryPicker::Services services) {
  auto& root = widgets::Add(canvas, "gallery", Place::Fill());
  // The frame's close and the button below share this handler. It only goes back; the waiting
  // callback gets its empty answer from Deactivated.
  auto back = [&ui = services.ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "gallery", .size = kSize, .onClose = back});
  auto& body = popup.Body();
  auto& window = widgets::Add(body, "pictures", Place::Centre({0, 0}, {body.Size().x, body.Size().y - 190}));
  window.Add<engine::ui::RectClip>();
  // The height starts at 0 because BuildGrid sets it from the number of pictures, while the width
  // given here is kept.
  auto& grid = widgets::Add(window, "grid", Place::At({0.5f, 1}, {0, 0}, {window.Size().x, 0}));
  window.Add<engine::ui::ScrollView>(engine::ui::ScrollView::Axis::Vertical).SetContent(grid);
  auto& empty = widgets::Text(kit, window, "empty", "gallery_empty", Place::Centre({0, 0}, {window.Size().x, 200}),
                              {.type = widgets::Type::Body, .color = widgets::palette::kInk, .wrap = true});
  auto close = widgets::Button("continue", widgets::ButtonColor::Green, back);
  close.label = "close";
  popup.Row({close});
  root.Add<foundation::UIBehaviour>(services.ui, std::vector<const foundation::UIStateBase*>{&services.state},
                                    foundation::PopupTransition(kOpenSeconds, "card_root"));
  return root.Add<GalleryPicker>(services, GalleryPicker::Views{grid, empty.GetNode()});
}

}  // namespace profile
