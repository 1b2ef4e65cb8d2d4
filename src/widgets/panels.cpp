/*
 * Assembles a popup under one root: the dim at the back, then the card with its picture, content
 * column and ribbon. Text and Row append to the column, whose layout group arranges them. Open and
 * Close animate card and dim together, and Close removes the root once its animation time has
 * passed.
 */
#include "widgets/panels.hpp"

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/pointer.hpp"
#include "widgets/art.hpp"
#include "widgets/type.hpp"

namespace widgets {
namespace {

// Long enough to see the card arrive, short enough never to wait for it.
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kStartScale = 0.6f;
constexpr float kRibbonHeight = 170;
constexpr float kBodySpacing = 36;

}  // namespace

engine::Image& Card(engine::Node& parent, std::string name, const Place& place) {
  return Picture(parent, std::move(name), art::ui::card, place);
}

engine::Image& Panel(engine::Node& parent, std::string name, const Place& place) {
  return Picture(parent, std::move(name), art::ui::panel, place);
}

engine::Label& Ribbon(Kit& kit, engine::Node& parent, std::string_view title, RibbonColor color, const Place& place) {
  bool blue = color == RibbonColor::Blue;
  auto& ribbon = Picture(parent, "ribbon", blue ? art::ui::ribbon_blue : art::ui::ribbon_orange, place);
  glm::vec2 size = ribbon.GetNode().Size();
  // On an 860 by 170 ribbon the title gets a box 580 wide and 93.5 high, raised 13.6 above the
  // centre.
  return Text(kit, ribbon.GetNode(), "title", title, Place::Centre({0, size.y * 0.08f}, {size.x - 280, size.y * 0.55f}),
              {.type = Type::Title, .lip = blue ? palette::kBlue.lip : palette::kOrange.lip});
}

// The initialisers run in the order the members are declared, and each node must exist before its
// children: root_ before card_ and dim_, card_ before body_. The body's top inset is 125: the 85
// units of ribbon that overlap the card plus a gap of 40.
PopupFrame::PopupFrame(Kit& kit, engine::Node& parent, const PopupSpec& spec)
    : kit_(kit),
      root_(spec.intoParent ? parent : Add(parent, spec.name, Place::Fill())),
      card_(Add(root_, "card_root", Place::Centre({0, 0}, spec.size))),
      body_(Add(card_, "body", Place::Fill({60, 60, 60, kRibbonHeight / 2 + 40}))),
      dim_(Fill(kit.textures, root_, "dim", palette::kDim)) {
  // The dim stops touches from reaching the screen below.
  dim_.raycastTarget = true;
  // The dim was added after the card, so it has to move to the front of the child list to lie
  // behind it.
  dim_.GetNode().SetSiblingIndex(0);
  Card(card_, "card", Place::Fill());
  // The card picture was added after the body and would cover it without this.
  body_.SetAsLastSibling();
  auto& column = body_.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Vertical);
  column.spacing = kBodySpacing;
  column.childAlignment = engine::ui::align::kMiddleCenter;
  // Children take the column's width, so paragraphs wrap inside the card.
  column.controlChildSize = {true, false};
  column.forceExpand = {true, false};
  title_ = &Ribbon(kit, card_, spec.title, spec.ribbon,
                   Place::At({0.5f, 1}, {0, kRibbonHeight / 2}, {std::min(spec.size.x - 40, 860.0f), kRibbonHeight}));
  if (spec.onClose) {
    MakeCloseButton(card_, "close", Place::At({1, 1}, {40, 80}, art::ui::close.size), spec.onClose);
  }
}

engine::Label& PopupFrame::Text(std::string_view text) {
  auto& label = widgets::Text(kit_, body_, "text", text, Place::Centre({0, 0}, {body_.Size().x, 160}),
                              {.type = Type::Body, .color = palette::kInk, .wrap = true});
  return label;
}

std::vector<GameButton> PopupFrame::Row(std::vector<ButtonSpec> buttons) {
  auto& row = Add(body_, "row", Place::Centre({0, 0}, {body_.Size().x, 150}));
  auto& layout = row.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Horizontal);
  layout.spacing = 30;
  layout.childAlignment = engine::ui::align::kMiddleCenter;
  // A body 780 wide gives two buttons 375 each; a single one would get 780 and is capped at 400
  // below. The max avoids dividing by zero for an empty row.
  float width = (body_.Size().x - layout.spacing * static_cast<float>(buttons.size() - 1)) /
                static_cast<float>(std::max<size_t>(1, buttons.size()));
  std::vector<GameButton> made;
  for (auto& spec : buttons) {
    // Replaces whatever place the caller set.
    spec.place = Place::Centre({0, 0}, {std::min(width, 400.0f), 140});
    made.push_back(MakeButton(kit_, row, spec));
  }
  return made;
}

void PopupFrame::Open() {
  // The starting values are set before the tweens, which run from the node's current state to the
  // given target.
  dim_.GetNode().SetGroupAlpha(0);
  engine::tween::GroupAlpha(dim_.GetNode(), 1, kOpenSeconds * 0.7f);
  card_.SetLocalScale(kStartScale);
  card_.SetGroupAlpha(0);
  engine::tween::ScaleLocal(card_, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack);
  engine::tween::GroupAlpha(card_, 1, kOpenSeconds * 0.5f);
}

engine::Task<> PopupFrame::Close() {
  // The popup may be destroyed during the wait, so after it only this local handle is used, not
  // the members.
  engine::Handle<engine::Node> root(root_);
  engine::tween::ScaleLocal(card_, kStartScale, kCloseSeconds).SetEase(engine::Ease::InBack);
  engine::tween::GroupAlpha(card_, 0, kCloseSeconds);
  engine::tween::GroupAlpha(dim_.GetNode(), 0, kCloseSeconds);
  co_await engine::DelaySeconds(kCloseSeconds);
  // For a popup built with intoParent the root is the caller's own node, and that is what goes.
  if (root) root->Destroy();
}

}  // namespace widgets
