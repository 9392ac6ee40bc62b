# Fails when a manual page does not format cleanly (groff's warnings), lacks
# one of the sections every page of a program has, or lacks an option, long
# (--stand) or short (-h), that the program's --help lists.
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

# The formatted page shows a section's heading alone on its line.
set(missing_sections "")
foreach(section "NAME" "SYNOPSIS" "DESCRIPTION" "OPTIONS" "EXIT STATUS" "SEE ALSO")
  if(NOT "\n${page}\n" MATCHES "\n${section}\n")
    list(APPEND missing_sections "${section}")
  endif()
endforeach()
if(missing_sections)
  list(JOIN missing_sections ", " report)
  message(FATAL_ERROR "${PAGE} lacks the sections: ${report}")
endif()

# Long options anywhere in the help; short ones where an option line starts
# ("  -h, --help"), so that a hyphen in prose is not taken for one.
string(REGEX MATCHALL "--[a-z][a-z-]*[a-z]" options "${help}")
string(REGEX MATCHALL "\n +-[A-Za-z0-9][ ,=\n]" short_lines "\n${help}")
foreach(line IN LISTS short_lines)
  string(REGEX MATCH "-[A-Za-z0-9]" short "${line}")
  list(APPEND options ${short})
endforeach()
list(REMOVE_DUPLICATES options)
# An option stands in the page as a word of its own: "-h" is not found in
# "--help", nor "--thin" in "--thin-to".
set(missing "")
foreach(option IN LISTS options)
  if(NOT " ${page} " MATCHES "[^-A-Za-z0-9]${option}[^-A-Za-z0-9]")
    list(APPEND missing ${option})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " report)
  message(FATAL_ERROR "${PAGE} lacks options of ${PROGRAM} --help: ${report}")
endif()
list(LENGTH options count)
message(STATUS "${PAGE} formats cleanly, has every section and names all ${count} options")
