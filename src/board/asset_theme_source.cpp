/*
 * Turns downloaded theme files into frames that the game can draw, and refuses a theme whose files
 * do not fit the expected form. A load goes through a store keyed by asset name, then fetches and
 * decodes the files, and only afterwards packs the pictures into texture pages and reads the
 * settings. A refusal logs the reason, evicts the theme's files from the delivery and yields no
 * value. The small collection pictures reuse a theme that is already held, or else decode the
 * files and pack just the cut piece.
 */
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

// The exact count is part of the check, so callers may index up to it without testing again. A
// colour given as [1, 0.5, 0] has three entries instead of four and falls back to the default.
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
  // The bytes are copied before the asset is unloaded, because the pointer belongs to the delivery
  // and may not be used after UnloadAsset.
  std::vector<uint8_t> bytes = asset->asset;
  injector.UnloadAsset(this);
  co_return bytes;
}

// The keys differ by kind: tile pictures are stored with their extension, as in "faces.png", and
// table pictures without it, as in "table". Lookups with at() must use the matching form, since it
// throws on an unknown key.
struct AssetThemeSource::Decoded {
  std::map<std::string, Picture> pictures;
  nlohmann::json settings;
};

void AssetThemeSource::RefuseTiles(const std::string& assetName, std::string_view why) {
  engine::log::Warning("Core", "The tile theme {} is refused: {}", assetName, why);
  // All files go, not just the bad one, so that a later attempt does not combine a fresh file with
  // leftovers of the refused set. A file added to DecodeTiles must be listed here too.
  for (const char* file : {"theme.json", "faces.png", "occlusion.png", "locked.png"})
    delivery_.Evict(assetName + "/" + file);
}

void AssetThemeSource::RefuseHud(const std::string& assetName, std::string_view why) {
  engine::log::Warning("Core", "The table theme {} is refused: {}", assetName, why);
  delivery_.Evict(assetName + "/theme.json");
  for (const char* file : kHudPictures) delivery_.Evict(assetName + "/" + file + ".png");
  delivery_.Evict(assetName + "/table.png");
  delivery_.Evict(assetName + "/table_occlusion.png");
}

engine::Task<std::optional<AssetThemeSource::Decoded>> AssetThemeSource::DecodeTiles(std::string assetName) {
  Decoded theme;
  // All three pictures are required, and the first one that is missing or cannot be decoded ends
  // the load.
  for (const char* file : {"faces.png", "occlusion.png", "locked.png"}) {
    auto bytes = co_await Fetch(assetName, file);
    auto picture = bytes ? DecodePng(*bytes) : std::nullopt;
    if (!picture) {
      RefuseTiles(assetName, std::string(file) + " is missing or no PNG");
      co_return std::nullopt;
    }
    theme.pictures.emplace(file, std::move(*picture));
  }
  auto text = co_await Fetch(assetName, "theme.json");
  // With exceptions turned off, malformed text gives a discarded value instead of a throw. Missing
  // text leaves the settings null, and neither is an object, so the check below catches both.
  if (text) theme.settings = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
  if (!theme.settings.is_object()) {
    RefuseTiles(assetName, "theme.json is unreadable");
    co_return std::nullopt;
  }
  const Picture& faces = theme.pictures.at("faces.png");
  // An atlas 1024 wide must be 2048 high; 1024 by 1024 is refused.
  if (faces.height != faces.width * 2) {
    RefuseTiles(assetName, "the face atlas is not twice as high as wide");
    co_return std::nullopt;
  }
  co_return theme;
}

engine::Task<std::optional<AssetThemeSource::Decoded>> AssetThemeSource::DecodeHud(std::string assetName) {
  Decoded theme;
  auto text = co_await Fetch(assetName, "theme.json");
  if (text) theme.settings = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
  if (!theme.settings.is_object()) {
    RefuseHud(assetName, "theme.json is missing or unreadable");
    co_return std::nullopt;
  }
  auto table = co_await Fetch(assetName, "table.png");
  auto tablePicture = table ? DecodePng(*table) : std::nullopt;
  if (!tablePicture) {
    RefuseHud(assetName, "table.png is missing or no PNG");
    co_return std::nullopt;
  }
  theme.pictures.emplace("table", std::move(*tablePicture));
  // These pictures may be absent, and the theme then loads without them. One that is present but
  // cannot be decoded refuses the whole theme, unlike a missing one.
  std::vector<std::string> optional(std::begin(kHudPictures), std::end(kHudPictures));
  optional.emplace_back("table_occlusion");
  for (const auto& file : optional) {
    auto bytes = co_await Fetch(assetName, file + ".png");
    if (!bytes) continue;
    auto picture = DecodePng(*bytes);
    if (!picture) {
      RefuseHud(assetName, file + ".png is no PNG");
      co_return std::nullopt;
    }
    theme.pictures.emplace(file, std::move(*picture));
  }
  co_return theme;
}

engine::Task<std::optional<TilesTheme>> AssetThemeSource::LoadTilesTheme(std::string assetName) {
  // The name is copied into the loader, because the coroutine it starts can still be running after
  // the caller's string is gone.
  co_return co_await tiles_.Get(assetName, [this, assetName] { return ReadTilesTheme(assetName); });
}

engine::Task<std::optional<HudTheme>> AssetThemeSource::LoadHudTheme(std::string assetName) {
  co_return co_await huds_.Get(assetName, [this, assetName] { return ReadHudTheme(assetName); });
}

