// The insets of the screen that cut-outs, rounded corners and system bars cover, in pixels. Layout
// keeps touchable things out of them.
#pragma once

namespace platform {

struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

class SafeArea {
 public:
  virtual ~SafeArea() = default;
  virtual Insets Get() const = 0;
};

}  // namespace platform
