# Sounds synthesised at build time into assets/sound/ beside the executables, where the game looks
# for them, and generated/sounds.hpp with a constant for each sound's name. A library that includes
# that header adds a dependency on dominoes_sounds.
set(DOMINOES_SOUND_DIR ${PROJECT_BINARY_DIR}/assets/sound)
set(DOMINOES_SOUND_NAMES ${PROJECT_BINARY_DIR}/generated/sounds.hpp)
set(sound_stamp ${PROJECT_BINARY_DIR}/sound.stamp)
add_custom_command(
  OUTPUT ${sound_stamp}
  BYPRODUCTS ${DOMINOES_SOUND_NAMES}
  COMMAND dominoes_synth --names ${DOMINOES_SOUND_NAMES}
  COMMAND dominoes_synth --out ${DOMINOES_SOUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${sound_stamp}
  DEPENDS dominoes_synth
  COMMENT "Synthesising the sounds")
add_custom_target(dominoes_sounds ALL DEPENDS ${sound_stamp})
