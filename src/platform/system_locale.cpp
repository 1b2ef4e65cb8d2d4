#include "platform/system_locale.hpp"

namespace platform {

std::string LanguageOfLocaleName(std::string_view name) {
  std::string code;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') break;
    code.push_back(c);
  }
  // A language code has two or three letters; "c" and "posix" name no language.
  if (code.size() < 2 || code.size() > 3) return {};
  return code;
}

}  // namespace platform
