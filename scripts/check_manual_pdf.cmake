# Fails when the PDF manual is missing or its text lacks the title of a
# chapter: the first "# " heading of every Markdown file of the manual.
#
#   cmake -DPDF=<arbex-manual.pdf> -DMANUAL=<docs/manual> -P scripts/check_manual_pdf.cmake
cmake_minimum_required(VERSION 3.22)

if(NOT PDF OR NOT MANUAL)
  message(FATAL_ERROR "give -DPDF=<arbex-manual.pdf> -DMANUAL=<docs/manual>")
endif()
if(NOT EXISTS ${PDF})
  message(FATAL_ERROR "${PDF} was not built")
endif()
find_program(PDFTOTEXT pdftotext)
if(NOT PDFTOTEXT)
  message(FATAL_ERROR "pdftotext (poppler-utils) is needed to read the PDF")
endif()
execute_process(COMMAND ${PDFTOTEXT} -enc UTF-8 ${PDF} - OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext cannot read ${PDF}")
endif()
# A title is a line of its own: its heading, the contents' entry, the running
# header. Found inside a line, a one-word title such as "Files" proves nothing.
string(REGEX REPLACE "[][;]" " " text "${text}")
string(ASCII 12 formFeed)  # between pages
string(REPLACE "${formFeed}" "\n" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(printed "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ \t\r]+" " " line "${line}")
  string(STRIP "${line}" line)
  list(APPEND printed "${line}")
endforeach()

file(GLOB chapters ${MANUAL}/*.md)
if(NOT chapters)
  message(FATAL_ERROR "no chapter in ${MANUAL}")
endif()
set(missing "")
foreach(chapter IN LISTS chapters)
  file(STRINGS ${chapter} titles REGEX "^# " LIMIT_COUNT 1 ENCODING UTF-8)
  get_filename_component(name ${chapter} NAME)
  if(NOT titles)
    list(APPEND missing "${name}: no \"# \" title")
    continue()
  endif()
  # As printed: without the anchors, their zero-width spaces and the
  # Markdown marks for code and emphasis.
  string(REGEX REPLACE "^# +" "" title "${titles}")
  string(REGEX REPLACE "<[^>]*>|&#8203;|[`*_]" "" title "${title}")
  string(REGEX REPLACE "[ \t]+" " " title "${title}")
  string(STRIP "${title}" title)
  if(NOT title IN_LIST printed)
    list(APPEND missing "${name}: \"${title}\"")
  endif()
endforeach()

if(missing)
  list(JOIN missing "\n" report)
  message(FATAL_ERROR "Chapters missing from ${PDF}:\n${report}")
endif()
list(LENGTH chapters count)
message(STATUS "${PDF} holds the titles of all ${count} chapters")
