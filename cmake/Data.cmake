# Data files (remote defaults, texts, catalogues) are copied into assets/data/ beside the programs; a
# changed file is copied again at the next build.
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
foreach(file IN LISTS data_files)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/data ${file})
  configure_file(${file} ${PROJECT_BINARY_DIR}/assets/data/${relative} COPYONLY)
endforeach()
