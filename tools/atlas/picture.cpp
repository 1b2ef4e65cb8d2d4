/*
 * Loads pictures, finds each a place on a page and copies them into the pages' texels. LoadPicture
 * fills in size, texels and borders; Pack then writes page and position into the same pictures,
 * and Compose reads these to draw them. Pack and Compose must be given the same page size and
 * padding, because Compose writes into the margin that Pack kept free around each picture.
 */
#include "picture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace atlas {

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The borders from data-slice="left bottom right top" on the root element, if it has one.
void ReadBorders(const std::string& svgPath, Picture& picture) {
  std::string text = ReadFile(svgPath);
  size_t root = text.find("<svg");
  if (root == std::string::npos) throw std::runtime_error(svgPath + " has no <svg> element");
  // Cutting the text at the end of the root tag keeps a data-slice on some inner element from
  // being taken for the picture's own.
  size_t end = text.find('>', root);
  std::string tag = text.substr(root, end - root);
  size_t slice = tag.find("data-slice=\"");
  if (slice == std::string::npos) return;
  // 12 is the length of data-slice=" with its opening quote, so the values start right after it
  // and run to the closing quote.
  std::istringstream values(tag.substr(slice + 12, tag.find('"', slice + 12) - slice - 12));
  for (float& border : picture.border) {
    if (!(values >> border) || border < 0) throw std::runtime_error(svgPath + ": data-slice needs four sizes >= 0");
  }
  // Borders are in canvas units but width and height in texels, hence the division: 200 texels at
  // scale 2 are 100 units, so borders of 60 and 50 are refused.
  float w = static_cast<float>(picture.width) / picture.scale, h = static_cast<float>(picture.height) / picture.scale;
  if (picture.border[0] + picture.border[2] > w || picture.border[1] + picture.border[3] > h) {
    throw std::runtime_error(svgPath + ": data-slice borders are larger than the picture");
  }
}

}  // namespace

Picture LoadPicture(const std::string& path, const std::string& png, const std::string& svg, float scale) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) throw std::runtime_error("cannot load " + png + ": " + IMG_GetError());
  // This format has the bytes in the order R, G, B, A on every platform, which the alpha index
  // below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error("cannot convert " + png);
  Picture picture{path, rgba->w, rgba->h, {}, scale};
  picture.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  for (int row = 0; row < rgba->h; ++row) {
    // Rows are copied one by one because a surface's pitch may be larger than its width times
    // four.
    const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
    std::copy_n(source, rgba->w * 4, picture.rgba.begin() + static_cast<ptrdiff_t>(row) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    unsigned a = picture.rgba[i + 3];
    // Adding 127 rounds to the nearest value: 200 at alpha 127 gives 25527 / 255 = 100, where
    // plain division would give 99. Full alpha leaves a colour as it is.
    for (size_t c = 0; c < 3; ++c) picture.rgba[i + c] = static_cast<uint8_t>((picture.rgba[i + c] * a + 127) / 255);
  }
  // Comes last because the check of the borders needs the size and scale set above.
  ReadBorders(svg, picture);
  return picture;
}

namespace {

// The top edge of what a page holds so far, as runs of equal height from left to right.
struct Skyline {
  struct Run {
    int x, y, width;
  };
  // The runs are sorted by x and cover the page's whole width without gaps or overlaps; Find and
  // Place both count on this.
  std::vector<Run> runs;

  explicit Skyline(int pageSize) : runs{{0, 0, pageSize}} {}

  // The lowest place for a box of w × h whose left edge starts a run, lowest first and then
  // leftmost; none when the box fits nowhere under the page's top.
  std::optional<std::pair<int, int>> Find(int w, int h, int pageSize) const {
    std::optional<std::pair<int, int>> best;
    for (size_t i = 0; i < runs.size(); ++i) {
      int x = runs[i].x;
      // Later runs start further right, so none of them can fit either.
      if (x + w > pageSize) break;
      int y = 0;
      // The box rests on the highest run below it. With runs (x 0, y 40, width 30) and (x 30, y
      // 10, width 70), a box 50 wide gets y 40 at x 0 but y 10 at x 30, and the second place wins.
      for (size_t j = i; j < runs.size() && runs[j].x < x + w; ++j) y = std::max(y, runs[j].y);
      if (y + h <= pageSize && (!best || y < best->second)) best = std::pair{x, y};
    }
    return best;
  }

