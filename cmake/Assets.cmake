# Build-time assets: pictures baked from art/, sounds synthesised from sound/.
#
# Pictures. Every art/**/*.svg is baked to a PNG by rsvg-convert, one command a file so that a
# changed picture rebakes alone; then the atlas packer lays all of them onto 2048² pages in
# assets/art/ beside the programs and writes generated/art/sprites.hpp with one constant a picture,
# art/buttons/green.svg giving art::buttons::green. Conventions for the SVG files:
# - their width and height are their size in canvas units;
# - a picture named in art/hires.txt (its path below art/, one a line) is baked at twice that size,
#   for pictures that are shown enlarged;
# - nine-slice borders, in canvas units, go on the root element: data-slice="left bottom right top".

set(DOMINOES_ART_DIR ${PROJECT_SOURCE_DIR}/art)
set(DOMINOES_ART_PNG_DIR ${PROJECT_BINARY_DIR}/art)
set(DOMINOES_ART_PAGES_DIR ${PROJECT_BINARY_DIR}/assets/art)
set(DOMINOES_ART_HEADER ${PROJECT_BINARY_DIR}/generated/art/sprites.hpp)

file(GLOB_RECURSE art_svgs CONFIGURE_DEPENDS ${DOMINOES_ART_DIR}/*.svg)
# Downloadable themes are not in the atlas: they are baked into a folder of their own below.
list(FILTER art_svgs EXCLUDE REGEX "/art/downloadable/")
list(SORT art_svgs)

set(art_hires "")
if(EXISTS ${DOMINOES_ART_DIR}/hires.txt)
  file(STRINGS ${DOMINOES_ART_DIR}/hires.txt art_hires REGEX "[^ \t]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DOMINOES_ART_DIR}/hires.txt)
endif()

set(art_pngs "")
set(art_manifest "")
foreach(svg IN LISTS art_svgs)
  file(RELATIVE_PATH relative ${DOMINOES_ART_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" "" name ${relative})
  set(png ${DOMINOES_ART_PNG_DIR}/${name}.png)
  get_filename_component(png_dir ${png} DIRECTORY)
  set(zoom 1)
  if(relative IN_LIST art_hires)
    set(zoom 2)
  endif()
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Baking art/${relative}"
    VERBATIM)
  list(APPEND art_pngs ${png})
  string(APPEND art_manifest "${name}\t${png}\t${svg}\t${zoom}\n")
endforeach()

set(art_manifest_file ${PROJECT_BINARY_DIR}/art/manifest.txt)
file(GENERATE OUTPUT ${art_manifest_file} CONTENT "${art_manifest}")
set(art_stamp ${PROJECT_BINARY_DIR}/art/pages.stamp)
add_custom_command(
  OUTPUT ${art_stamp}
  BYPRODUCTS ${DOMINOES_ART_HEADER}
  COMMAND dominoes_atlas ${art_manifest_file} ${DOMINOES_ART_PAGES_DIR} ${DOMINOES_ART_HEADER} ${art_stamp}
  DEPENDS dominoes_atlas ${art_pngs} ${art_manifest_file}
  COMMENT "Packing the art into atlas pages"
  VERBATIM)
# Every library but the engine, and every test program, waits for this, so the header exists
# before anything includes it.
#
# Downloadable themes. art/downloadable/NAME/ holds one theme: its SVGs bake to PNGs and its JSON is
# copied, into assets/themes/NAME/ of the build. That folder is where themes come from when no
# download address is set, and what a theme server would serve.
set(DOMINOES_THEMES_DIR ${PROJECT_BINARY_DIR}/assets/themes CACHE INTERNAL "Downloadable themes of the build")
file(GLOB_RECURSE theme_files CONFIGURE_DEPENDS ${DOMINOES_ART_DIR}/downloadable/*.svg
     ${DOMINOES_ART_DIR}/downloadable/*.json)
set(theme_outputs "")
foreach(source IN LISTS theme_files)
  file(RELATIVE_PATH relative ${DOMINOES_ART_DIR}/downloadable ${source})
  get_filename_component(out_dir ${DOMINOES_THEMES_DIR}/${relative} DIRECTORY)
  if(source MATCHES "\\.svg$")
    string(REGEX REPLACE "\\.svg$" ".png" out ${DOMINOES_THEMES_DIR}/${relative})
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${RSVG_CONVERT} --output ${out} ${source}
      DEPENDS ${source}
      COMMENT "Baking the theme picture ${relative}"
      VERBATIM)
  else()
    set(out ${DOMINOES_THEMES_DIR}/${relative})
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${out}
      DEPENDS ${source}
      VERBATIM)
  endif()
  list(APPEND theme_outputs ${out})
endforeach()

add_custom_target(dominoes_art DEPENDS ${art_stamp} ${theme_outputs})
