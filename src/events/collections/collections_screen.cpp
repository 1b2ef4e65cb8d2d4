/*
 * Shows each collection as a grid of cards on a page of its own and turns taps into unlocks,
 * selections, previews or a visit to the shop. A card decides what a tap means and asks its page
 * to act; the page goes to the collections for the rules and to the stored record for the
 * progress, and the card then reads its state again. The first activation of a page builds its
 * cards, and each activation refreshes them and plays their entrance. The screen itself keeps the
 * header in step with the page in view.
 */
#include "events/collections/collections_screen.hpp"

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/button.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

// The entrance of a page: each card grows in a little after the one before it.
constexpr float kGrowSeconds = 0.2f;
// Card i starts i times this late: the seventh at 0.3 seconds, fully grown at 0.5.
constexpr float kGrowStagger = 0.05f;
constexpr float kHighlightSeconds = 0.2f;
constexpr float kHighlightPulse = 1.15f;
constexpr float kUnlockSeconds = 0.5f;
constexpr float kUnlockGrowth = 1.5f;
constexpr float kShakeDegrees = 15;
constexpr float kShakeSeconds = 0.25f;
constexpr int kShakeVibrato = 10;
constexpr engine::Color kSelectedTint{0, 1, 0, 1};

constexpr glm::vec2 kCardSize{290, 520};
constexpr glm::vec2 kCellSize{310, 560};
constexpr int kColumns = 3;
constexpr glm::vec2 kPictureBox{210, 330};

// A punch of the z angle about where it stands, owned by the node.
void PunchAngle(engine::Node& node, float degrees, float seconds, int loops) {
  engine::Handle<engine::Node> handle(node);
  // The angle the node stands at is the rest of the swing, so a node still in mid-swing must be
  // stilled first, as ShakePadlock does.
  const float startZ = node.LocalEuler().z;
  // 10 per second over 0.25 seconds is 2.5, rounded to 3 swings; a very short punch still gets
  // one.
  const int swings = std::max(1, static_cast<int>(std::round(static_cast<float>(kShakeVibrato) * seconds)));
  engine::tween::Float(node, 0, 1, seconds, [handle, startZ, degrees, swings](float t) {
    auto* target = handle.Get();
    if (!target) return;
    glm::vec3 euler = target->LocalEuler();
    euler.z = startZ + degrees * engine::tween::PunchCurve(t, swings, 1);
    target->SetLocalEuler(euler);
  }).Loops(loops, engine::LoopType::Yoyo);
}

// Fits a picture inside a box, keeping its shape.
glm::vec2 Fitted(glm::vec2 size, glm::vec2 box) {
  if (size.x <= 0 || size.y <= 0) return box;
  const float scale = std::min(box.x / size.x, box.y / size.y);
  return size * scale;
}

// Everything comes by value because the task can outlive its caller, and the card is reached by a
// handle because it can be gone when the picture arrives. With no picture the card's image stays
// hidden.
engine::Task<> LoadPicture(CollectionPictures pictures, std::string id, engine::Handle<UI_CollectionItemSelector> to) {
  auto picture = co_await pictures(id);
  if (auto* selector = to.Get(); selector && picture) selector->SetPicture(*picture);
}

// A card's place in the grid, in reading order: from the left, or from the right.
glm::vec2 CardPosition(size_t index, bool rightToLeft) {
  // Index 4 is column 1 of row 1: x is 0 and y is -1.5 times 560, or -840, the middle of the cell
  // measured down from the grid's top. Index 3 is column 0, at -310, or at 310 when reading from
  // the right.
  const int column = static_cast<int>(index) % kColumns;
  const int row = static_cast<int>(index) / kColumns;
  const float x = (static_cast<float>(column) - 1) * kCellSize.x;
  return {rightToLeft ? -x : x, -(static_cast<float>(row) + 0.5f) * kCellSize.y};
}
}  // namespace

// Static, so the count of taps on locked items runs over all cards and both pages rather than per
// card.
int UI_CollectionItemSelector::padlockTapsCounter = 0;

namespace {
// Where no languages are loaded the keys stand for their texts.
const foundation::Localizer kKeys([](std::string_view key) { return std::string(key); }, nullptr);
}  // namespace

