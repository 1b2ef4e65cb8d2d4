/*
 * Builds and runs the two popups: each builder lays out the nodes, hands them to a behaviour on
 * the root and binds the buttons' clicks. The preview reads its item from the collections page in
 * view whenever it opens and sends the purchase back through that page, so the page must know its
 * preview item first. The unlock popup looks for the item that the match count has just reached,
 * then runs a timed sequence of tweens that closing cancels. Pictures load in detached tasks that
 * can outlast a popup, so they reach it through handles.
 */
#include "events/collections/collectible_popups.hpp"

#include "art/sprites.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/binding.hpp"
#include "widgets/buttons.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {
using widgets::Place;
namespace palette = widgets::palette;

constexpr glm::vec2 kPreviewSize{860, 1180};
constexpr glm::vec2 kUnlockSize{860, 1180};
constexpr glm::vec2 kPictureBox{300, 460};
constexpr float kFadeSeconds = 0.25f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kShakeDegrees = 8;
constexpr float kShakeSeconds = 0.25f;
// Three passes of 0.25 seconds make 0.75, which ends inside the 800 ms that kShaking waits before
// the padlock breaks.
constexpr int kShakeLoops = 3;
constexpr float kBreakPunch = 0.4f;
constexpr float kBreakSeconds = 0.4f;

// Scales a size to the largest that fits the box with its shape kept: 600 by 460 in a box of 300
// by 460 takes the smaller ratio, 0.5, and gives 300 by 230. A side of zero or less has no usable
// ratio, so the whole box is taken.
glm::vec2 Fitted(glm::vec2 size, glm::vec2 box) {
  if (size.x <= 0 || size.y <= 0) return box;
  return size * std::min(box.x / size.x, box.y / size.y);
}

void SetPicture(engine::Image& image, const engine::SpriteFrame& picture) {
  image.sprite = picture;
  image.GetNode().SetSizeDelta(Fitted(picture.size, kPictureBox));
  image.GetNode().SetActive(true);
}

// Swings the z angle about zero, not about the node's present angle, so the node should rest at
// zero, as the unlock popup sets it before each run. The tween holds a handle and does nothing
// once the node is gone.
void PunchAngle(engine::Node& node, float degrees, float seconds, int loops) {
  engine::Handle<engine::Node> handle(node);
  const int swings = std::max(1, static_cast<int>(std::round(10 * seconds)));
  engine::tween::Float(node, 0, 1, seconds, [handle, degrees, swings](float t) {
    if (auto* target = handle.Get()) target->SetLocalEuler({0, 0, degrees * engine::tween::PunchCurve(t, swings, 1)});
  }).Loops(loops, engine::LoopType::Yoyo);
}

// The picture in a frame of its own size, whatever width the popup's column gives its holder.
engine::Node& ItemPicture(engine::Node& parent, engine::Image*& picture) {
  auto& holder = widgets::Add(parent, "item_holder", Place::Centre({0, 0}, {360, 520}));
  auto& frame = widgets::Add(holder, "item", Place::Centre({0, 0}, {360, 520}));
  widgets::Picture(frame, "well", art::ui::card, Place::Fill(), palette::kCreamRow).raycastTarget = false;
  picture = &widgets::Picture(frame, "picture", art::ui::panel, Place::Centre({0, 0}, kPictureBox));
  picture->raycastTarget = false;
  // Hidden until SetPicture has something to show, so the plain panel sprite does not appear in
  // its place.
  picture->GetNode().SetActive(false);
  return frame;
}
}  // namespace

