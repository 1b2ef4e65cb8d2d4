// The desktop window: SDL2 with an OpenGL ES 3 context. The mouse is finger 0 and touch-screen
// fingers follow; the wheel pinches; Escape is the back key; minimising sends the app to the
// background.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/log.hpp"
#include "platform/window.hpp"

namespace platform {
namespace {

constexpr int kMouseFinger = 0;

// The GL driver's libraries stay loaded until the process ends, so that what they keep for the life
// of the process is attributed to them by leak checks rather than to an unloaded module.
void KeepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // RTLD_NOLOAD loads nothing new and only finds a library already in the process;
        // RTLD_NODELETE then pins it. The main program is reported with an empty name and is
        // skipped.
        if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

class SdlWindow final : public Window {
 public:
  SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

  // The context goes before its window, and both before SDL_Quit. That call shuts down every SDL
  // subsystem, which is why the accelerometer and haptics check SDL_WasInit before closing their
  // devices.
  ~SdlWindow() override {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  glm::ivec2 DrawableSize() const override {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
  }

  // Drains the queue without waiting, so the result sums up everything since the last call.
  WindowEvents Pump(engine::Input& input) override {
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input, events);
    return events;
  }

  // Sleeps in SDL_WaitEvent until the window is shown again or a quit arrives, and returns at once
  // if it is not hidden. The event that ends the wait is in the result, so cameBack is reported
  // here.
  WindowEvents WaitWhileHidden(engine::Input& input) override {
    WindowEvents events;
    SDL_Event event;
    while (hidden_ && !events.quit && SDL_WaitEvent(&event)) Handle(event, input, events);
    return events;
  }

  bool Hidden() const override { return hidden_; }
  void Present() override { SDL_GL_SwapWindow(window_); }

  // Clears and shows a whole frame by itself, with no Present needed. Framebuffer 0 is bound first
  // because drawing may have left another target bound, and glFinish returns only when the GL
  // commands are complete.
  void Fill(glm::vec4 colour) override {
    glm::ivec2 size = DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
    glFinish();
  }

 private:
  // Pixels of the drawable from window points.
  glm::vec2 ToPixels(float x, float y) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    glm::vec2 drawable = DrawableSize();
    // With a window 800 points wide and a drawable of 1600 pixels, x = 100 becomes 200. The lower
    // bound of 1 avoids dividing by zero.
    return {x * drawable.x / static_cast<float>(std::max(w, 1)), y * drawable.y / static_cast<float>(std::max(h, 1))};
  }

  void Handle(const SDL_Event& event, engine::Input& input, WindowEvents& events) {
    switch (event.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL makes from touches are ignored, since the finger events already
        // report the same touch.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
          input.Press(kMouseFinger, ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held; a hovering mouse moves no finger.
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
          input.Move(kMouseFinger, ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
          input.Release(kMouseFinger, ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        HandleFinger(event.tfinger, input);
        break;
      case SDL_MOUSEWHEEL:
        input.Wheel(static_cast<float>(event.wheel.y));
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.BackKey();
        // Backspace and Return produce no SDL_TEXTINPUT event, so they are passed on as control
        // characters in the same text stream.
        if (event.key.keysym.sym == SDLK_BACKSPACE) input.Text("\b");
        if (event.key.keysym.sym == SDLK_RETURN) input.Text("\n");
        break;
      case SDL_TEXTINPUT:
        input.Text(event.text.text);
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window, input, events);
        break;
      default:
        break;
    }
  }

  void HandleFinger(const SDL_TouchFingerEvent& finger, engine::Input& input) {
    // SDL gives finger positions as fractions of the window, so they are scaled by the drawable
    // directly: 0.5 across 1600 pixels is 800.
    glm::vec2 pixels = glm::vec2(finger.x, finger.y) * glm::vec2(DrawableSize());
    // Adding 1 keeps touch ids clear of the mouse's 0: finger 0 becomes 1 and finger 2 becomes 3.
    int id = 1 + static_cast<int>(finger.fingerId & 0xffff);
    if (finger.type == SDL_FINGERDOWN) input.Press(id, pixels);
    if (finger.type == SDL_FINGERMOTION) input.Move(id, pixels);
    if (finger.type == SDL_FINGERUP) input.Release(id, pixels);
  }

  // Several events can tell of one change, such as minimised and then hidden, so hidden_ lets only
  // the first report it. An expose event while the window is visible therefore reports nothing.
  // Held fingers are cancelled on hiding, so that no press lasts into the background.
  void HandleWindow(const SDL_WindowEvent& window, engine::Input& input, WindowEvents& events) {
    if (window.event == SDL_WINDOWEVENT_MINIMIZED || window.event == SDL_WINDOWEVENT_HIDDEN) {
      if (!hidden_) events.wentToBackground = true;
      hidden_ = true;
      input.CancelAll();
    } else if (window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_SHOWN ||
               window.event == SDL_WINDOWEVENT_EXPOSED) {
      if (hidden_) events.cameBack = true;
      hidden_ = false;
    }
  }

  SDL_Window* window_;
  SDL_GLContext context_;
  bool hidden_ = false;
};

}  // namespace

// On failure it undoes what was set up so far, leaves SDL's message in error and returns null. The
// message is copied before the clean-up calls, which could change it.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error) {
  if (options.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Offscreen nobody pumps window events, so the usual signals must end the process themselves.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Stops SDL from turning mouse events into touches and touches into mouse events, which would
  // report one press twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // The attributes must be set before the window is created, because SDL picks the window's pixel
  // format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
  if (!window) {
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // Runs after the context exists, since creating it is what loads the driver's libraries.
  KeepLoadedLibraries();
  if (!options.offscreen) SDL_GL_SetSwapInterval(1);
  if (!options.offscreen) SDL_StartTextInput();
  engine::log::Info("Core", "Window open: {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return std::make_unique<SdlWindow>(window, context);
}

}  // namespace platform
