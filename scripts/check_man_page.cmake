# Fails when a manual page does not format cleanly (groff's warnings) or
# lacks an option that the program's --help lists.
#
#   cmake -DPAGE=<arbex-batch.1> -DPROGRAM=<arbex-batch> -P scripts/check_man_page.cmake
cmake_minimum_required(VERSION 3.22)

if(NOT PAGE OR NOT PROGRAM)
  message(FATAL_ERROR "give -DPAGE=<page.1> -DPROGRAM=<program>")
endif()
find_program(MAN man)
if(NOT MAN)
  message(FATAL_ERROR "man (man-db) is needed to format the page")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} --warnings -l ${PAGE}
  OUTPUT_VARIABLE page ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE} (status ${status}):\n${warnings}")
endif()
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed")
endif()

string(REGEX MATCHALL "--[a-z][a-z-]*[a-z]" options "${help}")
list(REMOVE_DUPLICATES options)
set(missing "")
foreach(option IN LISTS options)
  string(FIND "${page}" "${option}" at)
  if(at EQUAL -1)
    list(APPEND missing ${option})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " report)
  message(FATAL_ERROR "${PAGE} lacks options of ${PROGRAM} --help: ${report}")
endif()
list(LENGTH options count)
message(STATUS "${PAGE} formats cleanly and names all ${count} options")
