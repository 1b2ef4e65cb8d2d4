// Small operations over collections, texts, dates, colours, vectors and screen rectangles that many
// features share.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/math.hpp"
#include "platform/wall_clock.hpp"

namespace engine {
class Node;
}

namespace foundation {

template <std::ranges::input_range R, typename V>
bool Contains(const R& array, const V& toFind) {
  return std::ranges::any_of(array, [&](const auto& element) { return element == toFind; });
}

// An element at a uniformly random index; an empty collection logs and gives the default.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> Random(const R& collection, engine::Random& random) {
  using T = std::ranges::range_value_t<R>;
  const auto count = static_cast<int>(std::ranges::size(collection));
  if (count == 0) {
    std::string shown;
    if constexpr (fmt::is_formattable<T>::value) shown = fmt::format("{}", T{});
    engine::log::Warning("Core", "Array length is 0. Returning default({})", shown);
    return T{};
  }
  return collection[static_cast<size_t>(random.Range(0, count))];
}

inline bool EmptyOrNull(const std::optional<std::string>& text) { return !text || text->empty(); }
inline bool EmptyOrNull(std::string_view text) { return text.empty(); }

// Whole seconds since 1970-01-01 00:00:00, cut toward zero; the empty date and the reserved
// earliest one give 0.
int64_t ToTimestamp(std::chrono::system_clock::time_point date);
int64_t ToTimestamp(const platform::CalendarTime& date);

// Copies anchors, pivot and anchored position, in that order.
void SetPosition(engine::Node& target, engine::Node& source);
float GetWidth(const engine::Node& rect);
float GetHeight(const engine::Node& rect);

inline engine::Color WithAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
inline glm::vec2 SetY(glm::vec2 vector, float y) { return {vector.x, y}; }
inline glm::vec3 SetZ(glm::vec3 vector, float z) { return {vector.x, vector.y, z}; }

}  // namespace foundation