UI_CollectiblePreviewPopup::UI_CollectiblePreviewPopup(foundation::UISystem& ui, foundation::UIStateBase& state,
                                                       CollectionsScreen screen, CollectiblePreviewView view,
                                                       CollectionScreenServices& services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      screen_(screen),
      view_(view),
      services_(services) {}

// Takes the item afresh at each opening, since one popup serves all the cards. With no page in
// view or no preview item it leaves the texts as they were.
void UI_CollectiblePreviewPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  auto* page = screen_.PageInView();
  auto* selector = page ? page->PreviewItem() : nullptr;
  if (!selector) return;
  const auto& item = selector->Item();
  const auto* localizer = services_.localizer;
  view_.name.SetText(localizer ? localizer->Text(item.name) : item.name);
  view_.name.GetNode().SetActive(item.showItemName);
  const bool coins = item.unlockMethod == CollectionCoinsUnlockMethod::kName;
  view_.buy.SetActive(coins);
  view_.price.SetText(std::to_string(item.unlockAmountRequired));
  if (!localizer) return;
  // A race item says how races grant it; it has no match count to show.
  if (coins) {
    view_.buyText.SetText(localizer->Text("purchase_item"));
  } else if (item.unlockMethod == CollectionLevelUnlockMethod::kName) {
    view_.buyText.SetText(localizer->Text("collectible_unlocks_at_level", item.unlockAmountRequired));
  } else {
    view_.buyText.SetText(LockText(*localizer, item));
  }
  // The last item's picture goes before the new one is asked for. Only a successful load shows the
  // image again, so a missing picture leaves the frame empty.
  view_.picture.GetNode().SetActive(false);
  ShowPicture(item.name).Detach();
}

// The task can outlast the popup, so after the wait it touches only the image's handle and no
// member. The id comes by value for the same reason.
engine::Task<> UI_CollectiblePreviewPopup::ShowPicture(std::string id) {
  if (!services_.pictures) co_return;
  engine::Handle<engine::Node> image(view_.picture.GetNode());
  auto picture = co_await services_.pictures(id);
  if (auto* node = image.Get(); node && picture) SetPicture(*node->Get<engine::Image>(), *picture);
}

// The page reports no result, so the selector is asked afterwards, and the popup closes only if
// the item is now unlocked. After a failed purchase the selector itself shakes its padlock and
// opens the shop.
void UI_CollectiblePreviewPopup::Buy() {
  auto* page = screen_.PageInView();
  auto* selector = page ? page->PreviewItem() : nullptr;
  if (!selector) return;
  page->TryBuyPreviewItem();
  if (selector->Unlocked()) services_.ui.OnBack();
}

UI_CollectibleUnlockPopup::UI_CollectibleUnlockPopup(foundation::UISystem& ui, foundation::UIStateBase& state,
                                                     CollectibleUnlockView view, CollectionScreenServices& services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")), view_(view), services_(services) {}

// Compares for equality, so an item counts only at the very match that reaches its amount: one
// that needs 10 is found at 10 games played and not at 11. The name last shown is passed over, so
// when two items share the amount a second opening finds the other one.
bool UI_CollectibleUnlockPopup::FindItem() {
  auto& collections = services_.collections;
  const int played = collections.gamesCount.Value();
  // Tiles come before themes, each paired with its own progress record so that UseButton later
  // selects in the right one.
  for (auto [set, unlocked] : {std::pair{&collections.tiles, &collections.unlockedTiles},
                               std::pair{&collections.themes, &collections.unlockedThemes}}) {
    for (const auto& item : set->Items()) {
      if (item.unlockMethod == CollectionLevelUnlockMethod::kName && item.unlockAmountRequired == played &&
          item.name != unlockedItemId_) {
        unlockedItemId_ = item.name;
        unlockedItemsSet_ = unlocked;
        return true;
      }
    }
  }
  return false;
}

void UI_CollectibleUnlockPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  // The same nodes serve every opening, and a finished run leaves the padlocks faded and the item
  // showing, so each alpha is put back before a new run starts.
  view_.padlockLocked.SetGroupAlpha(1);
  view_.padlockOpen.SetGroupAlpha(0);
  view_.item.SetGroupAlpha(0);
  view_.name.GetNode().SetGroupAlpha(0);
  view_.buttons.SetGroupAlpha(0);
  view_.padlockLocked.SetLocalEuler({0, 0, 0});
  // With no item found the popup keeps the one it showed before.
  if (FindItem()) {
    const auto* localizer = services_.localizer;
    view_.name.SetText(localizer ? localizer->Text(unlockedItemId_) : unlockedItemId_);
    LoadPicture(this, unlockedItemId_).Detach();
  }
  // A fresh source, because closing the popup cancelled the last one, and its token would stop the
  // new sequence at its first wait.
  cancel_ = engine::CancellationSource();
  Run(this, cancel_.Token()).Detach();
  services_.audio.PlayCongratulations();
}

