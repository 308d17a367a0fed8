# Runs COMMAND (a ;-list) in an empty folder and fails unless it exits with STATUS, its
# standard output matches OUT, its standard error matches ERR (an empty ERR: nothing on
# standard error), and the folder is still empty afterwards.
set(folder "${CMAKE_CURRENT_BINARY_DIR}/expect-output-${NAME}")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND ${COMMAND} WORKING_DIRECTORY "${folder}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB left "${folder}/*" "${folder}/.*")
file(REMOVE_RECURSE "${folder}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "standard output does not match ${OUT}:\n${out}")
endif()
if(ERR STREQUAL "" AND NOT err STREQUAL "")
  message(FATAL_ERROR "unexpected standard error:\n${err}")
elseif(NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "standard error does not match ${ERR}:\n${err}")
endif()
if(left)
  message(FATAL_ERROR "files were written: ${left}")
endif()