// Serves the cards and the preview popup alike. For coins it gives the bare number, as the card
// draws a coin beside it.
std::string LockText(const foundation::Localizer& localizer, const CollectionItem& item) {
  if (item.unlockMethod == CollectionCoinsUnlockMethod::kName) return std::to_string(item.unlockAmountRequired);
  if (item.unlockMethod == CollectionLevelUnlockMethod::kName) {
    return localizer.Text("collection_unlock_level", item.unlockAmountRequired);
  }
  if (item.unlockMethod == CollectionEpicRacesUnlockMethod::kName) {
    return localizer.Text("collection_unlock_epic_races");
  }
  // A rule this game does not know: the padlock alone says that the item is not to be had.
  return {};
}

UI_CollectionItemSelector::UI_CollectionItemSelector(CollectionItemView view, CollectionItem item,
                                                     CollectionUnlockMethod* method, UI_CollectionItemSet& set)
    : view_(view), item_(std::move(item)), method_(method), set_(set) {
  if (auto* button = view_.root.Get<engine::ui::Button>()) {
    clicks_ = button->clicked.Subscribe([this] { Select(); });
  }
}

void UI_CollectionItemSelector::SetPicture(const engine::SpriteFrame& picture) {
  view_.image.sprite = picture;
  view_.image.GetNode().SetSizeDelta(Fitted(picture.size, kPictureBox));
  view_.image.GetNode().SetActive(true);
}

void UI_CollectionItemSelector::UpdateLockStatus() {
  // `unlocked_` is a kept answer that the tap handlers read, so this must run after anything that
  // may have changed the item's state.
  unlocked_ = set_.IsUnlocked(item_);
  view_.lock.SetActive(!unlocked_);
  // In the language chosen now, which may have changed since the card was built.
  if (const auto* localizer = set_.Services().localizer; localizer && !unlocked_)
    view_.lockText.SetText(LockText(*localizer, item_));
}

void UI_CollectionItemSelector::UpdateSelectStatus(bool isSelected) {
  view_.container.color = isSelected ? kSelectedTint : engine::Color::White();
  auto& glow = view_.selected.GetNode();
  glow.SetActive(isSelected);
  glow.SetGroupAlpha(0);
  if (isSelected) engine::tween::GroupAlpha(glow, 1, kHighlightSeconds);
  auto& mark = view_.selectedMark;
  mark.SetActive(isSelected);
  // A pulse cut short would leave the mark at some size in between, so it is stopped and set to 1
  // before the next: two passes of 0.2 seconds, up to 1.15 and back.
  engine::TweenSystem::Current().Kill(mark);
  mark.SetLocalScale(1);
  engine::tween::ScaleLocal(mark, kHighlightPulse, kHighlightSeconds)
      .SetEase(engine::Ease::InOutSine)
      .Loops(2, engine::LoopType::Yoyo);
}

// An item already unlocked returns before the flag is set, so a tap on it starts no unlock
// animation. The flag is set whether or not the attempt succeeds; the callers also test
// `unlocked_` before they play it.
void UI_CollectionItemSelector::UnlockByInput() {
  if (set_.IsUnlocked(item_)) return;
  set_.TryUnlock(item_);
  showUnlockAnim_ = true;
  UpdateLockStatus();
}

void UI_CollectionItemSelector::OpenPreview() {
  // The item must be set before the state is activated, since the popup reads it as it opens.
  set_.SetPreviewItem(*this);
  set_.Services().previewState.Activate();
}

// Takes a tap in order: connection, then an unlock or a preview, then selection if the item is
// unlocked by now, and otherwise the locked answer. Without internet even an unlocked card is not
// selected.
void UI_CollectionItemSelector::Select() {
  auto& services = set_.Services();
  if (!services.internet.hasInternet()) {
    services.noConnectionState.Activate();
    return;
  }
  const bool preview = set_.ItemPreviewEnabled();
  const bool requiresInput = method_ && method_->RequiresInput();
  // The tap itself tries the unlock only when previews are off; with them on, it opens the preview
  // and the attempt waits for the button there.
  if (requiresInput) {
    if (!preview) UnlockByInput();
    if (!unlocked_ && preview) OpenPreview();
    if (unlocked_ && showUnlockAnim_) PlayUnlockAnimation();
  } else if (!unlocked_ && preview) {
    OpenPreview();
  }
  if (unlocked_) {
    set_.Select(*this);
    return;
  }
  ShakePadlock();
  if (preview) return;
  // Without previews, the first failed tap on a coins item raises the count from 0 to 1, and the
  // next failed tap on any locked item sets it back to 0 and opens the shop. An item of another
  // rule cannot start the count.
  if (padlockTapsCounter > 0) {
    padlockTapsCounter = 0;
    if (services.openShop) services.openShop();
  } else if (item_.unlockMethod == CollectionCoinsUnlockMethod::kName) {
    ++padlockTapsCounter;
  }
}

