// A log of JSON objects, one a line, in a file beside the progress. When the file would pass its cap
// it becomes the one older file and a new one starts, so at most twice the cap stays on disk. A file
// that cannot be written is reported once and the game goes on.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace foundation {

class JsonLinesFile {
 public:
  JsonLinesFile(std::filesystem::path path, size_t capBytes);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  void Append(std::string_view line);
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path OlderPath() const;

 private:
  bool Open();
  void Rotate();

  std::filesystem::path path_;
  size_t cap_;
  std::FILE* file_ = nullptr;
  size_t size_ = 0;
  bool broken_ = false;
};

}  // namespace foundation
