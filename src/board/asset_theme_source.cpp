#include "board/asset_theme_source.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/render/picture_decode.hpp"

namespace board {
namespace {

using Picture = engine::DecodedPicture;

std::optional<Picture> DecodePng(const std::vector<uint8_t>& bytes) {
  return engine::DecodePicture(bytes, engine::PictureKinds::Png);
}

// Pictures sit this far apart, their edge texels repeated into the room around them, so that a
// picture drawn to its edge (the table repeated over the felt, a sliced bar) filters in no neighbour
// and no blank, which would draw a seam at each repeat.
constexpr int kExtrude = 2;

std::vector<uint8_t> Extruded(const Picture& picture) {
  const int width = picture.width + 2 * kExtrude, height = picture.height + 2 * kExtrude;
  std::vector<uint8_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const int from = std::clamp(y - kExtrude, 0, picture.height - 1) * picture.width;
    for (int x = 0; x < width; ++x) {
      const int column = std::clamp(x - kExtrude, 0, picture.width - 1);
      std::memcpy(&texels[(static_cast<size_t>(y) * width + x) * 4],
                  &picture.rgba[(static_cast<size_t>(from) + column) * 4], 4);
    }
  }
  return texels;
}

// Lays a theme's pictures in rows on one new page; refuses when they do not all fit.
std::optional<std::map<std::string, engine::SpriteFrame>> Pack(engine::TextureStore& textures,
                                                               const std::map<std::string, Picture>& pictures) {
  constexpr int kSize = engine::TextureStore::kPageSize;
  std::map<std::string, glm::ivec2> places;
  glm::ivec2 cursor{0};
  int rowHeight = 0;
  for (const auto& [name, picture] : pictures) {
    if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
    const glm::ivec2 box{picture.width + 2 * kExtrude, picture.height + 2 * kExtrude};
    if (cursor.x + box.x > kSize) cursor = {0, cursor.y + rowHeight}, rowHeight = 0;
    if (cursor.x + box.x > kSize || cursor.y + box.y > kSize) return std::nullopt;
    places[name] = cursor + kExtrude;
    cursor.x += box.x;
    rowHeight = std::max(rowHeight, box.y);
  }
  const int page = textures.AddPage();
  std::map<std::string, engine::SpriteFrame> frames;
  for (const auto& [name, picture] : pictures) {
    const glm::ivec2 at = places[name];
    textures.Write(page, at.x - kExtrude, at.y - kExtrude, picture.width + 2 * kExtrude, picture.height + 2 * kExtrude,
                   Extruded(picture).data());
    const glm::vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    frames[name] = {.page = static_cast<uint16_t>(page),
                    .uvMin = glm::vec2(at) / static_cast<float>(kSize),
                    .uvMax = (glm::vec2(at) + size) / static_cast<float>(kSize),
                    .size = size};
  }
  return frames;
}

bool Numbers(const nlohmann::json& value, size_t count) {
  return value.is_array() && value.size() == count &&
         std::ranges::all_of(value, [](const nlohmann::json& n) { return n.is_number(); });
}

engine::Color ColorOf(const nlohmann::json& value, engine::Color fallback) {
  if (!Numbers(value, 4)) return fallback;
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

constexpr const char* kHudPictures[] = {"table_overlay", "hud_top",      "hud_down",  "currency_button",
                                        "home_button",   "progress_bar", "round_bkg", "players_panel_bkg"};

}  // namespace

engine::Task<std::optional<std::vector<uint8_t>>> AssetThemeSource::Fetch(std::string assetName, std::string file) {
  foundation::AssetInjector injector(delivery_, assetName + "/" + file);
  const foundation::AssetInMemory* asset = co_await injector.LoadAsset(this);
  if (!asset) co_return std::nullopt;
  std::vector<uint8_t> bytes = asset->asset;
  injector.UnloadAsset(this);
  co_return bytes;
}

engine::Task<std::optional<TilesTheme>> AssetThemeSource::LoadTilesTheme(std::string assetName) {
  std::map<std::string, Picture> pictures;
  std::optional<nlohmann::json> settings;
  auto refuse = [&](std::string_view why) {
    engine::log::Warning("Core", "The tile theme {} is refused: {}", assetName, why);
    for (const char* file : {"theme.json", "faces.png", "occlusion.png", "locked.png"})
      delivery_.Evict(assetName + "/" + file);
    return std::nullopt;
  };
  for (const char* file : {"faces.png", "occlusion.png", "locked.png"}) {
    auto bytes = co_await Fetch(assetName, file);
    auto picture = bytes ? DecodePng(*bytes) : std::nullopt;
    if (!picture) co_return refuse(std::string(file) + " is missing or no PNG");
    pictures.emplace(file, std::move(*picture));
  }
  auto text = co_await Fetch(assetName, "theme.json");
  if (text) settings = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
  if (!settings || settings->is_discarded() || !settings->is_object()) co_return refuse("theme.json is unreadable");
  const Picture& faces = pictures.at("faces.png");
  if (faces.height != faces.width * 2) co_return refuse("the face atlas is not twice as high as wide");
  auto frames = Pack(textures_, pictures);
  if (!frames) co_return refuse("its pictures are too large");
  TilesTheme theme{.texture = frames->at("faces.png"),
                   .occlusion = frames->at("occlusion.png"),
                   .boneyardLockedTile = frames->at("locked.png")};
  theme.faded = ColorOf(settings->value("faded", nlohmann::json()), theme.faded);
  co_return theme;
}

engine::Task<std::optional<HudTheme>> AssetThemeSource::LoadHudTheme(std::string assetName) {
  std::map<std::string, Picture> pictures;
  auto refuse = [&](std::string_view why) {
    engine::log::Warning("Core", "The table theme {} is refused: {}", assetName, why);
    delivery_.Evict(assetName + "/theme.json");
    for (const char* file : kHudPictures) delivery_.Evict(assetName + "/" + file + ".png");
    delivery_.Evict(assetName + "/table.png");
    delivery_.Evict(assetName + "/table_occlusion.png");
    return std::nullopt;
  };
  auto text = co_await Fetch(assetName, "theme.json");
  auto settings = text ? nlohmann::json::parse(text->begin(), text->end(), nullptr, false) : nlohmann::json();
  if (!settings.is_object()) co_return refuse("theme.json is missing or unreadable");
  auto table = co_await Fetch(assetName, "table.png");
  auto tablePicture = table ? DecodePng(*table) : std::nullopt;
  if (!tablePicture) co_return refuse("table.png is missing or no PNG");
  pictures.emplace("table", std::move(*tablePicture));
  std::vector<std::string> optional(std::begin(kHudPictures), std::end(kHudPictures));
  optional.emplace_back("table_occlusion");
  for (const auto& file : optional) {
    auto bytes = co_await Fetch(assetName, file + ".png");
    if (!bytes) continue;
    auto picture = DecodePng(*bytes);
    if (!picture) co_return refuse(file + ".png is no PNG");
    pictures.emplace(file, std::move(*picture));
  }
  auto frames = Pack(textures_, pictures);
  if (!frames) co_return refuse("its pictures are too large");
  auto slices = settings.value("slices", nlohmann::json::object());
  if (!slices.is_object()) slices = nlohmann::json::object();
  auto frame = [&](const std::string& name) {
    auto found = frames->find(name);
    if (found == frames->end()) return engine::SpriteFrame{};
    if (const auto slice = slices.find(name); slice != slices.end() && Numbers(*slice, 4))
      found->second.border = {(*slice)[0].get<float>(), (*slice)[1].get<float>(), (*slice)[2].get<float>(),
                              (*slice)[3].get<float>()};
    return found->second;
  };
  HudTheme theme{.Table = frame("table"),
                 .TableOverlay = frame("table_overlay"),
                 .HudTop = frame("hud_top"),
                 .HudDown = frame("hud_down"),
                 .CurrencyButton = frame("currency_button"),
                 .HomeButton = frame("home_button"),
                 .ProgressBar = frame("progress_bar"),
                 .RoundBkg = frame("round_bkg"),
                 .PlayersPanelBkg = frame("players_panel_bkg"),
                 .TableOcclusionMap = frame("table_occlusion")};
  const auto tiling = settings.value("tiling", nlohmann::json());
  if (Numbers(tiling, 2)) theme.TableTiling = {tiling[0].get<float>(), tiling[1].get<float>()};
  if (const auto occlusion = settings.find("occlusion"); occlusion != settings.end() && occlusion->is_number())
    theme.TableOcclusion = occlusion->get<float>();
  theme.RoundTextColor = ColorOf(settings.value("round_text_color", nlohmann::json()), theme.RoundTextColor);
  co_return theme;
}

}  // namespace board