// The player has pressed buy, so the attempt is made whatever the preview setting is, and a
// failure goes to the shop at once without counting taps. A success selects the item straight
// away.
void UI_CollectionItemSelector::UnlockFromPreview() {
  if (method_ && method_->RequiresInput()) {
    UnlockByInput();
    if (unlocked_ && showUnlockAnim_) PlayUnlockAnimation();
  }
  if (unlocked_) {
    set_.Select(*this);
    return;
  }
  ShakePadlock();
  if (auto& shop = set_.Services().openShop) shop();
}

void UI_CollectionItemSelector::ShakePadlock() {
  set_.Services().audio.PlayLocked();
  auto& padlock = view_.padlock;
  // Ending a running shake and setting the angle to zero keeps quick taps from taking a tilted
  // padlock as the new rest.
  engine::TweenSystem::Current().Kill(padlock);
  padlock.SetLocalEuler({0, 0, 0});
  PunchAngle(padlock, kShakeDegrees, kShakeSeconds, 1);
}

// The lock shows once more, grows and fades away.
void UI_CollectionItemSelector::PlayUnlockAnimation() {
  set_.Services().audio.PlayUnlockItem();
  showUnlockAnim_ = false;
  auto& lock = view_.lock;
  // UpdateLockStatus has just hidden the lock, so it is shown again in order to be faded out.
  lock.SetActive(true);
  lock.SetGroupAlpha(1);
  lock.SetLocalScale(1);
  engine::tween::GroupAlpha(lock, 0, kUnlockSeconds);
  engine::Handle<engine::Node> handle(lock);
  engine::tween::ScaleLocal(lock, kUnlockGrowth, kUnlockSeconds).SetEase(engine::Ease::InOutSine).OnComplete([handle] {
    if (auto* node = handle.Get()) {
      node->SetActive(false);
      node->SetGroupAlpha(1);
      node->SetLocalScale(1);
    }
  });
}

UI_CollectionItemSet::UI_CollectionItemSet(widgets::Kit& kit, engine::Node& grid, CollectionItemSet& itemSet,
                                           CollectionUnlockedItemsSet& unlockedItems,
                                           CollectionScreenServices& services)
    : kit_(kit), grid_(grid), itemSet_(itemSet), unlockedItems_(unlockedItems), services_(services) {}

bool UI_CollectionItemSet::IsUnlocked(const CollectionItem& item) const {
  return services_.collections.IsUnlocked(unlockedItems_, item);
}

void UI_CollectionItemSet::SetPreviewItem(UI_CollectionItemSelector& selector) { previewItem_ = &selector; }

void UI_CollectionItemSet::TryUnlock(const CollectionItem& item) {
  // Gives no result: a refused item is simply not recorded, and the card learns the outcome from
  // UpdateLockStatus.
  if (services_.collections.unlockMethods.CanUnlock(item)) unlockedItems_.Unlock(item.name);
}

void UI_CollectionItemSet::Select(UI_CollectionItemSelector& selector) {
  // The former card is cleared before the new one is lit, so choosing the same card again ends
  // with it lit.
  if (auto* previous = selectedItem_.Get()) previous->UpdateSelectStatus(false);
  selector.UpdateSelectStatus(true);
  selectedItem_ = &selector;
  unlockedItems_.Select(selector.Item().name);
}

// Only coins buy an item; the matches played and the races grant theirs.
void UI_CollectionItemSet::TryBuyPreviewItem() {
  auto* item = previewItem_.Get();
  if (!item || item->Item().unlockMethod != CollectionCoinsUnlockMethod::kName) return;
  item->UnlockFromPreview();
}

void UI_CollectionItemSet::Activated() {
  UIBehaviour_Component::Activated();
  if (!initializedItems_) Build();
  const auto& selection = unlockedItems_.SelectedItem();
  const bool rightToLeft = services_.rightToLeft && services_.rightToLeft();
  for (size_t i = 0; i < selectors_.size(); ++i) {
    auto& selector = *selectors_[i];
    auto& node = selector.GetNode();
    // Set again at each activation, because the reading direction can differ from the last time.
    node.SetAnchoredPosition(CardPosition(i, rightToLeft));
    engine::TweenSystem::Current().Kill(node);
    node.SetLocalScale(0);
    engine::tween::ScaleLocal(node, 1, kGrowSeconds).Delay(static_cast<float>(i) * kGrowStagger);
    selector.UpdateLockStatus();
    const bool selected = selector.Item().name == selection;
    selector.UpdateSelectStatus(selected);
    // Remembered so that the next Select can clear this card's mark. If no card bears the selected
    // id, none is lit.
    if (selected) selectedItem_ = &selector;
  }
}

