/*
 * Turns packed pictures into the text of a C++ header. Paths become namespaces and names, which
 * are gathered in sorted maps, and each picture is then printed as one constant with its page, its
 * texture coordinates and its size. The page and position are read from the pictures, so they must
 * have been packed first. Sorting makes the text the same whatever order the pictures come in.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

#include "picture.hpp"

namespace atlas {

namespace {

// A C++ name from a file or folder name: other characters become underscores, a leading digit and
// a keyword get one more.
std::string Identifier(std::string_view word) {
  static const std::set<std::string_view> kKeywords{
      "and",      "auto",      "bool",   "break",  "case",     "catch",  "char",     "class",     "const",
      "continue", "default",   "delete", "do",     "double",   "else",   "enum",     "explicit",  "export",
      "extern",   "false",     "float",  "for",    "friend",   "goto",   "if",       "inline",    "int",
      "long",     "namespace", "new",    "not",    "operator", "or",     "private",  "protected", "public",
      "register", "return",    "short",  "signed", "sizeof",   "static", "struct",   "switch",    "template",
      "this",     "throw",     "true",   "try",    "typedef",  "union",  "unsigned", "using",     "virtual",
      "void",     "volatile",  "while",  "xor"};
  std::string out;
  // The cast is needed because isalnum is undefined for negative char values.
  for (char c : word) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  // An empty word becomes a lone underscore, and "2x" becomes "_2x".
  if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0]))) out.insert(out.begin(), '_');
  // Checked last, on the finished spelling, so "switch" becomes "switch_".
  if (kKeywords.contains(out)) out += '_';
  return out;
}

// "buttons/green" gives the namespace "art::buttons" and the name "green".
std::pair<std::string, std::string> Split(const std::string& path) {
  std::string space = "art";
  size_t start = 0;
  // Each folder adds one level and start moves past its slash, so what is left after the loop is
  // the file name. A path without a slash stays directly in art.
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
    space += "::" + Identifier(std::string_view(path).substr(start, slash - start));
  }
  return {space, Identifier(std::string_view(path).substr(start))};
}

// A float literal that reads back as the same float.
std::string Literal(float value) {
  // The default format gives the shortest text that reads back exactly. A whole number such as 1
  // prints as "1" and needs the ".0", since "1f" is not a valid literal; "1e-05" is fine with just
  // the suffix.
  std::string text = fmt::format("{}", value);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text + "f";
}

}  // namespace

std::string Header(const std::vector<Picture>& pictures, int pages, int pageSize) {
  std::map<std::string, std::map<std::string, const Picture*>> spaces;
  for (const Picture& p : pictures) {
    auto [space, name] = Split(p.path);
    // Different paths can end up with one name: "a-b" and "a_b" both give a_b. emplace keeps the
    // first entry and reports the second, which would otherwise be a duplicate definition in the
    // header.
    if (!spaces[space].emplace(name, &p).second) {
      throw std::runtime_error(fmt::format("{} and another picture both make the name {}::{}", p.path, space, name));
    }
  }
  std::string out =
      "// The baked pictures of art/: one frame per file, named after its path. Made by the atlas packer\n"
      "// at build time; the pages go to the texture store first and in order (engine::LoadAtlas).\n"
      "#pragma once\n\n#include \"engine/render/texture_store.hpp\"\n\n";
  out += fmt::format("namespace art {{\ninline constexpr int kPageCount = {};\n}}  // namespace art\n", pages);
  // A float, so that the divisions below give fractions and not whole numbers.
  auto size = static_cast<float>(pageSize);
  for (const auto& [space, names] : spaces) {
    out += fmt::format("\nnamespace {} {{\n", space);
    for (const auto& [name, p] : names) {
      // Corners are fractions of the page and sizes are canvas units: 100 texels at x = 2 on a
      // 2048 page run from 2/2048 to 102/2048, and at scale 2 they are 50 units wide. Doubled
      // braces print as single ones.
      out += fmt::format(
          "inline constexpr engine::SpriteFrame {}{{{}, {{{}, {}}}, {{{}, {}}}, {{{}, {}}}, {{{}, {}, {}, {}}}}};\n",
          name, p->page, Literal(p->x / size), Literal(p->y / size), Literal((p->x + p->width) / size),
          Literal((p->y + p->height) / size), Literal(p->width / p->scale), Literal(p->height / p->scale),
          Literal(p->border[0]), Literal(p->border[1]), Literal(p->border[2]), Literal(p->border[3]));
    }
    out += fmt::format("}}  // namespace {}\n", space);
  }
  return out;
}

}  // namespace atlas
