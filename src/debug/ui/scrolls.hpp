// Scrolling lists of the code-built library: a column that scrolls up and down with its bar on the
// right, and a row that scrolls sideways with its bar along the bottom.
#pragma once

#include "debug/ui/controls.hpp"
#include "debug/ui/layout.hpp"

namespace debug::ui {

class ScrollStyle : public Style {
 public:
  std::optional<ImageStyle> handleSprite;
  std::optional<ImageStyle> backgroundSprite;
};
class VerticalScrollStyle : public ScrollStyle {};
class HorizontalScrollStyle : public ScrollStyle {};

inline constexpr float kScrollWidth = 25;

struct VerticalScrollParts {
  std::string name;
  std::optional<float> spacing;
  engine::ui::Padding contentPadding{.left = 0, .right = 0, .top = 50, .bottom = 50};
  bool centerElements = false;
  // The content to scroll; absent, a column of `children`.
  std::shared_ptr<Element> content;
  Children children;
  RefElementBase* ref = nullptr;
};

class VerticalScroll : public Element {
 public:
  explicit VerticalScroll(VerticalScrollParts parts);
  // Adds to the scrolled content.
  void AddChild(std::shared_ptr<Element> child) override;
  void Instantiate(engine::Node& parent, const Styles& inherited) override;
  Element& Content() const { return *content_; }

 private:
  std::shared_ptr<Element> viewport_, content_;
  std::shared_ptr<Image> scrollbar_, handle_;
  bool centerElements_;
};

struct HorizontalScrollParts {
  std::string name;
  std::optional<float> spacing;
  bool centerElements = false;
  Children children;
  // Receives the content's row.
  RefElement<HorizontalGroup>* ref = nullptr;
};

class HorizontalScroll : public Element {
 public:
  explicit HorizontalScroll(HorizontalScrollParts parts);
  void AddChild(std::shared_ptr<Element> child) override;
  void Instantiate(engine::Node& parent, const Styles& inherited) override;

 private:
  std::shared_ptr<Element> viewport_;
  std::shared_ptr<HorizontalGroup> content_;
  std::shared_ptr<Image> scrollbar_, handle_;
  bool centerElements_;
};

}  // namespace debug::ui
