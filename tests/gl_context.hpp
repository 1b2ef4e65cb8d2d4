// A hidden window with a GL ES 3 context, made once for a test program. It stays until the program
// ends: unloading the GL driver early would hide its own allocations from the leak checker's
// suppressions.
#pragma once

#include <SDL.h>

namespace testing_support {

// False when this machine can give no such context.
inline bool EnsureHiddenGlContext() {
  static SDL_Window* window = nullptr;
  if (window) return true;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  return window && SDL_GL_CreateContext(window);
}

}  // namespace testing_support
