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
add_custom_target(dominoes_art DEPENDS ${art_stamp})
