# Fails when the program itself needs, at its start, a library that only a
# later window or command uses: those are reached through the separately
# loaded module (korvane_later.so), so the dynamic loader must not map them
# before the main window's first paint.
# Run with -DPROGRAM=<korvane> -DREADELF=<readelf>.

cmake_minimum_required(VERSION 3.25)

set(later_only Qt6Network Qt6WebSockets qrencode Qt6Charts Qt6PrintSupport)

execute_process(COMMAND ${READELF} --dynamic ${PROGRAM}
                OUTPUT_VARIABLE dynamic ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${PROGRAM}: ${problem}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "${PROGRAM} needs no library at all: not a dynamically linked program?\n${dynamic}")
endif()

set(wrong "")
foreach(entry IN LISTS needed)
  string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" library "${entry}")
  foreach(name IN LISTS later_only)
    if(library MATCHES "^lib${name}\\.so")
      list(APPEND wrong ${library})
    endif()
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong ", " wrong)
  message(FATAL_ERROR "korvane needs at its start what only its later module should load: ${wrong}")
endif()
