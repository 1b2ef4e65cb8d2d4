/*
 * Checks the opponents' data from file to screen: the shipped catalog, the fallbacks for broken
 * input, the drawing of names and portraits, and photos fetched online. OpponentData draws a name
 * and a built-in portrait first, and a photo may replace that portrait later. The photo tests use
 * a client that holds its answer until told and a decoder that knows pictures by their first
 * bytes, so they choose when a photo arrives and whether it is usable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "art/sprites.hpp"
#include "opponents/opponent_catalog.hpp"

namespace opponents {
namespace {

// Starts from the path of this source and climbs two directories to reach data, rather than
// relying on the working directory.
const std::filesystem::path kDataFile = std::filesystem::path(__FILE__).parent_path() / "../../data/opponents.json";

// Two frames are the same when they show the same area of the same page; the size isn't compared.
bool Same(const engine::SpriteFrame& a, const engine::SpriteFrame& b) {
  return a.page == b.page && a.uvMin == b.uvMin && a.uvMax == b.uvMax;
}

TEST(OpponentCatalogTest, TheGamesDataMakesFairOpponents) {
  const auto catalog = LoadOpponentCatalog(kDataFile);
  ASSERT_FALSE(catalog.online.empty());
  ASSERT_FALSE(catalog.offline.empty());
  // No photo address ships with the game, so opponents keep their built-in portraits.
  EXPECT_TRUE(catalog.photoEndpoint.empty());
  // Collects numbers over both lists. As each is checked to lie in range, a full set at the end
  // means that every built-in portrait is used by some opponent.
  std::set<int> portraits;
  for (const auto* list : {&catalog.online, &catalog.offline}) {
    for (const auto& tuning : *list) {
      SCOPED_TRACE(tuning.id);
      // Counted as a set, so repeated names don't help to reach 100.
      EXPECT_GE(std::set(tuning.names.begin(), tuning.names.end()).size(), 100u);
      EXPECT_FALSE(tuning.portraits.empty());
      for (int number : tuning.portraits) {
        // Portraits are numbered from 1, not from 0.
        EXPECT_TRUE(number >= 1 && number <= PortraitCount());
        portraits.insert(number);
      }
      ASSERT_FALSE(tuning.aiLevels.empty());
      // Plain moves grow rarer level by level, and no level plays plain moves only.
      for (size_t i = 0; i < tuning.aiLevels.size(); ++i) {
        // The second value is the share of plain moves, from 0 up to but not including 1.
        // Neighbouring levels may be equal: 0.7, 0.4, 0.4 passes, but 0.4, 0.7 doesn't.
        EXPECT_TRUE(tuning.aiLevels[i].second >= 0 && tuning.aiLevels[i].second < 1);
        if (i > 0) EXPECT_LE(tuning.aiLevels[i].second, tuning.aiLevels[i - 1].second);
      }
      EXPECT_GT(tuning.moveTimeMin, 0);
      EXPECT_LE(tuning.moveTimeMin, tuning.moveTimeMax);
      EXPECT_LE(tuning.moveTimeMax, 5);
    }
  }
  EXPECT_EQ(static_cast<int>(portraits.size()), PortraitCount());
}

TEST(OpponentCatalogTest, UnreadableDataStillLeavesAPlayableOpponent) {
  // Nothing at all, JSON cut short, lists that are empty or of the wrong type, and a field of the
  // wrong type. Each must still give exactly one opponent per list.
  for (const char* text : {"", "{", R"({"online": [], "offline": 3})", R"({"online": [{"ai_levels": "x"}]})"}) {
    SCOPED_TRACE(text);
    const auto catalog = ParseOpponentCatalog(text);
    ASSERT_EQ(catalog.online.size(), 1u);
    ASSERT_EQ(catalog.offline.size(), 1u);
    OpponentData data(catalog.online.front());
    engine::Random random(1);
    data.DrawOpponentData(random);
    EXPECT_FALSE(data.OpponentName().empty());
    EXPECT_FALSE(data.AiLevels().empty());
  }
}

TEST(OpponentDataTest, AiLevelsKeepTheOrderTheyWereWritten) {
  const auto catalog = ParseOpponentCatalog(
      R"({"names": ["Ada"], "online": [{"ai_levels": {"3": 0.1, "1": 0.7, "10": 0.2, "2": 0.4}}], "offline": [{}]})");
  OpponentData data(catalog.online.front());
  // Sorting the keys as numbers would put 0.7 first, and so would sorting them as text. The order
  // in the file starts with 0.1 and must survive.
  EXPECT_EQ(data.AiLevels(), (std::vector<float>{0.1f, 0.7f, 0.2f, 0.4f}));
  const auto& entries = catalog.online.front().aiLevels;
  EXPECT_EQ(AiLevelsSerializer::Deserialize(AiLevelsSerializer::Serialize(entries)), entries);
  // A level's key must be a number; called directly, the serializer throws instead of falling
  // back.
  EXPECT_THROW(AiLevelsSerializer::Deserialize(std::string(R"({"one": 0.5})")), std::invalid_argument);
}

TEST(OpponentDataTest, DrawsANameAndPortraitFromWhatIsInUse) {
  // Portrait 99 is listed but must never be drawn, which leaves 3 and 5.
  OpponentData data({.id = "x", .names = {"Ada", "Bo"}, .portraits = {3, 99, 5}});
  engine::Random random(4);
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) {
    data.DrawOpponentData(random);
    names.insert(data.OpponentName());
    EXPECT_TRUE(Same(data.OpponentAvatar(), Portrait(3)) || Same(data.OpponentAvatar(), Portrait(5)));
  }
  EXPECT_EQ(names, (std::set<std::string>{"Ada", "Bo"}));

  engine::Dispatcher dispatcher;
  foundation::VariableRegistry registry(dispatcher);
  foundation::StringArrayVariable remote(registry, {.name = "names", .key = "names"}, {});
  // The list is passed by pointer and read at each draw, so the later SetValue takes effect
  // without another call here. The variable must live as long as draws use it.
  data.SetRemoteNames(&remote);
  data.DrawOpponentData(random);
  EXPECT_TRUE(names.contains(data.OpponentName()));  // an empty remote list leaves the built-in one
  remote.SetValue({"Zed"});
  data.DrawOpponentData(random);
  EXPECT_EQ(data.OpponentName(), "Zed");

  // With neither names nor portraits, a draw still has to give some name and the default portrait.
  OpponentData bare({.id = "bare"});
  bare.DrawOpponentData(random);
  EXPECT_FALSE(bare.OpponentName().empty());
  EXPECT_TRUE(Same(bare.OpponentAvatar(), art::portraits::default_));
}

TEST(OpponentDataTest, MoveTimesStayOrderedAndNonNegative) {
  // The limits are given in the wrong order and one is negative: -1 is raised to 0, and the pair
  // becomes 0 and 3.
  OpponentData data({.id = "x", .moveTimeMin = 3.0f, .moveTimeMax = -1.0f});
  EXPECT_EQ(data.MoveTimeMin(), 0.0f);
  EXPECT_EQ(data.MoveTimeMax(), 3.0f);
}

// Holds a request open until the test calls Answer. There is room for one callback, so a second
// Get before the answer replaces the first.
class AnsweredHttp : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest request, Callback done) override {
    requests.push_back(std::move(request));
    pending = std::move(done);
    return requests.size();
  }
  void Cancel(platform::HttpRequestId) override {}
  // The callback is taken out of pending before it runs, so a request it starts can store its own
  // callback without losing it.
  void Answer(platform::HttpResponse response) { std::exchange(pending, nullptr)(std::move(response)); }

  std::vector<platform::HttpRequest> requests;
  Callback pending;
};

// Takes any body that starts with "JPG" as a picture.
class FakeDecoder : public PhotoDecoder {
 public:
  std::optional<engine::SpriteFrame> MakeSprite(std::span<const uint8_t> bytes, std::string& error) override {
    // The length is tested first, so the three reads stay inside the body.
    if (bytes.size() < 3 || bytes[0] != 'J' || bytes[1] != 'P' || bytes[2] != 'G') {
      error = "not a picture";
      return std::nullopt;
    }
    // Page 40 marks a decoded photo; the tests recognise a replaced portrait by it.
    return engine::SpriteFrame{.page = 40, .size = {256, 256}};
  }
};

class OpponentPhotosTest : public ::testing::Test {
 protected:
  platform::HttpResponse Body(std::string body) { return {.status = 200, .body = {body.begin(), body.end()}}; }

  AnsweredHttp http;
  FakeDecoder decoder;
  engine::Random random{21};
  OpponentPhotos photos{http, decoder, {.baseAddress = "https://static.test/base", .maxBytes = 64}, random};
  // With a single portrait, every draw gives number 7, so any other picture must have come from a
  // photo.
  OpponentData data{{.id = "online", .names = {"Ada"}, .portraits = {7}}};
};

TEST_F(OpponentPhotosTest, PhotoNumbersRunFromOneTo136) {
  std::set<int> numbers;
  // With 136 numbers, 3000 requests make it very unlikely that either end is missed, and the fixed
  // seed makes the run repeatable.
  for (int i = 0; i < 3000; ++i) {
    auto task = photos.GetOnlineAvatar();
    const std::string& url = http.requests.back().url;
    const std::string prefix = "https://static.test/base/static/players/photo(";
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    ASSERT_EQ(url.substr(url.size() - 5), ").jpg");
    // The conversion stops at the closing bracket, so "17).jpg" reads as 17.
    numbers.insert(std::stoi(url.substr(prefix.size())));
    http.Answer({.error = "offline"});
  }
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 136);
  EXPECT_EQ(http.requests.front().maxBytes, 64u);
}

TEST_F(OpponentPhotosTest, OnlyAUsablePictureReplacesThePortrait) {
  // The "too large" body has 103 bytes against a limit of 64 and starts like a valid picture, so
  // only its size can rule it out.
  struct Case {
    const char* name;
    platform::HttpResponse answer;
    bool replaced;
  } cases[] = {
      {"no network", {.error = "could not connect"}, false},
      {"an error answer", {.status = 404, .error = "status 404"}, false},
      {"no picture", Body("<html>"), false},
      {"too large", Body("JPG" + std::string(100, 'x')), false},
      {"empty", Body(""), false},
      {"a photo", Body("JPGdata"), true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drawing again brings back the built-in portrait, so one case can't pass on its photo to the
    // next.
    data.DrawOpponentData(random);
    auto task = data.SetOnlineAvatar(&photos);
    EXPECT_TRUE(Same(data.OpponentAvatar(), Portrait(7)));  // readers before the answer see the portrait
    http.Answer(c.answer);
    ASSERT_TRUE(task.Done());
    EXPECT_EQ(data.OpponentAvatar().page == 40, c.replaced);
  }
}

TEST_F(OpponentPhotosTest, APhotoArrivingAfterTheNextDrawIsDropped) {
  data.DrawOpponentData(random);
  auto task = data.SetOnlineAvatar(&photos);
  // The second draw outdates the request still under way. It picks portrait 7 again, so a late
  // photo would show up as a changed picture.
  data.DrawOpponentData(random);
  http.Answer(Body("JPGdata"));
  EXPECT_TRUE(Same(data.OpponentAvatar(), Portrait(7)));
}

TEST_F(OpponentPhotosTest, NoAddressSendsNoRequest) {
  // Default settings hold no base address. The task then finishes at once, as it does when no
  // photo source is given.
  OpponentPhotos none(http, decoder, {}, random);
  auto task = data.SetOnlineAvatar(&none);
  EXPECT_TRUE(task.Done());
  EXPECT_TRUE(http.requests.empty());
  auto offline = data.SetOnlineAvatar(nullptr);
  EXPECT_TRUE(offline.Done());
}

}  // namespace
}  // namespace opponents
