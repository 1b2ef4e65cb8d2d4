# Runs one scenario script through the driver in a fresh data folder: cmake -DDRIVER=… -DSCRIPT=…
# -DWORK=… [-DREPEAT=ON] -P run.cmake. With REPEAT the script runs twice from scratch and every
# screenshot of the two runs must be the same to the byte.
file(REMOVE_RECURSE ${WORK})
set(runs 1)
if(REPEAT)
  set(runs 1 2)
endif()
foreach(run IN LISTS runs)
  file(MAKE_DIRECTORY ${WORK}/run${run}/data)
  execute_process(
    COMMAND ${DRIVER} --data-dir ${WORK}/run${run}/data --seed 1 ${SCRIPT}
    WORKING_DIRECTORY ${WORK}/run${run}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  message("${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "driver failed (${result}):\n${errors}")
  endif()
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
