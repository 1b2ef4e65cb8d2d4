/*
 * Builds a modal purchase sheet once, hidden, and then reuses it for each question the store asks.
 * Confirm stores the caller's callback, fills in the pack and shows the card; the two buttons and
 * the back key end in Answer, which hands the choice to that callback. A refusal hides the sheet
 * at once, while a confirmation leaves it up for ShowProcessing to switch to the waiting view and
 * later close. A non-empty `answered_` means that a question is still open.
 */
#include "widgets/purchases/test_store_sheet.hpp"

#include "engine/tween/node_tweens.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"
#include "widgets/feature/loading_circles.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace widgets {
namespace {
constexpr glm::vec2 kCardSize{1000, 760};
// The card rests a little above the bottom edge and starts below it.
constexpr float kRestY = 40;
constexpr float kHiddenY = -kCardSize.y;
}  // namespace

TestStoreSheet::TestStoreSheet(Kit& kit, engine::Node& canvas, std::function<void()> opened)
    : opened_(std::move(opened)) {
  auto& root = Add(canvas, "test_store", Place::Fill());
  root.SetSortingOrder(kOrder);
  // Touchable all over: while the store asks, nothing beneath it can be reached.
  Fill(kit.textures, root, "store_dim", palette::kDim).raycastTarget = true;
  auto& card = Add(root, "store_card", Place::At({0.5f, 0}, {0, kRestY}, kCardSize));
  Card(card, "card", Place::Fill());
  auto& badge =
      Picture(card, "test_store_badge", art::ui::pill, Place::At({0, 1}, {40, -40}, {300, 76}), palette::kGoldDeep);
  Text(kit, badge.GetNode(), "label", "store_test_label", Place::Fill({16, 4, 16, 4}),
       {.type = Type::Caption, .lip = palette::kGoldLip});
  Text(kit, card, "store_title", "store_title", Place::At({0.5f, 1}, {0, -160}, {900, 90}),
       {.type = Type::Title, .color = palette::kInk});
  auto& name = Text(kit, card, "store_pack", "", Place::At({0.5f, 1}, {0, -270}, {900, 80}),
                    {.type = Type::Heading, .color = palette::kInk});
  auto& price = Literal(kit, card, "store_price", "", Place::At({0.5f, 1}, {0, -360}, {900, 90}),
                        {.type = Type::Large, .color = palette::kGoldDeep, .lip = palette::kGoldLip});
  Text(kit, card, "store_note", "store_test_note", Place::At({0.5f, 1}, {0, -450}, {900, 70}),
       {.type = Type::Caption, .color = palette::kInkSoft, .wrap = true});
  auto& buttons = Add(card, "store_buttons", Place::At({0.5f, 0}, {0, 50}, {920, 160}));
  MakeButton(kit, buttons,
             {.name = "continue",
              .label = "store_cancel",
              .color = ButtonColor::Grey,
              .place = Place::At({0, 0.5f}, {0, 0}, {420, 150}),
              .onClick = [this] { Answer(false); }});
  MakeButton(kit, buttons,
             {.name = "store_confirm",
              .label = "store_confirm",
              .color = ButtonColor::Green,
              .place = Place::At({1, 0.5f}, {0, 0}, {420, 150}),
              .onClick = [this] { Answer(true); }});
  // Takes the same place and size as the row of buttons, so the two must not show together:
  // Confirm and ShowProcessing switch them in opposite directions.
  auto& processing = Add(card, "store_processing", Place::At({0.5f, 0}, {0, 50}, {920, 160}));
  MakeLoadingCircles(processing, Place::Centre({-250, 0}, {90, 90}), palette::kGoldDeep);
  Text(kit, processing, "label", "store_processing", Place::Centre({60, 0}, {560, 80}),
       {.type = Type::Heading, .color = palette::kInk});
  processing.SetActive(false);
  // The nodes belong to the canvas, so the sheet keeps handles and checks each one before use.
  root_ = root;
  card_ = card;
  buttons_ = buttons;
  processing_ = processing;
  name_ = name;
  price_ = price;
  // Showing() reads this active flag, so the sheet counts as closed until the first Confirm.
  root.SetActive(false);
}

void TestStoreSheet::Confirm(const foundation::IAPSystem_Pack& pack, std::function<void(bool)> answered) {
  // A question still open is answered with a no before its callback is replaced, so its caller is
  // not left waiting.
  if (answered_) answered_(false);
  answered_ = std::move(answered);
  if (auto* name = name_.Get()) {
    // The name goes through the localization key, so a pack with the code "coins" would look up
    // "shop_pack_coins". The price below is written as it comes.
    if (auto* localized = name->GetNode().Get<foundation::LocalizedLabel>())
      localized->SetKey("shop_pack_" + pack.Code);
  }
  if (auto* price = price_.Get()) price->SetText(pack.price);
  // An earlier purchase may have left the buttons hidden and the waiting row on, so both are put
  // back before the card shows.
  if (auto* buttons = buttons_.Get()) buttons->SetActive(true);
  if (auto* processing = processing_.Get()) processing->SetActive(false);
  SetShown(true);
  if (opened_) opened_();
}

// True swaps the buttons for the waiting row, and false closes the whole sheet. The buttons are
// hidden either way, and the next Confirm brings them back.
void TestStoreSheet::ShowProcessing(bool processing) {
  processingShown_ = processing;
  if (auto* buttons = buttons_.Get()) buttons->SetActive(false);
  if (auto* node = processing_.Get()) node->SetActive(processing);
  SetShown(processing);
}

bool TestStoreSheet::OnBackKey() {
  // With no question open, the key is claimed while the sheet is up and passed on once it is
  // hidden.
  if (!answered_) return Showing();  // the store at work: the key waits with it
  Answer(false);
  return true;
}

bool TestStoreSheet::Showing() const {
  auto* root = root_.Get();
  return root && root->ActiveSelf();
}

void TestStoreSheet::Answer(bool confirmed) {
  // The callback is taken out and the member cleared before the call, because the callback may
  // itself call Confirm. That call then finds no open question, and the callback it stores is not
  // wiped afterwards.
  auto answered = std::move(answered_);
  answered_ = {};
  // Hiding comes before the callback for the same reason: a sheet reopened from inside the
  // callback stays open.
  if (!confirmed) SetShown(false);
  if (answered) answered(confirmed);
}

void TestStoreSheet::SetShown(bool shown) {
  auto* root = root_.Get();
  auto* card = card_.Get();
  if (!root || !card) return;
  if (!shown) {
    // Stops a rise still under way, so it does not go on moving the hidden card.
    rise_.Kill();
    root->SetActive(false);
    return;
  }
  // A sheet already up keeps its place, so going from the question to the waiting view does not
  // play the rise again.
  if (root->ActiveSelf()) return;
  root->SetActive(true);
  // The card is put at -760 before the tween starts, so each opening rises the full 800 units to
  // 40.
  card->SetAnchoredPosition({0, kHiddenY});
  rise_ = engine::tween::AnchorPosition(*card, {0, kRestY}, kRiseSeconds).SetEase(engine::Ease::OutCubic);
}

}  // namespace widgets