namespace {
CollectionItemView BuildItemCard(widgets::Kit& kit, engine::Node& grid, const CollectionItem& item, size_t index,
                                 const foundation::Localizer& localizer) {
  auto& root =
      widgets::Add(grid, "collection_" + item.name, Place::At({0.5f, 1}, CardPosition(index, false), kCardSize));
  // The pivot in the middle makes the card grow from its centre, which is also the point
  // CardPosition gives.
  root.SetPivot({0.5f, 0.5f});
  auto& selected = widgets::Picture(root, "selected", art::ui::glow_soft, Place::Centre({0, 0}, kCardSize + 20.0f));
  selected.raycastTarget = false;
  // The container alone of the card's pictures keeps its raycast target, so the others do not take
  // the taps meant for the button on the root.
  auto& container = widgets::Picture(root, "container", art::ui::card, Place::Fill());
  root.Add<engine::ui::Button>();
  auto& well =
      widgets::Picture(root, "well", art::ui::card, Place::At({0.5f, 1}, {0, -20}, {250, 380}), palette::kCreamRow);
  well.raycastTarget = false;
  // The well starts 20 down and is 380 high, so its middle is 210 down; with a centred pivot the
  // picture stays there when SetPicture resizes it.
  auto& image = widgets::Picture(root, "picture", art::ui::panel, Place::At({0.5f, 1}, {0, -210}, kPictureBox));
  image.GetNode().SetPivot({0.5f, 0.5f});
  image.raycastTarget = false;
  image.GetNode().SetActive(false);
  auto& name =
      widgets::Text(kit, root, "name", item.showItemName ? item.name : "", Place::At({0.5f, 0}, {0, 30}, {270, 80}),
                    {.type = widgets::Type::Heading, .color = palette::kInk});
  name.GetNode().SetActive(item.showItemName);
  auto& mark = widgets::Add(root, "selected_mark", Place::At({1, 1}, {10, 10}, {96, 96}));
  widgets::Picture(mark, "badge", art::ui::button_round_green, Place::Fill()).raycastTarget = false;
  widgets::Picture(mark, "check", art::ui::icon_check, Place::Centre({0, 4}, {64, 64})).raycastTarget = false;
  auto& lock = widgets::Add(root, "lock", Place::Fill());
  widgets::Picture(lock, "shade", art::ui::card, Place::Fill(), palette::kShade).raycastTarget = false;
  auto& padlock = widgets::Add(lock, "padlock", Place::Centre({0, 60}, {140, 140}));
  widgets::Picture(padlock, "icon", art::ui::icon_lock, Place::Fill()).raycastTarget = false;
  auto& pill = widgets::Add(lock, "condition", Place::Centre({0, -70}, {266, 96}));
  widgets::Picture(pill, "pill", art::ui::pill, Place::Fill(), palette::kShade).raycastTarget = false;
  // With coins the pill holds two things: the coin covers 14 to 74 of its 266, and the text, 180
  // wide and 30 right of the middle, begins at 73. Other texts take 250 in the centre.
  const bool coins = item.unlockMethod == CollectionCoinsUnlockMethod::kName;
  if (coins)
    widgets::Picture(pill, "coin", art::ui::coin, Place::At({0, 0.5f}, {14, 0}, {60, 63})).raycastTarget = false;
  // The races' sentence is long: it takes the pill's width in the small type.
  auto& lockText =
      widgets::Literal(kit, pill, "text", LockText(localizer, item),
                       Place::Centre({coins ? 30.0f : 0.0f, 0}, {coins ? 180.0f : 250.0f, 86}),
                       {.type = item.unlockMethod == CollectionEpicRacesUnlockMethod::kName ? widgets::Type::Small
                                                                                            : widgets::Type::Caption,
                        .wrap = true});
  return {root, container, selected, mark, image, lock, padlock, lockText, name};
}
}  // namespace

// Runs once, from the items as they stand at the first activation. Each card keeps its own copy of
// its item.
void UI_CollectionItemSet::Build() {
  initializedItems_ = true;
  const auto& items = itemSet_.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    auto view = BuildItemCard(kit_, grid_, item, i, services_.localizer ? *services_.localizer : kKeys);
    // Null for a rule the list does not know; the card then counts as needing no input and stays
    // locked unless its item is recorded.
    auto* method = services_.collections.unlockMethods.GetTemplate(item);
    auto& selector = view.root.Add<UI_CollectionItemSelector>(view, item, method, *this);
    selectors_.push_back(&selector);
    if (services_.pictures) LoadPicture(services_.pictures, item.name, &selector).Detach();
  }
}