void UI_CollectibleUnlockPopup::DeactivateContent() {
  // Stops the sequence at the wait it is in, so none of its later sounds or fades start on a
  // closed popup.
  cancel_.Cancel();
  UIBehaviour::DeactivateContent();
}

engine::Task<> UI_CollectibleUnlockPopup::LoadPicture(engine::Handle<UI_CollectibleUnlockPopup> self, std::string id) {
  if (!self || !self->services_.pictures) co_return;
  // The loader is copied into the task, so the call does not lean on the popup while it waits.
  auto pictures = self->services_.pictures;
  auto picture = co_await pictures(id);
  // The item's picture missing, the popup keeps the one it has.
  if (self && picture) SetPicture(self->view_.picture, *picture);
}

engine::Task<> UI_CollectibleUnlockPopup::Run(engine::Handle<UI_CollectibleUnlockPopup> self,
                                              engine::CancellationToken token) {
  try {
    co_await engine::Delay(kBeforeShake, token);
    // The popup may have been destroyed during the wait, so the handle is tested after each one
    // before it is used.
    if (!self) co_return;
    PunchAngle(self->view_.padlockLocked, kShakeDegrees, kShakeSeconds, kShakeLoops);
    co_await engine::Delay(kShaking, token);
    if (!self) co_return;
    auto& view = self->view_;
    self->services_.audio.PlayPadlockBreak();
    for (auto* padlock : {&view.padlockLocked, &view.padlockOpen}) {
      engine::tween::PunchScale(*padlock, glm::vec3(kBreakPunch), kBreakSeconds);
    }
    engine::tween::GroupAlpha(view.padlockLocked, 0, kFadeSeconds);
    engine::tween::GroupAlpha(view.padlockOpen, 1, kFadeSeconds);
    co_await engine::Delay(kBreaking, token);
    if (!self) co_return;
    engine::tween::GroupAlpha(self->view_.padlockOpen, 0, kRevealSeconds);
    engine::tween::GroupAlpha(self->view_.item, 1, kRevealSeconds);
    engine::tween::GroupAlpha(self->view_.name.GetNode(), 1, kRevealSeconds);
    self->services_.audio.PlayUnlockItem();
    co_await engine::Delay(kRevealing, token);
    if (!self) co_return;
    engine::tween::GroupAlpha(self->view_.buttons, 1, kRevealSeconds);
  } catch (const engine::OperationCancelled&) {
    // Closing early is an ordinary end, so the cancellation goes no further than this log line.
    engine::log::Info("Collections", "Operation canceled - Collection item unlock");
  }
}

void UI_CollectibleUnlockPopup::UseButton() {
  // Until a first item has been found there is no set to select in, and the button then just
  // closes the popup.
  if (unlockedItemsSet_ && !unlockedItemId_.empty()) unlockedItemsSet_->Select(unlockedItemId_);
  services_.ui.OnBack();
}

