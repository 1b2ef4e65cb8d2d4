#include "foundation/localization/time_texts.hpp"

#include <cctype>
#include <optional>
#include <vector>

namespace foundation {
namespace {

constexpr std::string_view kTimeFormat = "time_format";

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The next unit from `index` on with a value above zero.
std::optional<size_t> NextUnit(const std::array<int, 4>& units, size_t index) {
  for (size_t i = index; i < units.size(); ++i) {
    if (units[i] > 0) return i;
  }
  return std::nullopt;
}

}  // namespace

std::string TimeTexts::GetLocalizedTime(int size, int days, int hours, int minutes, int seconds) {
  const Formats& formats = FormatsOf(system_.CurrentLanguage());
  const std::array units = {days, hours, minutes, seconds};
  text_.clear();
  size_t index = 0;
  bool written = false;
  for (int pass = 0; pass < size; ++pass) {
    // The last unit shown may be zero, so "1d 0h" reads as a whole number of days.
    bool last = pass == size - 1;
    auto unit = last && written && index < units.size() ? std::optional(index) : NextUnit(units, index);
    if (!unit) continue;
    text_ += Unit(formats, *unit, units[*unit]);
    text_ += ' ';
    index = *unit + 1;
    written = true;
  }
  if (!written) return Unit(formats, 3, 0);
  while (!text_.empty() && std::isspace(static_cast<unsigned char>(text_.back()))) text_.pop_back();
  return text_;
}

const TimeTexts::Formats& TimeTexts::FormatsOf(Language language) {
  if (auto found = formats_.find(language); found != formats_.end()) return found->second;
  auto parts = Split(system_.Localize(kTimeFormat));
  // A text with fewer than four units would leave some unit without a format.
  if (parts.size() < 4) {
    if (const std::string* english = system_.Data().Find(Language::English, kTimeFormat)) parts = Split(*english);
  }
  Formats formats;
  for (size_t i = 0; i < formats.size(); ++i) formats[i] = i < parts.size() ? parts[i] : "{0}";
  return formats_.emplace(language, std::move(formats)).first->second;
}

std::string TimeTexts::Unit(const Formats& formats, size_t unit, int value) const {
  return FillPlaceholders(formats[unit], std::array{TextArgument(value)});
}

}  // namespace foundation