UI_CollectionsScreen::UI_CollectionsScreen(foundation::UISystem& ui, foundation::UIStateBase& state,
                                           widgets::ScrollViewPagination& pages, engine::Label& title,
                                           std::vector<std::string> pageTitles, foundation::AudioController& audio)
    : UIBehaviour(ui, {&state}), pages_(pages), title_(title), pageTitles_(std::move(pageTitles)) {
  pages_.pageChanged = [this] { UpdateHeaderText(); };
  (void)audio;
}

void UI_CollectionsScreen::ActivateContent() {
  UIBehaviour::ActivateContent();
  // Back on the page the player left, at once.
  pages_.Activate();
  pages_.UpdateArrows();
  pages_.UpdateDots();
  UpdateHeaderText();
}

void UI_CollectionsScreen::DeactivateContent() {
  pages_.Deactivate();
  UIBehaviour::DeactivateContent();
}

void UI_CollectionsScreen::UpdateHeaderText() {
  // A page number out of range takes the nearest title: with two titles, -1 gives the first and 2
  // the second. At least one title is needed, since the upper bound is their number less one.
  const auto page = static_cast<size_t>(std::clamp(pages_.currentPage, 0, static_cast<int>(pageTitles_.size()) - 1));
  if (auto* localized = title_.GetNode().Get<foundation::LocalizedLabel>()) {
    localized->SetKey(pageTitles_[page]);
  }
}

CollectionsScreen BuildCollectionsScreen(widgets::Kit& kit, engine::Node& canvas, CollectionScreenServices& services,
                                         float bottomOffset) {
  auto& root = widgets::Add(canvas, "collections", Place::Fill());
  auto& content = widgets::Add(root, "Content", Place::Fill());
  widgets::Fill(kit.textures, content, "ground", palette::kNavy).raycastTarget = true;
  widgets::Picture(content, "rays", art::ui::rays, Place::At({0.5f, 1}, {0, 200}, {1400, 1400}),
                   engine::Color{1, 1, 1, 0.25f})
      .raycastTarget = false;
  auto& title = widgets::Ribbon(kit, content, "collection_page_tiles", widgets::RibbonColor::Blue,
                                Place::At({0.5f, 1}, {0, -90}, {820, 150}));
  auto& body = widgets::Add(content, "body", Place::Fill({30, bottomOffset + 20, 30, 270}));
  widgets::Card(body, "card", Place::Fill());
  // Repeats the body's insets as numbers, so the two must change together: with a bottom offset of
  // 200 the height is 1920 - 200 - 20 - 270 - 40, or 1390.
  const glm::vec2 pagesSize{1020 - 60, 1920 - bottomOffset - 20 - 270 - 40};
  auto paged = widgets::MakePagedView(kit, body,
                                      {.name = "pages",
                                       .place = Place::Centre({0, 0}, pagesSize),
                                       .pages = 2,
                                       .previousName = "collections_previous",
                                       .nextName = "collections_next"},
                                      {.input = services.input,
                                       .clock = services.clock,
                                       .whoosh = [&audio = services.audio] { audio.PlayWhooshMain(); },
                                       .uiSystem = &services.ui,
                                       .activeState = &services.screenState});
  CollectionsScreen screen{
      root.Add<UI_CollectionsScreen>(services.ui, services.screenState, paged.pagination, title,
                                     std::vector<std::string>{"collection_page_tiles", "collection_page_tables"},
                                     services.audio),
      {}};
  auto page = [&](size_t index, CollectionItemSet& set, CollectionUnlockedItemsSet& unlocked) {
    // Three cells of 310 make 930, inside the page's 960, and 1120 is two rows of 560.
    auto& grid = widgets::Add(*paged.pages[index], "grid", Place::At({0.5f, 1}, {0, -20}, {kCellSize.x * 3, 1120}));
    screen.pages.push_back(&grid.Add<UI_CollectionItemSet>(kit, grid, set, unlocked, services));
  };
  // The order must match the titles given to the screen above, tiles first, since both go by page
  // index.
  page(0, services.collections.tiles, services.collections.unlockedTiles);
  page(1, services.collections.themes, services.collections.unlockedThemes);
  return screen;
}

}  // namespace events
