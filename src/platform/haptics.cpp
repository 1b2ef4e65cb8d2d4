/*
 * Gives a haptic preset its text name by using its numeric value as a table index.
 */
#include "platform/haptics.hpp"

#include <array>

namespace platform {

std::string_view HapticName(HapticPreset preset) {
  // Keep these in the enumerators' order: Warning is 2 and finds "warning".
  constexpr std::array<std::string_view, 9> kNames = {"selection",    "success",      "warning",
                                                      "failure",      "light_impact", "medium_impact",
                                                      "heavy_impact", "rigid_impact", "soft_impact"};
  return kNames[static_cast<size_t>(preset)];
}

}  // namespace platform
