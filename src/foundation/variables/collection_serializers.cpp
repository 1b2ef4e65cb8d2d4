/*
 * Turns int and string collections into text with a comma after each element, and back, and gives
 * the array variables their append and lookup. Splitting drops empty pieces, so an empty string
 * does not survive storage: a, an empty string and b are written as "a,,b," and read back as a and
 * b.
 */
#include "foundation/variables/collection_serializers.hpp"

#include <algorithm>

namespace foundation {
namespace {

constexpr std::string_view kEscapedComma = "###";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is not itself replaced. The text
  // searched for must not be empty.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    auto comma = text.find(',');
    auto piece = text.substr(0, comma);
    if (!piece.empty()) pieces.emplace_back(piece);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return pieces;
}

std::string Joined(const std::vector<std::string>& elements, bool escape) {
  std::string text;
  // Taken by copy, so escaping leaves the caller's elements unchanged.
  for (std::string element : elements) {
    if (escape) ReplaceAll(element, ",", kEscapedComma);
    text += element + ",";
  }
  return text;
}

std::vector<std::string> Unescaped(std::vector<std::string> pieces) {
  // Runs on pieces already split; restoring the commas earlier would split "a###b" in two.
  for (auto& piece : pieces) ReplaceAll(piece, kEscapedComma, ",");
  return pieces;
}

}  // namespace

std::string IntArraySerializer::Serialize(const std::vector<int>& value) {
  std::string text;
  for (int element : value) text += std::to_string(element) + ",";
  return text;
}

std::vector<int> IntArraySerializer::Deserialize(const Text& text) {
  if (!text || text->empty()) return {};
  std::string bare = *text;
  // With the brackets gone, "[1,2]" and "1,2," both give 1 and 2.
  std::erase(bare, '[');
  std::erase(bare, ']');
  std::vector<int> value;
  for (const auto& piece : Unescaped(SplitDroppingEmpty(bare))) value.push_back(IntSerializer::Deserialize(piece));
  return value;
}

std::string StringArraySerializer::Serialize(const std::vector<std::string>& value) { return Joined(value, true); }

std::vector<std::string> StringArraySerializer::Deserialize(const Text& text) {
  if (!text || text->empty()) return {};
  return Unescaped(SplitDroppingEmpty(*text));
}

std::string StringListSerializer::Serialize(const std::vector<std::string>& value) { return Joined(value, false); }

std::vector<std::string> StringListSerializer::Deserialize(const Text& text) {
  if (!text || text->empty()) return {};
  return SplitDroppingEmpty(*text);
}

void IntArrayVariable::Add(int element) {
  // This is a copy, so the stored array stays as it was until SetValue.
  auto grown = Value();
  grown.push_back(element);
  SetValue(std::move(grown));
}

// The iterator found and the end come from separate calls, so both must refer to the same stored
// array.
bool IntArrayVariable::Contains(int element) const { return std::ranges::find(Value(), element) != Value().end(); }

void StringArrayVariable::Add(std::string element) {
  auto grown = Value();
  grown.push_back(std::move(element));
  SetValue(std::move(grown));
}

bool StringArrayVariable::Contains(std::string_view element) const {
  return std::ranges::find(Value(), element) != Value().end();
}

}  // namespace foundation
