/*
 * Follows a player's photo from the gallery to the stored file: SquarePhoto cuts and scales it,
 * StoredPhoto keeps it on disk and as a texture, and the photos button ties these to the picker,
 * the popups and the analytics. Pictures are made in memory with a known red for each row, so one
 * byte read back tells which part survived. The fake gallery holds on to the callback, which
 * leaves a test to decide when and with what the pick ends. Files go to a folder that lives as
 * long as its test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "profile/photo/photo_square.hpp"
#include "profile/photo/photos_button.hpp"
#include "profile/photo/stored_photo.hpp"
#include "profile_fixture.hpp"

namespace profile {
namespace {

using platform::Image;

// A picture of horizontal bands: each row gets the colour of the band it lies in.
Image Bands(int width, int height, std::vector<std::pair<int, uint8_t>> bands) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    uint8_t red = 0;
    // The last band that starts at or above the row wins, so bands have to be listed from the top
    // down: with starts 0, 512 and 1536, row 600 gets the second. Rows before the first start stay
    // at 0.
    for (auto [from, value] : bands) {
      if (y >= from) red = value;
    }
    for (int x = 0; x < width; ++x) {
      uint8_t* texel = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
      texel[0] = red;
      // Green runs from 0 at the left edge to 255 at the right, which shows where a cut began; the
      // max keeps a picture one texel wide from dividing by zero.
      texel[1] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
      texel[3] = 255;
    }
  }
  return image;
}

bool AllRed(const Image& image, uint8_t red) {
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != red) return false;
  }
  return true;
}

TEST(SquarePhotoTest, KeepsTheCentredSquareAtTheSideAsked) {
  // The middle half of a tall picture is its centred square; the quarters above and below are cut.
  auto tall = SquarePhoto(Bands(1024, 2048, {{0, 10}, {512, 200}, {1536, 90}}), 512);
  // The square is 1024 a side, rows 512 to 1535, which is exactly the 200 band; a cut that sits
  // off centre would bring in the 10 or the 90.
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->width, 512);
  EXPECT_EQ(tall->height, 512);
  EXPECT_TRUE(AllRed(*tall, 200));
  // A wide picture loses its sides: the green ramp across it starts a quarter in.
  auto wide = SquarePhoto(Bands(2048, 1024, {{0, 50}}), 512);
  ASSERT_TRUE(wide);
  // The cut starts at column 512, where green is 512 * 255 / 2047, about 63; the 2 covers the
  // mixing of neighbours while scaling.
  EXPECT_NEAR(wide->rgba[1], 64, 2);
  // A picture of the side asked for comes out as it went in.
  auto exact = Bands(512, 512, {{0, 30}, {256, 220}});
  auto same = SquarePhoto(exact, 512);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->rgba, exact.rgba);
  // A small one grows, and a long thin one never grows past the square.
  auto small = SquarePhoto(Bands(10, 20, {{0, 70}}), 512);
  ASSERT_TRUE(small);
  EXPECT_TRUE(AllRed(*small, 70));
  auto thin = SquarePhoto(Bands(1, 4000, {{0, 5}, {1999, 180}, {2001, 5}}), 512);
  ASSERT_TRUE(thin);
  EXPECT_EQ(thin->rgba.size(), 512u * 512 * 4);
}

TEST(SquarePhotoTest, APictureWithNoWidthOrHeightOrTooFewPixelsIsUnreadable) {
  EXPECT_FALSE(SquarePhoto(Image{0, 100, {}}, 512));
  EXPECT_FALSE(SquarePhoto(Image{100, 0, {}}, 512));
  EXPECT_FALSE(SquarePhoto(Image{4, 4, std::vector<uint8_t>(10)}, 512));
}

// Owns a folder for one test, named after it. It is emptied on the way in as well, since a run
// that was cut short leaves its files behind. A test has to be running when it is made, because
// current_test_info() is null otherwise.
class Folder {
 public:
  Folder()
      : path_(std::filesystem::temp_directory_path() /
              ("photo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(StoredPhotoTest, ANewPhotoIsKeptAsAFileAndShownAgainAtTheNextStart) {
  Folder folder;
  engine::TextureStore textures;
  StoredPhoto photo(textures, folder.Path(), art::portraits::default_);
  photo.Load();
  EXPECT_FALSE(photo.HasPhoto()) << "the portrait stands until there is a photo";
  int changes = 0;
  auto counting = photo.changed.Subscribe([&] { ++changes; });
  EXPECT_FALSE(photo.Store(Bands(256, 256, {{0, 1}}))) << "only a square of the photo's side is kept";
  ASSERT_TRUE(photo.Store(Bands(512, 512, {{0, 120}})));
  // One change for two calls: the refused 256 square must not raise the event.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / StoredPhoto::kFileName));
  const auto sprite = photo.Sprite();
  EXPECT_EQ(textures.GetPage(sprite.page).Pixels()[0], 120);

  // A fresh texture store holds nothing of the first one, so the 120 can come only from the file.
  engine::TextureStore again;
  StoredPhoto next(again, folder.Path(), art::portraits::default_);
  next.Load();
  ASSERT_TRUE(next.HasPhoto());
  EXPECT_EQ(again.GetPage(next.Sprite().page).Pixels()[0], 120);
}

TEST(StoredPhotoTest, AStoredFileThatCannotBeReadLeavesThePortrait) {
  Folder folder;
  // The unnamed stream closes at the end of this statement, so the text is in the file before Load
  // reads it.
  std::ofstream(folder.Path() / StoredPhoto::kFileName) << "not a picture";
  engine::TextureStore textures;
  StoredPhoto photo(textures, folder.Path(), art::portraits::default_);
  photo.Load();
  EXPECT_FALSE(photo.HasPhoto());
  EXPECT_EQ(photo.Sprite().page, art::portraits::default_.page);
  EXPECT_EQ(textures.PageCount(), 0);
}

// A gallery that answers from a list of pictures held in memory.
class FakePicker : public platform::PhotoPicker {
 public:
  bool CanRead() const override { return canRead; }
  void Pick(Picked done) override { waiting = std::move(done); }
  std::optional<Image> Load(const std::filesystem::path& file, const platform::ImageLimits&,
                            std::string& error) const override {
    if (auto found = pictures.find(file); found != pictures.end()) return found->second;
    error = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  void OpenSettings() override { ++settingsOpened; }

  bool canRead = true;
  Picked waiting;
  std::map<std::filesystem::path, Image> pictures;
  int settingsOpened = 0;
};

class PhotosButtonTest : public testing::ProfileTest {
 protected:
  PhotosButtonTest() {
    popups = popupEvent.Subscribe([this](const std::string& title, const std::string&,
                                         const std::vector<foundation::GenericPopupButton>& buttons) {
      titles.push_back(title);
      shownButtons = buttons;
    });
  }

  UI_PhotosButton& Button() {
    auto& node = Root().AddChild("change_photo");
    node.Add<engine::ui::Button>();
    return node.Add<UI_PhotosButton>(
        UI_PhotosButton::Services{storedPhoto, picker, popupEvent, [this] { ++closes; }, analytics});
  }

  // folder and textures come first because storedPhoto is built from them; on the way out it is
  // gone before the folder is removed.
  Folder folder;
  engine::TextureStore textures;
  StoredPhoto storedPhoto{textures, folder.Path(), art::portraits::default_};
  FakePicker picker;
  foundation::PopupEvent popupEvent;
  engine::Subscription popups;
  std::vector<std::string> titles;
  std::vector<foundation::GenericPopupButton> shownButtons;
  int closes = 0;
};

TEST_F(PhotosButtonTest, AChosenPictureBecomesThePhotoAndSuccessIsReported) {
  auto& button = Button();
  picker.pictures["tall.png"] = Bands(1024, 2048, {{0, 10}, {512, 200}, {1536, 90}});
  button.PickImage();
  ASSERT_TRUE(picker.waiting);
  picker.waiting("tall.png");
  ASSERT_TRUE(storedPhoto.HasPhoto());
  EXPECT_EQ(textures.GetPage(storedPhoto.Sprite().page).Pixels()[0], 200);
  EXPECT_EQ(analytics.events, std::vector<std::string>{"profile_pic_success"});
  EXPECT_TRUE(titles.empty());
}

TEST_F(PhotosButtonTest, WhatIsNoPictureKeepsTheOldPhotoWithAMessageAndReportsFail) {
  auto& button = Button();
  picker.pictures["kept.png"] = Bands(512, 512, {{0, 77}});
  picker.pictures["empty.png"] = Image{0, 0, {}};
  button.GetImage("kept.png");
  // The two fail at different points: notes.txt is not in the map, so Load gives an error, while
  // empty.png loads as a picture of 0 by 0, which has no square to keep.
  for (const char* file : {"notes.txt", "empty.png"}) {
    button.GetImage(std::filesystem::path(file));
    EXPECT_EQ(textures.GetPage(storedPhoto.Sprite().page).Pixels()[0], 77) << file;
  }
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"profile_pic_success", "profile_pic_fail", "profile_pic_fail"}));
  EXPECT_EQ(titles, (std::vector<std::string>{"photo_unreadable", "photo_unreadable"}));
  ASSERT_EQ(shownButtons.size(), 1u);
  shownButtons[0].action();
  EXPECT_EQ(closes, 1);
}

TEST_F(PhotosButtonTest, ACancelledPickChangesNothingAndSendsNothing) {
  auto& button = Button();
  button.PickImage();
  picker.waiting(std::nullopt);
  EXPECT_FALSE(storedPhoto.HasPhoto());
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_TRUE(titles.empty());
}

TEST_F(PhotosButtonTest, ARefusedGalleryExplainsAndLeadsToTheSettings) {
  auto& button = Button();
  picker.canRead = false;
  button.PickImage();
  EXPECT_FALSE(picker.waiting);
  EXPECT_EQ(titles, std::vector<std::string>{"permission_denied"});
  ASSERT_EQ(shownButtons.size(), 2u);
  EXPECT_EQ(shownButtons[0].text, "close");
  EXPECT_EQ(shownButtons[1].text, "open_settings");
  shownButtons[1].action();
  EXPECT_EQ(picker.settingsOpened, 1);
  // The settings open at once and the close follows within 0.2 seconds, so the 0 here and the 1
  // below are both part of the rule.
  EXPECT_EQ(closes, 0) << "the popup stays while the settings page takes over";
  RunFor(0.2);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace profile
