// A baked picture as the packer sees it: its name in code, its premultiplied texels, its size in
// canvas units and its nine-slice borders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

struct Picture {
  std::string path;  // below art/, without the extension: "buttons/green"
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // premultiplied, rows from the top
  float scale = 1;            // texels per canvas unit
  float border[4] = {};       // left, bottom, right, top, in canvas units
  // Where the packer placed it.
  int page = 0, x = 0, y = 0;
};

// Loads a baked PNG, premultiplies it, and reads the borders from the SVG's root element. Throws with
// a message naming the file when either cannot be used.
Picture LoadPicture(const std::string& path, const std::string& png, const std::string& svg, float scale);

// Places the pictures onto pages of `pageSize`² with `padding` texels between them; returns the page
// count. Throws if a picture does not fit on a page.
int Pack(std::vector<Picture>& pictures, int pageSize, int padding);

// The pages as RGBA texels, each picture's edge texels repeated into half the padding around it.
std::vector<std::vector<uint8_t>> Compose(const std::vector<Picture>& pictures, int pages, int pageSize, int padding);

// The header's text: one constant per picture, in namespaces after its folders.
std::string Header(const std::vector<Picture>& pictures, int pages, int pageSize);

}  // namespace atlas
