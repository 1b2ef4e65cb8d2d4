/*
 * Appends lines to a file opened on first use, tracking its size in memory so that Append can
 * rotate before the cap is passed.
 */
#include "foundation/services/json_lines_file.hpp"

#include <system_error>

#include "engine/core/log.hpp"

namespace foundation {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, size_t capBytes) : path_(std::move(path)), cap_(capBytes) {}

JsonLinesFile::~JsonLinesFile() {
  if (file_) std::fclose(file_);
}

std::filesystem::path JsonLinesFile::OlderPath() const {
  auto older = path_;
  // "events.jsonl" becomes "events.1.jsonl".
  older.replace_extension(".1" + path_.extension().string());
  return older;
}

bool JsonLinesFile::Open() {
  if (file_) return true;
  // A failed open is final for this object, so the error is logged once.
  if (broken_) return false;
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) {
    broken_ = true;
    engine::log::Error("Core", "Cannot write {}; its lines are dropped.", path_.filename().string());
    return false;
  }
  // Append mode keeps lines from earlier runs, so they must count towards the cap.
  const auto size = std::filesystem::file_size(path_, error);
  size_ = error ? 0 : static_cast<size_t>(size);
  return true;
}

void JsonLinesFile::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code error;
  std::filesystem::rename(path_, OlderPath(), error);
  // If the rename fails, the full file is deleted so the next Open starts small.
  if (error) std::filesystem::remove(path_, error);
}

void JsonLinesFile::Append(std::string_view line) {
  if (!Open()) return;
  // With a cap of 100 and 90 bytes held, a 9-byte line fits but a 10-byte one rotates. An empty
  // file takes even an oversized line.
  if (size_ > 0 && size_ + line.size() + 1 > cap_) {
    Rotate();
    if (!Open()) return;
  }
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
  size_ += line.size() + 1;
}

}  // namespace foundation
