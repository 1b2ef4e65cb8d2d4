// The window the game draws into and takes touches from. The desktop opens a real window or, under
// the driver, an offscreen one; a phone would give its one surface.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/input.hpp"

namespace platform {

struct WindowOptions {
  std::string title = "Dominoes";
  glm::ivec2 size{540, 960};  // in screen points; the drawable may have more pixels
  bool offscreen = false;
};

// What happened to the app since the last pump.
struct WindowEvents {
  bool quit = false;
  bool wentToBackground = false;
  bool cameBack = false;
};

class Window {
 public:
  virtual ~Window() = default;

  // Size of the drawable surface in pixels.
  virtual glm::ivec2 DrawableSize() const = 0;
  // Reads pending input and window events without waiting.
  virtual WindowEvents Pump(engine::Input& input) = 0;
  // Blocks until the window is shown again or asked to close; returns what happened meanwhile.
  virtual WindowEvents WaitWhileHidden(engine::Input& input) = 0;
  virtual bool Hidden() const = 0;
  virtual void Present() = 0;
  // Fills the whole surface with one colour, shows it and waits until it is done: the first frame,
  // which needs nothing drawn yet.
  virtual void Fill(glm::vec4 colour) = 0;
};

// Opens the window with an OpenGL ES 3 context current on this thread, or returns null with a reason.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error);

}  // namespace platform
