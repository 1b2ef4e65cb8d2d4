#include "engine/text/utf8.hpp"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

// The length of the sequence a lead byte starts, or 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

constexpr char32_t kInvalid = 0xffffffff;

// Decodes one sequence of `length` bytes, or gives kInvalid when it is overlong, a surrogate, past
// U+10FFFF or cut short.
char32_t DecodeSequence(std::string_view bytes, int length) {
  if (static_cast<int>(bytes.size()) < length) return kInvalid;
  auto lead = static_cast<unsigned char>(bytes[0]);
  char32_t code = length == 1 ? lead : lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    auto next = static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
    if ((next & 0xc0) != 0x80) return kInvalid;
    code = (code << 6) | (next & 0x3f);
  }
  constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kMinimum[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return kInvalid;
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    int length = SequenceLength(static_cast<unsigned char>(text[i]));
    char32_t code = length ? DecodeSequence(text.substr(i), length) : kInvalid;
    // A bad sequence costs one byte, so the good character after it is not lost.
    out.push_back(code == kInvalid ? kReplacement : code);
    i += code == kInvalid ? 1 : static_cast<size_t>(length);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xc0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
  }
  return out;
}

}  // namespace engine
