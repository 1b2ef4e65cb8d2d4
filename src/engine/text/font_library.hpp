// The game's fonts: the two Latin weights and the Arabic face that stands in for the characters they
// lack. Each font is opened twice, once held at a fixed size for shaping (so layouts scale linearly
// with the text size) and once for rasterising at whatever size a glyph is drawn.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

enum class FontWeight : uint8_t { Bold, Black };

// Which font a glyph comes from.
enum class FaceId : uint8_t { Bold, Black, Arabic };
inline constexpr int kFaceCount = 3;

class FontLibrary {
 public:
  // Pixel size of the shaping faces; shaping results are divided by it to give em fractions.
  static constexpr int kShapingPixels = 64;

  // The fonts folder beside the running program.
  static std::filesystem::path DefaultFolder();

  // Opens the fonts of `folder`; a font that is missing or unreadable is logged and its role taken
  // by another that opened.
  explicit FontLibrary(const std::filesystem::path& folder);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool Loaded() const { return loaded_; }

  // The face for a character in a weight: the Latin weight when it has the glyph, else the Arabic
  // face when that has it, else the Latin weight (which draws its missing-glyph box).
  FaceId FaceFor(char32_t character, FontWeight weight) const;
  bool Has(FaceId face, char32_t character) const;

  FT_Face ShapingFace(FaceId face) const { return faces_[Index(face)].shaping; }
  FT_Face RasterFace(FaceId face) const { return faces_[Index(face)].raster; }

  // Line metrics in em fractions, from the bold Latin face, so that every line of a size has the
  // same height whichever scripts it holds.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }

 private:
  struct Face {
    std::vector<unsigned char> bytes;
    FT_Face shaping = nullptr;
    FT_Face raster = nullptr;
  };

  static size_t Index(FaceId face) { return static_cast<size_t>(face); }
  bool Open(Face& face, const std::filesystem::path& path);

  FT_Library library_ = nullptr;
  Face faces_[kFaceCount];
  float ascent_ = 0.8f;
  float descent_ = 0.2f;
  bool loaded_ = false;
};

}  // namespace engine
