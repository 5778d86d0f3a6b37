# Installs a build into a fresh prefix and checks the desktop layout there:
# the program, its menu entry and its icon in every size.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -DBINDIR=bin -DDATADIR=share
#         -DICON_SIZES=16,24,... -DICON_EXPORT=<korvane_icon_export>
#         [-DCONFIG=<config>] [-DIDENTIFY=<identify>]
#         [-DDESKTOP_FILE_VALIDATE=<desktop-file-validate>]
#         -P install_check.cmake

cmake_minimum_required(VERSION 3.25)

foreach(name IN ITEMS BUILD_DIR PREFIX BINDIR DATADIR ICON_SIZES ICON_EXPORT)
  if("${${name}}" STREQUAL "")
    message(FATAL_ERROR "install_check.cmake: ${name} is not set")
  endif()
endforeach()
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")

# The prefix starts empty, so nothing left by an earlier run can pass.
file(REMOVE_RECURSE "${PREFIX}")
set(config_option)
if(CONFIG)
  set(config_option --config "${CONFIG}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_option}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(failures)
function(fail text)
  set(all ${failures})
  list(APPEND all "${text}")
  set(failures "${all}" PARENT_SCOPE)
endfunction()

# The program.
set(program "${PREFIX}/${BINDIR}/korvane")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  fail("missing program ${program}")
endif()

# The menu entry, which must name the installed program and icon.
set(desktop "${PREFIX}/${DATADIR}/applications/korvane.desktop")
if(NOT EXISTS "${desktop}")
  fail("missing menu entry ${desktop}")
else()
  file(STRINGS "${desktop}" exec_lines REGEX "^Exec=")
  file(STRINGS "${desktop}" icon_lines REGEX "^Icon=")
  if(NOT exec_lines STREQUAL "Exec=korvane")
    fail("${desktop}: Exec is '${exec_lines}', not 'Exec=korvane'")
  endif()
  if(NOT icon_lines STREQUAL "Icon=korvane")
    fail("${desktop}: Icon is '${icon_lines}', not 'Icon=korvane'")
  endif()
  if(DESKTOP_FILE_VALIDATE)
    execute_process(
      COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
      RESULT_VARIABLE result
      OUTPUT_VARIABLE output
      ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
      fail("desktop-file-validate on the installed entry (${result}):\n${output}")
    endif()
  endif()
endif()

# The icon: a PNG of exactly n x n pixels per size, checked by the export tool
# and, when ImageMagick is there, once more by a reader that is not Qt's.
foreach(size IN LISTS icon_sizes)
  set(png "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/korvane.png")
  if(NOT EXISTS "${png}")
    fail("missing icon ${png}")
    continue()
  endif()
  execute_process(
    COMMAND "${ICON_EXPORT}" --check "${png}" ${size}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("icon ${png}: ${output}")
  endif()
  if(IDENTIFY)
    execute_process(
      COMMAND "${IDENTIFY}" -format "%m %wx%h" "${png}"
      RESULT_VARIABLE result
      OUTPUT_VARIABLE output
      ERROR_VARIABLE error)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "PNG ${size}x${size}")
      fail("identify ${png}: '${output}' ${error}(expected 'PNG ${size}x${size}')")
    endif()
  endif()
endforeach()

# No icon in any other size.
file(GLOB installed_icons RELATIVE "${PREFIX}/${DATADIR}/icons/hicolor"
     "${PREFIX}/${DATADIR}/icons/hicolor/*/apps/korvane.png")
list(LENGTH installed_icons installed_count)
list(LENGTH icon_sizes expected_count)
if(NOT installed_count EQUAL expected_count)
  fail("expected ${expected_count} icon sizes, found: ${installed_icons}")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Installed layout in ${PREFIX} is wrong:\n  ${text}")
endif()
message(STATUS "Installed layout in ${PREFIX}: program, menu entry and ${expected_count} icon sizes")
