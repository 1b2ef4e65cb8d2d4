// Scratch files for tests. Each test runs in a process of its own and the processes run side by
// side, so a scratch name carries the process id: no test reads another's half-written file.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

inline std::filesystem::path TempPath(std::string_view stem, std::string_view extension = "") {
  return std::filesystem::temp_directory_path() /
         (std::string(stem) + "_" + std::to_string(getpid()) + std::string(extension));
}

}  // namespace testing_support
