/*
 * Writes through a FileCrashLog into a temporary folder and reads the files back as one JSON
 * object per line. The fixture's clock moves only on Advance, so time stamps can be compared
 * exactly, and the folder is removed after each test. The tests cover appending across two
 * openings, rotation at a size cap and a folder that cannot be made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/desktop/file_crash_log.hpp"

namespace platform {
namespace {

// A malformed line makes json::parse throw, which fails the test before any field is compared. A
// file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> records;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
  return records;
}

class CrashLogTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("crash_log_" + std::to_string(getpid()));
  SimulatedWallClock clock{1700000000};
};

TEST_F(CrashLogTest, AppendsLinesAndTheCrashMarkerAsJson) {
  {
    FileCrashLog log(folder / "nested", clock);
    log.Line("started \"quoted\"\n");
    clock.Advance(5);
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on it by default, so the log
    // has to cope with it. Only the start of the line is checked, which leaves the replacement
    // open.
    log.Line(std::string("bad \xff byte"));
    log.MarkCrash("signal 11");
  }
  FileCrashLog again(folder / "nested", clock);
  again.Line("next start");
  auto records = ReadLines(folder / "nested" / FileCrashLog::kFileName);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0]["line"], "started \"quoted\"\n");
  EXPECT_EQ(records[0]["time"], 1700000000);
  EXPECT_EQ(records[1]["time"], 1700000005);
  EXPECT_TRUE(records[1]["line"].get<std::string>().starts_with("bad "));
  EXPECT_EQ(records[2]["crash"], "signal 11");
  EXPECT_EQ(records[3]["line"], "next start");
}

TEST_F(CrashLogTest, RotatesAtTheCapKeepingTheNewestLines) {
  constexpr size_t kCap = 1000;
  FileCrashLog log(folder, clock, kCap);
  for (int i = 0; i < 100; ++i) log.Line("line number " + std::to_string(i));
  // Longer than the whole cap: the text must be cut to a quarter of it, 1000 / 4 = 250 characters.
  log.Line(std::string(5000, 'z'));
  const auto current = folder / FileCrashLog::kFileName;
  const auto older = folder / FileCrashLog::kOlderFileName;
  EXPECT_LE(std::filesystem::file_size(current), kCap);
  EXPECT_LE(std::filesystem::file_size(older), kCap);
  auto previous = ReadLines(older);
  auto last = ReadLines(current);
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.back()["line"].get<std::string>().size(), kCap / 4);
  EXPECT_EQ((last.size() > 1 ? last[last.size() - 2] : previous.back())["line"], "line number 99");
}

TEST_F(CrashLogTest, AnUnwritableFolderTurnsTheLogOff) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "file") << "x";
  // A regular file stands where a folder is needed, so creating the path fails whatever rights the
  // test runs with.
  FileCrashLog log(folder / "file" / "below", clock);
  log.Line("lost");
  log.MarkCrash("lost too");
  EXPECT_FALSE(std::filesystem::exists(folder / "file" / "below"));
}

}  // namespace
}  // namespace platform
