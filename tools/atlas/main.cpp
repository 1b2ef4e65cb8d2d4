// Packs the baked pictures of art/ into atlas pages and writes the header that names them.
//
//   dominoes_atlas MANIFEST PAGE_FOLDER HEADER STAMP
//
// Each line of MANIFEST is "path<TAB>png<TAB>svg<TAB>scale", path being below art/ without the
// extension. The pages are PNG files page_0.png, page_1.png, ... of premultiplied RGBA.
#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "picture.hpp"

namespace {

constexpr int kPageSize = 2048;
constexpr int kPadding = 4;

std::vector<atlas::Picture> ReadManifest(const std::string& manifest) {
  std::ifstream in(manifest);
  if (!in) throw std::runtime_error("cannot read " + manifest);
  std::vector<atlas::Picture> pictures;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string path, png, svg, scale;
    if (!std::getline(fields, path, '\t') || !std::getline(fields, png, '\t') || !std::getline(fields, svg, '\t') ||
        !std::getline(fields, scale)) {
      throw std::runtime_error("a line of " + manifest + " lacks a field: " + line);
    }
    pictures.push_back(atlas::LoadPicture(path, png, svg, std::stof(scale)));
  }
  return pictures;
}

void WritePage(const std::vector<uint8_t>& texels, const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texels.data()), kPageSize, kPageSize,
                                                            32, kPageSize * 4, SDL_PIXELFORMAT_RGBA32);
  bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

// Leaves the file alone when its text is the same, so that nothing that includes it rebuilds.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
  std::ifstream old(file, std::ios::binary);
  std::stringstream current;
  current << old.rdbuf();
  if (old && current.str() == text) return;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void Run(const std::string& manifest, const std::filesystem::path& folder, const std::filesystem::path& header,
         const std::filesystem::path& stamp) {
  std::vector<atlas::Picture> pictures = ReadManifest(manifest);
  int pages = atlas::Pack(pictures, kPageSize, kPadding);
  std::filesystem::create_directories(folder);
  auto texels = atlas::Compose(pictures, pages, kPageSize, kPadding);
  for (int i = 0; i < pages; ++i) WritePage(texels[static_cast<size_t>(i)], folder / fmt::format("page_{}.png", i));
  // Pages of an earlier, larger set would be loaded as if they were still wanted.
  for (int i = pages; std::filesystem::remove(folder / fmt::format("page_{}.png", i)); ++i) {
  }
  WriteIfChanged(header, atlas::Header(pictures, pages, kPageSize));
  std::ofstream(stamp) << pictures.size() << " pictures on " << pages << " pages\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s MANIFEST PAGE_FOLDER HEADER STAMP\n", argv[0]);
    return 2;
  }
  try {
    Run(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "atlas: %s\n", error.what());
    return 1;
  }
  return 0;
}
