// The desktop's crash log: JSON lines in a file of a folder the app names, one object per line with
// "time" (Unix seconds) and either "line" or "crash". When the file would pass its cap it becomes
// the one older file and a new one starts, so at most twice the cap stays on disk.
#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/crash_log.hpp"
#include "platform/wall_clock.hpp"

namespace platform {

class FileCrashLog final : public CrashLog {
 public:
  static constexpr const char* kFileName = "crash_log.jsonl";
  static constexpr const char* kOlderFileName = "crash_log.1.jsonl";

  FileCrashLog(std::filesystem::path folder, const WallClock& clock, size_t capBytes = size_t{256} * 1024);
  ~FileCrashLog() override;
  FileCrashLog(const FileCrashLog&) = delete;
  FileCrashLog& operator=(const FileCrashLog&) = delete;

  void Line(std::string_view text) override { Append("line", text); }
  void MarkCrash(std::string_view reason) override { Append("crash", reason); }

 private:
  void Append(const char* key, std::string_view text);
  bool Open();
  void Rotate();

  std::filesystem::path folder_;
  const WallClock& clock_;
  size_t cap_;
  std::FILE* file_ = nullptr;
  size_t size_ = 0;
  bool broken_ = false;
};

}  // namespace platform
