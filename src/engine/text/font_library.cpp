/*
 * Reads three font files into memory, opens each with FreeType and picks the face that draws a
 * character. The constructor opens them all, then lends faces to the slots that failed, and only
 * then reads the line metrics, which may therefore come from a borrowed face. Empty bytes mark a
 * slot that owns no face, and the destructor relies on that.
 */
#include "engine/text/font_library.hpp"

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// Indexed by FaceId, so the order must match that enum.
constexpr const char* kFiles[kFaceCount] = {"Lato-Bold.ttf", "Lato-Black.ttf", "NotoSansArabic-Bold.ttf"};

// A file that cannot be opened gives an empty vector, which Open takes as failure.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::filesystem::path FontLibrary::DefaultFolder() {
  std::filesystem::path base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  return base / "assets" / "fonts";
}

FontLibrary::FontLibrary(const std::filesystem::path& folder) {
  if (FT_Init_FreeType(&library_) != 0) {
    log::Error("text", "FreeType did not start");
    return;
  }
  for (int i = 0; i < kFaceCount; ++i) {
    if (!Open(faces_[i], folder / kFiles[i])) log::Error("text", "cannot open font {}", (folder / kFiles[i]).string());
  }
  // Each missing face borrows one that opened, so no lookup ever meets a null face.
  for (auto& face : faces_) {
    for (auto& other : faces_) {
      if (!face.shaping && other.shaping) face.shaping = other.shaping, face.raster = other.raster;
    }
  }
  // Borrowing has already run, so this is true when at least one font opened, not just the first.
  loaded_ = faces_[0].shaping != nullptr;
  if (FT_Face bold = faces_[0].shaping) {
    ascent_ = static_cast<float>(bold->ascender) / static_cast<float>(bold->units_per_EM);
    // FreeType counts the descender as negative below the baseline; the sign is turned so that
    // Descent() is a positive distance.
    descent_ = -static_cast<float>(bold->descender) / static_cast<float>(bold->units_per_EM);
  }
}

FontLibrary::~FontLibrary() {
  for (auto& face : faces_) {
    // A borrowed face shares its handles with the owner, so releasing it too would free them
    // twice.
    if (face.bytes.empty()) continue;
    FT_Done_Face(face.shaping);
    FT_Done_Face(face.raster);
  }
  if (library_) FT_Done_FreeType(library_);
}

bool FontLibrary::Open(Face& face, const std::filesystem::path& path) {
  std::vector<unsigned char> bytes = ReadFile(path);
  if (bytes.empty()) return false;
  auto size = static_cast<FT_Long>(bytes.size());
  FT_Face shaping = nullptr, raster = nullptr;
  if (FT_New_Memory_Face(library_, bytes.data(), size, 0, &shaping) != 0) return false;
  if (FT_New_Memory_Face(library_, bytes.data(), size, 0, &raster) != 0) {
    FT_Done_Face(shaping);
    return false;
  }
  FT_Set_Pixel_Sizes(shaping, 0, kShapingPixels);
  // FreeType goes on reading the caller's memory for as long as the faces live, so the bytes stay
  // with them. Moving the vector keeps its buffer at the same address.
  face = {std::move(bytes), shaping, raster};
  return true;
}

bool FontLibrary::Has(FaceId face, char32_t character) const {
  FT_Face ft = ShapingFace(face);
  return ft && FT_Get_Char_Index(ft, character) != 0;
}

FaceId FontLibrary::FaceFor(char32_t character, FontWeight weight) const {
  FaceId latin = weight == FontWeight::Black ? FaceId::Black : FaceId::Bold;
  if (Has(latin, character) || !Has(FaceId::Arabic, character)) return latin;
  return FaceId::Arabic;
}

}  // namespace engine
