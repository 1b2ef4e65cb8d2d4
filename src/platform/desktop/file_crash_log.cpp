#include "platform/desktop/file_crash_log.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace platform {

FileCrashLog::FileCrashLog(std::filesystem::path folder, const WallClock& clock, size_t capBytes)
    : folder_(std::move(folder)), clock_(clock), cap_(std::max<size_t>(capBytes, 256)) {}

FileCrashLog::~FileCrashLog() {
  if (file_) std::fclose(file_);
}

// A text longer than a quarter of the cap is cut, so one line never fills a file alone. Bytes that
// are not UTF-8 become replacement characters rather than losing the line.
void FileCrashLog::Append(const char* key, std::string_view text) {
  if (broken_ || (!file_ && !Open())) return;
  const nlohmann::json record = {{"time", clock_.UnixSeconds()}, {key, text.substr(0, cap_ / 4)}};
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (size_ > 0 && size_ + line.size() > cap_) Rotate();
  if (!file_) return;
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);  // a crash marker is worth little if it dies in a buffer
  size_ += line.size();
}

// The log's own failures are reported once: a log line may come back here through the log's sink.
bool FileCrashLog::Open() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  file_ = std::fopen((folder_ / kFileName).c_str(), "ab");
  if (!file_) {
    broken_ = true;
    engine::log::Warning("CrashLog", "cannot write the crash log; it stays off");
    return false;
  }
  size_ = std::filesystem::file_size(folder_ / kFileName, error);
  if (error) size_ = 0;
  return true;
}

void FileCrashLog::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code error;
  std::filesystem::rename(folder_ / kFileName, folder_ / kOlderFileName, error);
  std::filesystem::remove(folder_ / kFileName, error);
  Open();
}

}  // namespace platform
