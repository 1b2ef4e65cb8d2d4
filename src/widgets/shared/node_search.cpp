/*
 * Searches recursively through the children, so the starting node itself is not matched and a leaf
 * yields null.
 */
#include "widgets/shared/node_search.hpp"

namespace widgets {

engine::Node* GetChildByNameRecursive(const engine::Node& node, std::string_view name) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    auto& child = node.Child(i);
    if (child.Name() == name) return &child;
    if (auto* found = GetChildByNameRecursive(child, name)) return found;
  }
  return nullptr;
}

}  // namespace widgets
