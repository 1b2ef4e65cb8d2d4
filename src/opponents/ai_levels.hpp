// The AI-level table of an opponent: per level, the chance of a plain move. Levels are the table's
// entries in the order they were written, keys aside, so the stored and remote form is a JSON object
// read in its own order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/remote/configurable.hpp"

namespace opponents {

using AiLevelEntries = std::vector<std::pair<int, float>>;

struct AiLevelsSerializer {
  static std::string Serialize(const AiLevelEntries& value);
  // Throws on a missing text, a text that is not an object of integer keys to numbers.
  static AiLevelEntries Deserialize(const foundation::Text& text);
};

using AiLevelsTable = foundation::Variable<AiLevelEntries, AiLevelsSerializer>;
// An empty remote text keeps the table in use.
using AiLevelsTable_Configurable =
    foundation::Configurable<AiLevelsTable, foundation::WhenEmpty::KeepCurrent, foundation::TakeText::Load>;

// The chances in table order.
std::vector<float> AiLevelValues(const AiLevelEntries& entries);

}  // namespace opponents
