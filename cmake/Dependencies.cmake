# Every outside library the game links, all from Debian packages.

find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(CURL REQUIRED)

pkg_check_modules(DEPS REQUIRED IMPORTED_TARGET
  SDL2_image SDL2_mixer freetype2 harfbuzz fribidi raqm libunibreak sqlite3 libsodium glesv2 egl)

find_package(glm QUIET CONFIG)
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
