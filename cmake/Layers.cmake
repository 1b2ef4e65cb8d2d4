# The folders of src/, from the bottom up. A folder may include only folders before it in this list;
# the layer check below fails the build otherwise.
set(DOMINOES_LAYERS
  engine platform foundation widgets rules board opponents services profile match hud events shell debug app)

# One static library per folder. DEPS are the folders below it that it links.
function(dominoes_library NAME)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # a program's entry point is not library code
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/src/empty.cpp)
  endif()
  add_library(dominoes_${NAME} STATIC ${sources})
  target_include_directories(dominoes_${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  list(TRANSFORM ARG_DEPS PREPEND dominoes_ OUTPUT_VARIABLE deps)
  target_link_libraries(dominoes_${NAME} PUBLIC ${deps} ${ARG_LIBS})
  target_precompile_headers(dominoes_${NAME} REUSE_FROM dominoes_pch)
  add_dependencies(dominoes_${NAME} dominoes_layer_check)
  # Everything above the engine may name the generated pictures and sounds, and every program built
  # on it finds them beside itself.
  if(NOT NAME STREQUAL "engine")
    add_dependencies(dominoes_${NAME} dominoes_art dominoes_sounds)
  endif()
endfunction()

string(REPLACE ";" "," layers_joined "${DOMINOES_LAYERS}")
file(GLOB_RECURSE DOMINOES_ALL_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.hpp ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/layers.stamp
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DLAYERS=${layers_joined}
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/layers.stamp
  DEPENDS ${DOMINOES_ALL_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking that each folder includes only the folders below it")
add_custom_target(dominoes_layer_check DEPENDS ${PROJECT_BINARY_DIR}/layers.stamp)
