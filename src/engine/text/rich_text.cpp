/*
 * Turns markup or a plain string into code points with one CharStyle for each. Run scans the
 * markup once: Append decodes a stretch of literal text and gives it the style now in force, and
 * Apply changes the open colours, sizes and bold levels or adds a picture. Text and styles grow
 * together and must keep equal lengths, since layout reads both by the same index.
 */
#include "engine/text/rich_text.hpp"

#include <charconv>
#include <limits>

#include "engine/text/utf8.hpp"

namespace engine {

namespace {

// Longer than any tag that can be well formed, so a stray '<' does not scan a whole text.
constexpr size_t kMaxTagLength = 96;
// A larger <size=N> is refused by ParseSize, which leaves the whole tag visible as text.
constexpr float kMaxTagSize = 1000;

std::optional<Color> ParseColor(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
  uint32_t rgb = 0;
  auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgb, 16);
  // from_chars stops at the first character that is no hex digit, so the end check is what refuses
  // "#12345g".
  if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  return Color::Hex(rgb);
}

std::optional<float> ParseSize(std::string_view text) {
  float size = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The range test is negated so that NaN, which from_chars can read, is refused too.
  if (error != std::errc() || end != text.data() + text.size() || !(size > 0 && size <= kMaxTagSize)) {
    return std::nullopt;
  }
  return size;
}

class Parser {
 public:
  explicit Parser(const SpriteResolver& resolve) : resolve_(resolve) {}

  StyledText Run(std::string_view markup) {
    size_t literalStart = 0;
    for (size_t i = 0; i < markup.size(); ++i) {
      bool escape = markup[i] == '\\' && i + 1 < markup.size() && markup[i + 1] == 'n';
      // A '<' inside the body means that this one is stray: in "a < b <b>" the first stays text
      // and the second still opens its tag.
      size_t close = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
      bool tag = close != std::string_view::npos && close - i <= kMaxTagLength &&
                 markup.substr(i + 1, close - i - 1).find('<') == std::string_view::npos;
      if (!escape && !tag) continue;
      std::string_view body = tag ? markup.substr(i + 1, close - i - 1) : std::string_view();
      // literalStart has not moved, so an unknown tag simply stays part of the next literal.
      if (tag && !IsTag(body)) continue;
      // The text before a tag goes in first, as Apply may change the style that Append gives it.
      Append(markup.substr(literalStart, i - literalStart));
      if (escape) {
        Append("\n");
        i += 1;
      } else {
        Apply(body);
        i = close;
      }
      literalStart = i + 1;
    }
    Append(markup.substr(literalStart));
    // Moves the result out, so a Parser serves a single Run. Tags still open here just end with
    // the text.
    return std::move(out_);
  }

 private:
  static bool IsTag(std::string_view body) {
    if (body == "b" || body == "/b" || body == "/color" || body == "/size") return true;
    if (body.starts_with("color=")) return ParseColor(body.substr(6)).has_value();
    if (body.starts_with("size=")) return ParseSize(body.substr(5)).has_value();
    return SpriteName(body).has_value();
  }

  // The name of a sprite tag, as <sprite=NAME> or as <sprite name="NAME">.
  static std::optional<std::string_view> SpriteName(std::string_view body) {
    constexpr std::string_view kShort = "sprite=";
    constexpr std::string_view kNamed = "sprite name=\"";
    // At least one character must stand between the quotes: <sprite name=""> is no tag and shows
    // as text.
    if (body.starts_with(kNamed) && body.size() > kNamed.size() + 1 && body.ends_with('"')) {
      return body.substr(kNamed.size(), body.size() - kNamed.size() - 1);
    }
    if (body.starts_with(kShort) && body.size() > kShort.size()) return body.substr(kShort.size());
    return std::nullopt;
  }

  // Expects a body that IsTag has accepted, as the parsed colour and size are dereferenced
  // unchecked. A closing tag with nothing open has no effect and is still not shown.
  void Apply(std::string_view body) {
    if (body == "b") bold_.push_back(true);
    if (body == "/b" && !bold_.empty()) bold_.pop_back();
    if (body.starts_with("color=")) colors_.push_back(*ParseColor(body.substr(6)));
    if (body == "/color" && !colors_.empty()) colors_.pop_back();
    if (body.starts_with("size=")) sizes_.push_back(*ParseSize(body.substr(5)));
    if (body == "/size" && !sizes_.empty()) sizes_.pop_back();
    if (auto name = SpriteName(body)) AddSprite(*name);
  }

  void AddSprite(std::string_view name) {
    // CharStyle holds the index as int16_t, so once 32767 pictures are in, further sprite tags add
    // nothing.
    if (out_.sprites.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max())) return;
    CharStyle style = Current();
    style.sprite = static_cast<int16_t>(out_.sprites.size());
    out_.sprites.push_back(resolve_ ? resolve_(name).value_or(SpriteFrame{}) : SpriteFrame{});
    out_.text.push_back(kSpriteCharacter);
    out_.styles.push_back(style);
  }

  // The innermost open tag wins, and closing it brings back the one around it.
  CharStyle Current() const {
    CharStyle style;
    if (!colors_.empty()) style.color = colors_.back();
    if (!sizes_.empty()) style.size = sizes_.back();
    style.bold = !bold_.empty();
    return style;
  }

  void Append(std::string_view literal) {
    if (literal.empty()) return;
    std::u32string decoded = DecodeUtf8(literal);
    // A character standing for a picture may enter only through a tag.
    std::ranges::replace(decoded, kSpriteCharacter, char32_t{0xfffd});
    out_.text += decoded;
    // resize fills only the new entries, so earlier characters keep their styles.
    out_.styles.resize(out_.text.size(), Current());
  }

  const SpriteResolver& resolve_;
  StyledText out_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<bool> bold_;
};

}  // namespace

StyledText ParseRichText(std::string_view markup, const SpriteResolver& resolve) { return Parser(resolve).Run(markup); }

StyledText PlainText(std::string_view text) {
  StyledText out;
  out.text = DecodeUtf8(text);
  // Without a sprite index this character would have no picture to stand for, so it is replaced as
  // in Append.
  std::ranges::replace(out.text, kSpriteCharacter, char32_t{0xfffd});
  out.styles.assign(out.text.size(), CharStyle{});
  return out;
}

}  // namespace engine