  // Raises the skyline over [x, x + w) to y.
  void Place(int x, int y, int w) {
    std::vector<Run> next;
    // Runs outside the span stay, and those that stick out keep only the parts beyond it. Placing
    // x 30, width 50 over a run from 30 to 100 leaves a run from 80 to 100.
    for (const Run& run : runs) {
      int end = run.x + run.width;
      if (end <= x || run.x >= x + w) {
        next.push_back(run);
        continue;
      }
      if (run.x < x) next.push_back({run.x, run.y, x - run.x});
      if (end > x + w) next.push_back({x + w, run.y, end - x - w});
    }
    // Free space below the new run is forgotten, so later boxes only go on top. The run is added
    // at the end, which is why the list has to be sorted.
    next.push_back({x, y, w});
    std::ranges::sort(next, {}, &Run::x);
    runs.clear();
    for (const Run& run : next) {
      // Neighbours of equal height become one run, so that a wide box can start at their common
      // left edge.
      if (!runs.empty() && runs.back().y == run.y) {
        runs.back().width += run.width;
      } else {
        runs.push_back(run);
      }
    }
  }
};

}  // namespace

int Pack(std::vector<Picture>& pictures, int pageSize, int padding) {
  // Tallest pictures first, each at the lowest place on the first page that has room; names break
  // ties so that the layout never depends on the order of the input.
  std::vector<Picture*> order;
  // Sorting pointers leaves the caller's vector in its own order while the results still go into
  // its pictures.
  for (auto& p : pictures) order.push_back(&p);
  std::ranges::sort(order, [](const Picture* a, const Picture* b) {
    if (a->height != b->height) return a->height > b->height;
    return a->width != b->width ? a->width > b->width : a->path < b->path;
  });
  std::vector<Skyline> pages;
  for (Picture* p : order) {
    // The padding counts towards the limit: with 4 texels of it, a 2048 page takes pictures up to
    // 2044 on a side.
    int w = p->width + padding, h = p->height + padding;
    if (w > pageSize || h > pageSize) throw std::runtime_error(p->path + " is larger than a page");
    size_t page = 0;
    std::optional<std::pair<int, int>> place;
    while (page < pages.size() && !(place = pages[page].Find(w, h, pageSize))) ++page;
    // Here page equals the number of pages, so it is already the index of the one added. The
    // corner of an empty page has room, given the size check above.
    if (!place) {
      pages.emplace_back(pageSize);
      place = std::pair{0, 0};
    }
    pages[page].Place(place->first, place->second + h, w);
    p->page = static_cast<int>(page);
    // Half the padding goes on each side: with a padding of 4, a box at 0 puts its picture at 2,
    // and neighbours are at least 4 apart.
    p->x = place->first + padding / 2;
    p->y = place->second + padding / 2;
  }
  return static_cast<int>(pages.size());
}

std::vector<std::vector<uint8_t>> Compose(const std::vector<Picture>& pictures, int pages, int pageSize, int padding) {
  std::vector<std::vector<uint8_t>> out(static_cast<size_t>(pages),
                                        std::vector<uint8_t>(static_cast<size_t>(pageSize) * pageSize * 4, 0));
  int extrude = padding / 2;
  for (const Picture& p : pictures) {
    auto& texels = out[static_cast<size_t>(p.page)];
    for (int dy = -extrude; dy < p.height + extrude; ++dy) {
      for (int dx = -extrude; dx < p.width + extrude; ++dx) {
        // Clamping makes positions outside the picture take the nearest edge texel: dx = -2 reads
        // column 0. Filtering at a frame's edge then blends with the picture's own colour and not
        // with empty texels.
        int sx = std::clamp(dx, 0, p.width - 1), sy = std::clamp(dy, 0, p.height - 1);
        const uint8_t* source = &p.rgba[(static_cast<size_t>(sy) * p.width + sx) * 4];
        std::copy_n(source, 4, &texels[(static_cast<size_t>(p.y + dy) * pageSize + (p.x + dx)) * 4]);
      }
    }
  }
  return out;
}

}  // namespace atlas