UI_CollectiblePreviewPopup& BuildCollectiblePreviewPopup(widgets::Kit& kit, engine::Node& canvas,
                                                         foundation::UIStateBase& state, CollectionsScreen screen,
                                                         CollectionScreenServices& services) {
  auto& root = widgets::Add(canvas, "collection_preview", Place::Fill());
  auto back = [&ui = services.ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "collection_preview_title", .size = kPreviewSize});
  auto& card = *popup.Body().Parent();
  widgets::MakeCloseButton(card, "continue", Place::At({1, 1}, {40, 80}, art::ui::close.size), back);
  auto& body = popup.Body();
  engine::Image* picture = nullptr;
  // Sets `picture`, which the view below dereferences, so it must come first.
  ItemPicture(body, picture);
  auto& name = widgets::Literal(kit, body, "name", "", Place::Centre({0, 0}, {700, 80}),
                                {.type = widgets::Type::Heading, .color = palette::kInk});
  auto& buyText = widgets::Literal(kit, body, "buy_text", "", Place::Centre({0, 0}, {700, 120}),
                                   {.type = widgets::Type::Body, .color = palette::kInk, .wrap = true});
  auto buy = widgets::MakeButton(kit, body,
                                 {.name = "preview_buy",
                                  .label = "",
                                  .color = widgets::ButtonColor::Green,
                                  .place = Place::Centre({0, 0}, {420, 150})});
  // The coin and the price side by side in the middle of the face.
  widgets::Picture(buy.node, "coin", art::ui::coin, Place::Centre({-90, 8}, {76, 80})).raycastTarget = false;
  auto& price = widgets::Literal(kit, buy.node, "price", "", Place::Centre({40, 8}, {180, 90}),
                                 {.type = widgets::Type::Large, .lip = palette::kGreen.lip});
  auto& behaviour = root.Add<UI_CollectiblePreviewPopup>(
      services.ui, state, screen, CollectiblePreviewView{*picture, name, buyText, buy.node, price}, services);
  root.Add<widgets::ClickBinding>(buy.control.clicked.Subscribe([&behaviour] { behaviour.Buy(); }));
  return behaviour;
}

UI_CollectibleUnlockPopup& BuildCollectibleUnlockPopup(widgets::Kit& kit, engine::Node& canvas,
                                                       foundation::UIStateBase& state,
                                                       CollectionScreenServices& services) {
  auto& root = widgets::Add(canvas, "collectible_unlock", Place::Fill());
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "collectible_unlock_title", .size = kUnlockSize});
  auto& body = popup.Body();
  popup.Text("collectible_unlock_text");
  auto& stage = widgets::Add(body, "stage", Place::Centre({0, 0}, {700, 540}));
  engine::Image* picture = nullptr;
  auto& item = ItemPicture(stage, picture);
  auto& locked = widgets::Add(stage, "padlock_locked", Place::Centre({0, 0}, {220, 220}));
  widgets::Picture(locked, "icon", art::ui::icon_lock, Place::Fill()).raycastTarget = false;
  auto& open = widgets::Add(stage, "padlock_open", Place::Centre({0, 0}, {220, 220}));
  widgets::Picture(open, "glow", art::ui::glow_soft, Place::Centre({0, 0}, {420, 420})).raycastTarget = false;
  widgets::Picture(open, "icon", art::ui::icon_check, Place::Fill()).raycastTarget = false;
  auto& name = widgets::Literal(kit, body, "name", "", Place::Centre({0, 0}, {700, 80}),
                                {.type = widgets::Type::Heading, .color = palette::kInk});
  auto later = widgets::Button("continue", widgets::ButtonColor::Blue, {});
  later.label = "ok";
  // The buttons are used below in the order listed here: 0 wears the item and 1 only closes.
  auto buttons = popup.Row({widgets::Button("collectible_use", widgets::ButtonColor::Green, {}), later});
  // Both buttons sit in this row, so a single fade of it brings them in together.
  auto& row = *buttons.front().node.Parent();
  auto* behaviour = &root.Add<UI_CollectibleUnlockPopup>(
      services.ui, state, CollectibleUnlockView{row, locked, open, item, *picture, name}, services);
  root.Add<widgets::ClickBinding>(buttons[0].control.clicked.Subscribe([behaviour] { behaviour->UseButton(); }));
  root.Add<widgets::ClickBinding>(buttons[1].control.clicked.Subscribe([&ui = services.ui] { ui.OnBack(); }));
  return *behaviour;
}

}  // namespace events
