# Runs one scenario script through the driver in a fresh data folder:
#   cmake -DDRIVER=… -DSCRIPT=… -DWORK=… [-DREPEAT=ON] -P run.cmake
# A line "# options: …" adds options to the driver, @SCENARIOS@ in it standing for this folder. Lines
# "# restart" split the script into parts that run one after the other on the same data folder, as
# starts of the game after it was closed or killed.
# With REPEAT the whole script runs twice from scratch and every screenshot of the two runs must be the
# same to the byte.
file(REMOVE_RECURSE ${WORK})
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(options "")
set(parts 1)
set(part_text_1 "")
foreach(line IN LISTS lines)
  if(line MATCHES "^# options: (.*)$")
    get_filename_component(scenarios ${SCRIPT} DIRECTORY)
    string(REPLACE "@SCENARIOS@" "${scenarios}" option_text "${CMAKE_MATCH_1}")
    separate_arguments(extra UNIX_COMMAND "${option_text}")
    list(APPEND options ${extra})
  elseif(line STREQUAL "# restart")
    math(EXPR parts "${parts} + 1")
    set(part_text_${parts} "")
  else()
    string(APPEND part_text_${parts} "${line}\n")
  endif()
endforeach()

set(runs 1)
if(REPEAT)
  set(runs 1 2)
endif()
foreach(run IN LISTS runs)
  file(MAKE_DIRECTORY ${WORK}/run${run}/data)
  foreach(part RANGE 1 ${parts})
    file(WRITE ${WORK}/run${run}/part${part}.txt "${part_text_${part}}")
    execute_process(
      COMMAND ${DRIVER} --data-dir ${WORK}/run${run}/data --seed 1 ${options} ${WORK}/run${run}/part${part}.txt
      WORKING_DIRECTORY ${WORK}/run${run}
      RESULT_VARIABLE result
      OUTPUT_VARIABLE output
      ERROR_VARIABLE errors)
    message("${output}")
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "driver failed (${result}) in part ${part}:\n${errors}")
    endif()
  endforeach()
endforeach()
if(REPEAT)
  file(GLOB shots RELATIVE ${WORK}/run1 ${WORK}/run1/*.png)
  if(NOT shots)
    message(FATAL_ERROR "the scenario took no screenshot to compare")
  endif()
  foreach(shot IN LISTS shots)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/run1/${shot} ${WORK}/run2/${shot}
                    RESULT_VARIABLE different)
    if(different)
      message(FATAL_ERROR "${shot} differs between two runs of the same script and seed")
    endif()
  endforeach()
endif()
