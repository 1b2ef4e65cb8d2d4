/*
 * Keeps table themes by asset name and answers from the one that the theme variable points at. An
 * answer passes through EnsureCurrent, which loads the theme if it is neither held nor marked as
 * failed, and then reads CurrentTheme, which falls back on the first built-in theme. Choosing a
 * theme goes straight to Load and so ignores the failure mark. ChangeTable copies the theme into
 * the table material, from which TiledTableFrame then sizes the picture.
 */
#include "board/hud_themes_handler.hpp"

#include "engine/core/log.hpp"

namespace board {

HudThemesHandler::HudThemesHandler(foundation::IntVariable& currentThemeId, std::vector<HudTheme> themes,
                                   ThemeSource& source)
    : currentThemeId_(currentThemeId), themes_(std::move(themes)), source_(source) {
  tableMaterial_.name = "table";
  // Reads the member, as the parameter has been moved from by now. `at` throws on an empty list,
  // so the `front()` in CurrentTheme has a theme to return.
  downloadedThemes_.emplace(AssetName(0), themes_.at(0));
}

engine::Task<> HudThemesHandler::UnlockedItemsSetChanged(std::string selectedItem) {
  const auto number = ThemeNumber(selectedItem);
  if (!number) {
    engine::log::Error("Core", "The table theme item '{}' names no theme number.", selectedItem);
    co_return;
  }
  // Item numbers start at 1 and the variable at 0: "word_3" stores 2, which AssetName turns back
  // into "theme_3". It is set before the download, so answers given meanwhile already concern the
  // new theme.
  currentThemeId_.SetValue(*number - 1);
  engine::log::Info("Core", "Downloading theme: theme_{}", *number);
  co_await CheckIfAssetsDownloaded("theme_" + std::to_string(*number));
}

engine::Task<> HudThemesHandler::CheckIfAssetsDownloaded(std::string themeKey) {
  if (themeKey.empty()) themeKey = AssetName(currentThemeId_.Value());
  if (downloadedThemes_.contains(themeKey)) co_return;
  co_await Load(themeKey);
}

engine::Task<> HudThemesHandler::Load(std::string themeKey) {
  auto theme = co_await source_.LoadHudTheme(themeKey);
  if (!theme) {
    failed_.insert(themeKey);
    engine::log::Warning("Core", "The table theme {} is not to be had; theme 1 shows.", themeKey);
    co_return;
  }
  failed_.erase(themeKey);
  // `emplace` leaves an entry that is already there untouched, so a second load of the same theme
  // does not disturb references handed out by CurrentTheme.
  downloadedThemes_.emplace(themeKey, *theme);
}

const HudTheme& HudThemesHandler::CurrentTheme() const {
  const auto found = downloadedThemes_.find(AssetName(currentThemeId_.Value()));
  return found != downloadedThemes_.end() ? found->second : themes_.front();
}

engine::Task<bool> HudThemesHandler::EnsureCurrent(const char* failure) {
  // The name is fixed before the wait. The result speaks of this theme, even if another is chosen
  // while it loads.
  const std::string name = AssetName(currentThemeId_.Value());
  if (downloadedThemes_.contains(name)) co_return true;
  if (failed_.contains(name)) co_return false;
  co_await Load(name);
  const bool held = downloadedThemes_.contains(name);
  if (!held) engine::log::Warning("Core", "{}", failure);
  co_return held;
}

engine::Task<std::optional<engine::SpriteFrame>> HudThemesHandler::GetHudElement(EHudElement element) {
  // The result can be ignored, because CurrentTheme has a fallback. It is read after the wait and
  // so follows a choice made during it.
  co_await EnsureCurrent("Exception in GetHudElement");
  const engine::SpriteFrame picture = HudPicture(CurrentTheme(), element);
  co_return picture.Valid() ? std::optional(picture) : std::nullopt;
}

engine::Task<engine::Color> HudThemesHandler::GetHudTextColor(EHudTextElement element) {
  co_await EnsureCurrent("Exception in GetHudTextColor");
  co_return element == EHudTextElement::RoundText ? CurrentTheme().RoundTextColor : engine::Color::White();
}

engine::Task<> HudThemesHandler::ChangeTable() {
  co_await EnsureCurrent("Exception in GetHudChangeTableTextColor");
  const HudTheme& theme = CurrentTheme();
  tableMaterial_.mainTexture = theme.Table;
  // A theme without a map of its own is shaded by its table picture.
  tableMaterial_.occlusionMap = theme.TableOcclusionMap.Valid() ? theme.TableOcclusionMap : theme.Table;
  tableMaterial_.mainTextureScale = theme.TableTiling;
  tableMaterial_.occlusionStrength = theme.TableOcclusion;
}

engine::SpriteFrame HudPicture(const HudTheme& theme, EHudElement element) {
  switch (element) {
    case EHudElement::TableOverlay:
      return theme.TableOverlay;
    case EHudElement::HudTop:
      return theme.HudTop;
    case EHudElement::HudDown:
      return theme.HudDown;
    case EHudElement::CurrencyButton:
      return theme.CurrencyButton;
    case EHudElement::HomeButton:
      return theme.HomeButton;
    case EHudElement::ProgressBar:
      return theme.ProgressBar;
    case EHudElement::RoundBkg:
      return theme.RoundBkg;
    case EHudElement::PlayersPanelBkg:
      return theme.PlayersPanelBkg;
  }
  return {};
}

}  // namespace board

namespace board {

engine::SpriteFrame TiledTableFrame(const TileMaterial& tableMaterial, glm::vec2 surfaceSize) {
  engine::SpriteFrame frame = tableMaterial.mainTexture;
  // The size of one repeat: a 1080 by 1960 surface with tiling 8 by 14 gives 135 by 140. The lower
  // bound keeps a tiling of zero from dividing by zero.
  frame.size = surfaceSize / glm::max(tableMaterial.mainTextureScale, glm::vec2(1e-3f));
  frame.border = glm::vec4(0);
  return frame;
}

}  // namespace board
