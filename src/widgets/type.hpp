// The game's type: a handful of named styles, all in Lato, so that sizes and weights stay consistent
// from screen to screen. Text on a coloured ground is white, outlined and shadowed in that colour's
// dark lip, as the buttons and ribbons show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/label.hpp"
#include "widgets/kit.hpp"

namespace widgets {

enum class Type {
  Logo,     // the title on the home screen
  Title,    // ribbons and popup titles
  Large,    // big buttons and scores
  Button,   // ordinary buttons
  Heading,  // names, rows on cards
  Body,     // paragraphs
  Caption,  // subtitles, tab labels
  Small,    // badges and fine print
};

struct TypeSpec {
  engine::FontWeight weight;
  float size;
};

TypeSpec Spec(Type type);

struct TextSpec {
  Type type = Type::Body;
  engine::Color color = palette::kWhite;
  // The dark lip under white text on colour; none for dark text on light ground.
  std::optional<engine::Color> lip;
  engine::HorizontalAlign align = engine::HorizontalAlign::Center;
  bool wrap = false;
};

// A label at a place showing the text of a key, shrinking to fit its rectangle down to the smallest
// readable size.
engine::Label& Text(Kit& kit, engine::Node& parent, std::string name, std::string_view key, const Place& place,
                    const TextSpec& spec = {});
// The same with a text shown as it is: numbers, names.
engine::Label& Literal(Kit& kit, engine::Node& parent, std::string name, std::string_view text, const Place& place,
                       const TextSpec& spec = {});

// Gives an existing label one of the styles.
void ApplyType(engine::Label& label, const TextSpec& spec);

}  // namespace widgets
