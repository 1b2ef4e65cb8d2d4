/*
 * Fills a temporary folder with small generated PNGs and files that only look like pictures, then
 * lists, picks and loads them through a FolderPhotoPicker. Listing goes by name and loading by
 * content, so a fake picture is offered but refused when opened. A pick is a callback that is
 * answered once, by Choose or by the next Pick. The last test checks the desktop accelerometer and
 * safe area, without the fixture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/accelerometer.hpp"
#include "platform/desktop/folder_photo_picker.hpp"
#include "platform/desktop/settable_safe_area.hpp"

namespace platform {
namespace {

class PhotoPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder named like a picture: the list must leave it out, and Load must refuse it.
    std::filesystem::create_directories(folder / "sub.png");
    SavePicture(folder / "b.png", 4, 3);
    SavePicture(folder / "a.PNG", 2, 2);
    std::ofstream(folder / "notes.txt") << "not a picture";
    std::ofstream(folder / "fake.jpg") << "not a picture either";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A picture whose pixel (x, y) is (x*60, y*80, 200, 255).
  static void SavePicture(const std::filesystem::path& file, int width, int height) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, so a plain four-byte
    // copy is correct.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
      // Rows are pitch bytes apart, which may be more than width * 4.
      auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < width; ++x) {
        const uint8_t pixel[4] = {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 80), 200, 255};
        std::copy_n(pixel, 4, row + x * 4);
      }
    }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("photos_" + std::to_string(getpid()));
  // Built from folder, so it must be declared after it. It is also constructed before SetUp
  // creates the files, so the tests need it to read the folder when asked.
  FolderPhotoPicker picker{folder};
};

TEST_F(PhotoPickerTest, ListsPicturesAndAnswersThePickOnce) {
  EXPECT_TRUE(picker.CanRead());
  std::vector<std::filesystem::path> shown;
  auto subscription = picker.pickRequested.Subscribe([&](const auto& pictures) { shown = pictures; });
  std::vector<std::optional<std::filesystem::path>> answers;
  picker.Pick([&](auto picture) { answers.push_back(picture); });
  EXPECT_EQ(shown, (std::vector{folder / "a.PNG", folder / "b.png", folder / "fake.jpg"}));
  picker.Choose(shown[1]);
  // No pick is waiting any more, so this choice must add no answer.
  picker.Choose(shown[0]);
  picker.Pick([&](auto picture) { answers.push_back(picture); });
  picker.Pick([&](auto picture) { answers.push_back(picture); });  // a second pick ends the first with nothing
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], folder / "b.png");
  EXPECT_EQ(answers[1], std::nullopt);
  EXPECT_FALSE(FolderPhotoPicker(folder / "absent").CanRead());
}

TEST_F(PhotoPickerTest, LoadsPixelsAndRefusesWhatIsNotAPictureOrTooLarge) {
  std::string error;
  auto image = picker.Load(folder / "b.png", {}, error);
  ASSERT_TRUE(image.has_value()) << error;
  EXPECT_EQ(image->width, 4);
  EXPECT_EQ(image->height, 3);
  // Row 2 of a picture 4 wide, column 3, four bytes a pixel: offset 44. The expected red is 3 * 60
  // = 180 and the green 2 * 80 = 160.
  const size_t at = (2 * 4 + 3) * 4;  // the pixel (3, 2)
  EXPECT_EQ(std::vector(image->rgba.begin() + at, image->rgba.begin() + at + 4),
            (std::vector<uint8_t>{180, 160, 200, 255}));

  struct Case {
    const char* file;
    ImageLimits limits;
  };
  // The last two refuse a good picture by its limits alone: a PNG's signature already takes 8 of
  // the 10 bytes allowed, and a width of 4 exceeds 3 although the height fits.
  const Case refused[] = {
      {"fake.jpg", {}},
      {"notes.txt", {}},
      {"absent.png", {}},
      {"sub.png", {}},
      {"b.png", {.maxFileBytes = 10}},
      {"b.png", {.maxSide = 3}},
  };
  for (const auto& c : refused) {
    // Cleared so that a message left by the previous case cannot pass for this one.
    error.clear();
    EXPECT_FALSE(picker.Load(folder / c.file, c.limits, error).has_value()) << c.file;
    EXPECT_FALSE(error.empty()) << c.file;
  }
}

TEST(DeviceTest, DesktopHasNoAccelerometerAndASettableSafeArea) {
  auto accelerometer = MakeSdlAccelerometer();
  EXPECT_FALSE(accelerometer->Available());
  EXPECT_EQ(accelerometer->Acceleration(), glm::vec3(0));
  SettableSafeArea area;
  EXPECT_EQ(area.Get().top, 0);
  area.Set({.bottom = 34, .top = 47});
  EXPECT_EQ(area.Get().top, 47);
  EXPECT_EQ(area.Get().bottom, 34);
}

}  // namespace
}  // namespace platform
