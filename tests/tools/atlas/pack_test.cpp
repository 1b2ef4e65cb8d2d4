/*
 * Checks Pack, which writes a page number and a position into the pictures it is given and returns
 * how many pages it used. The tests build boxes with Box, pack them, and read the outcome from the
 * same vector. They cover a crowded random layout, independence from input order, and the
 * exception for a picture that cannot fit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "picture.hpp"

namespace atlas {
namespace {

constexpr int kPage = 256, kPadding = 4;

Picture Box(int w, int h, int n) { return {.path = "box_" + std::to_string(n), .width = w, .height = h}; }

// True when two pictures on one page are closer than the padding on both axes. A gap of 3 counts
// as an overlap; a gap of exactly 4 does not, because the comparisons are strict.
bool Overlap(const Picture& a, const Picture& b) {
  return a.page == b.page && a.x < b.x + b.width + kPadding && b.x < a.x + a.width + kPadding &&
         a.y < b.y + b.height + kPadding && b.y < a.y + a.height + kPadding;
}

TEST(AtlasPack, PlacesEveryPictureInsideItsPageApartFromTheOthers) {
  std::mt19937 random(7);
  std::vector<Picture> pictures;
  for (int i = 0; i < 150; ++i) {
    pictures.push_back(
        Box(std::uniform_int_distribution(1, 60)(random), std::uniform_int_distribution(1, 60)(random), i));
  }
  // With its padding this box measures 256 by 256, so it takes a whole page.
  pictures.push_back(Box(kPage - kPadding, kPage - kPadding, 999));
  int pages = Pack(pictures, kPage, kPadding);
  long area = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    area += long(p.width + kPadding) * (p.height + kPadding);
    ASSERT_GE(p.x, kPadding / 2);
    ASSERT_GE(p.y, kPadding / 2);
    ASSERT_LE(p.x + p.width + kPadding / 2, kPage) << p.path;
    ASSERT_LE(p.y + p.height + kPadding / 2, kPage) << p.path;
    for (size_t j = 0; j < i; ++j) ASSERT_FALSE(Overlap(p, pictures[j])) << p.path << " and " << pictures[j].path;
  }
  // Small pictures fill the room that tall ones leave: at most one page beyond what the area needs.
  const long full = kPage * kPage;
  EXPECT_LE(pages, (area + full - 1) / full + 1);
}

TEST(AtlasPack, TheLayoutDoesNotDependOnTheInputOrder) {
  // Boxes 1 and 2 are the same size, so ordering by size alone would let the input order decide
  // between them.
  std::vector<Picture> forward{Box(30, 50, 1), Box(30, 50, 2), Box(100, 20, 3), Box(60, 60, 4)};
  std::vector<Picture> backward(forward.rbegin(), forward.rend());
  Pack(forward, kPage, kPadding);
  Pack(backward, kPage, kPadding);
  for (const Picture& p : forward) {
    auto same = std::ranges::find(backward, p.path, &Picture::path);
    EXPECT_EQ(std::tie(p.page, p.x, p.y), std::tie(same->page, same->x, same->y)) << p.path;
  }
}

TEST(AtlasPack, RefusesAPictureLargerThanAPage) {
  // The box is as wide as the page, so its padding brings it to 260, over the limit of 256.
  std::vector<Picture> pictures{Box(kPage, 10, 1)};
  EXPECT_THROW(Pack(pictures, kPage, kPadding), std::runtime_error);
}

}  // namespace
}  // namespace atlas