engine::Task<std::optional<TilesTheme>> AssetThemeSource::ReadTilesTheme(std::string assetName) {
  auto decoded = co_await DecodeTiles(assetName);
  if (!decoded) co_return std::nullopt;
  auto frames = pages_.Pack(decoded->pictures);
  if (!frames) {
    RefuseTiles(assetName, "its pictures are too large");
    co_return std::nullopt;
  }
  TilesTheme theme{.texture = frames->at("faces.png"),
                   .occlusion = frames->at("occlusion.png"),
                   .boneyardLockedTile = frames->at("locked.png")};
  // A missing or malformed colour keeps the default that the theme was built with. Calling value()
  // needs an object, which DecodeTiles has already ensured.
  theme.faded = ColorOf(decoded->settings.value("faded", nlohmann::json()), theme.faded);
  co_return theme;
}

engine::Task<std::optional<HudTheme>> AssetThemeSource::ReadHudTheme(std::string assetName) {
  auto decoded = co_await DecodeHud(assetName);
  if (!decoded) co_return std::nullopt;
  auto frames = pages_.Pack(decoded->pictures);
  if (!frames) {
    RefuseHud(assetName, "its pictures are too large");
    co_return std::nullopt;
  }
  const nlohmann::json& settings = decoded->settings;
  auto slices = settings.value("slices", nlohmann::json::object());
  // A "slices" entry of another type is replaced by an empty object, so bad border data costs the
  // borders and not the theme.
  if (!slices.is_object()) slices = nlohmann::json::object();
  // A picture that was not supplied gives an empty frame. A border is applied only when the slice
  // has exactly four numbers; otherwise the frame keeps the border it had after packing.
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

engine::Task<std::optional<engine::SpriteFrame>> AssetThemeSource::LoadTilesPicture(std::string assetName) {
  // Tile and table pictures share this one store, so the two kinds must not use the same asset
  // name, or one would be given the other's picture.
  co_return co_await pictures_.Get(assetName, [this, assetName] { return CutTilesPicture(assetName); });
}

engine::Task<std::optional<engine::SpriteFrame>> AssetThemeSource::LoadTablePicture(std::string assetName) {
  co_return co_await pictures_.Get(assetName, [this, assetName] { return CutTablePicture(assetName); });
}

engine::Task<std::optional<engine::SpriteFrame>> AssetThemeSource::CutTilesPicture(std::string assetName) {
  // A theme already held needs no decoding: its frame is cut in place, and no new space on the
  // pages is used.
  if (const TilesTheme* held = tiles_.Held(assetName)) co_return TileThemePicture(held->texture);
  auto decoded = co_await DecodeTiles(assetName);
  if (!decoded) co_return std::nullopt;
  co_return PackCut(decoded->pictures.at("faces.png"), TileThemePicture);
}

engine::Task<std::optional<engine::SpriteFrame>> AssetThemeSource::CutTablePicture(std::string assetName) {
  if (const HudTheme* held = huds_.Held(assetName)) co_return TableThemePicture(held->Table);
  auto decoded = co_await DecodeHud(assetName);
  if (!decoded) co_return std::nullopt;
  co_return PackCut(decoded->pictures.at("table"), TableThemePicture);
}

std::optional<engine::SpriteFrame> AssetThemeSource::PackCut(const Picture& picture,
                                                             engine::SpriteFrame (*cut)(const engine::SpriteFrame&)) {
  // The cut of the whole picture in texels, from the same rule that cuts a loaded theme.
  const glm::vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  // Unit coordinates stand for the whole picture, so the result is a fraction of it. For a picture
  // of 1000 by 2000 and a cut from (0, 0.5) to (0.5, 1), the texels run from (0, 1000) to (500,
  // 2000), a piece of 500 by 1000.
  const engine::SpriteFrame part = cut({.uvMin = glm::vec2(0), .uvMax = glm::vec2(1), .size = size});
  const glm::ivec2 from = glm::ivec2(glm::round(part.uvMin * size));
  const glm::ivec2 to = glm::ivec2(glm::round(part.uvMax * size));
  Picture piece{.width = to.x - from.x, .height = to.y - from.y};
  // A cut that rounds to nothing is dropped before the buffer is sized and indexed.
  if (piece.width <= 0 || piece.height <= 0) return std::nullopt;
  piece.rgba.resize(static_cast<size_t>(piece.width) * static_cast<size_t>(piece.height) * 4);
  for (int row = 0; row < piece.height; ++row) {
    // Rows are copied singly because the piece is narrower than its source. With a source 100 wide
    // and a cut starting at (10, 20), row 2 starts at byte (22 * 100 + 10) * 4 = 8840.
    std::memcpy(&piece.rgba[static_cast<size_t>(row) * static_cast<size_t>(piece.width) * 4],
                &picture.rgba[(static_cast<size_t>(from.y + row) * static_cast<size_t>(picture.width) +
                               static_cast<size_t>(from.x)) *
                              4],
                static_cast<size_t>(piece.width) * 4);
  }
  auto frames = pages_.Pack({{"picture", std::move(piece)}});
  if (!frames) return std::nullopt;
  engine::SpriteFrame frame = frames->at("picture");
  // The size from the cut rule replaces the one set by packing, so it is not affected by the
  // rounding to whole texels.
  frame.size = part.size;
  return frame;
}

}  // namespace board
