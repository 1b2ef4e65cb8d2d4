/*
 * Walks a node tree depth first and lets each active graphic append to the draw list, a node
 * before its children. Group alpha multiplies down the tree, and the sorting order that a node
 * sets holds for its subtree and is put back on the way out.
 */
#include "engine/render/graphic.hpp"

#include "engine/scene/node.hpp"

namespace engine {

namespace {

void Collect(Node& node, DrawContext& context, float parentAlpha) {
  if (!node.ActiveInHierarchy()) return;
  float alpha = parentAlpha * node.GroupAlpha();
  if (alpha <= 0) return;
  int outerOrder = context.list.Order();
  if (auto order = node.SortingOrder()) context.list.SetOrder(*order);
  context.world = node.WorldMatrix();
  context.alpha = alpha;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    if (auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i)); graphic && graphic->ActiveAndEnabled()) {
      graphic->Draw(context);
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), context, alpha);
  // The children have overwritten world and alpha in the shared context, so both are set again.
  // The closing calls run in reverse component order, so that of two masks on one node the later
  // one closes first.
  context.world = node.WorldMatrix();
  context.alpha = alpha;
  for (size_t i = node.ComponentCount(); i-- > 0;) {
    if (auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i)); graphic && graphic->ActiveAndEnabled()) {
      graphic->AfterChildren(context);
    }
  }
  context.list.SetOrder(outerOrder);
}

}  // namespace

void CollectDrawList(Node& root, DrawContext& context) { Collect(root, context, 1); }

}  // namespace engine
