# Installs a build into a fresh prefix and checks the desktop layout there:
# the program, its menu entry and its icon in every size, the job files' media
# type, the metainfo, the manual page, the example jobs and the documents
# that a Debian package must carry.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -DBINDIR=bin -DDATADIR=share
#         -DMANDIR=share/man -DICON_SIZES=16,24,... -DEXAMPLES=a.korvane,...
#         -DVERSION=<project version> -DDEBIAN_CHANGELOG=<dist/changelog.Debian>
#         -DICON_EXPORT=<korvane_icon_export>
#         [-DCONFIG=<config>] [-DIDENTIFY=<identify>]
#         [-DDESKTOP_FILE_VALIDATE=<desktop-file-validate>]
#         -P install_check.cmake

cmake_minimum_required(VERSION 3.25)

foreach(name IN ITEMS BUILD_DIR PREFIX BINDIR DATADIR MANDIR ICON_SIZES EXAMPLES VERSION
                     DEBIAN_CHANGELOG ICON_EXPORT)
  if("${${name}}" STREQUAL "")
    message(FATAL_ERROR "install_check.cmake: ${name} is not set")
  endif()
endforeach()
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
string(REPLACE "," ";" examples "${EXAMPLES}")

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

# The menu entry, which must name the installed program and icon and offer
# itself for job files.
set(desktop "${PREFIX}/${DATADIR}/applications/korvane.desktop")
if(NOT EXISTS "${desktop}")
  fail("missing menu entry ${desktop}")
else()
  file(STRINGS "${desktop}" exec_lines REGEX "^Exec=")
  file(STRINGS "${desktop}" icon_lines REGEX "^Icon=")
  file(READ "${desktop}" desktop_text)
  if(NOT exec_lines STREQUAL "Exec=korvane %f")
    fail("${desktop}: Exec is '${exec_lines}', not 'Exec=korvane %f'")
  endif()
  if(NOT desktop_text MATCHES "(^|\n)MimeType=([^\n]*;)?application/x-korvane-job;")
    fail("${desktop}: no MimeType line with application/x-korvane-job")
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

# The job files' media type, and the examples that the magic must know
# without their extension: "format": "korvane-job" within the first 64 bytes.
set(mime_xml "${PREFIX}/${DATADIR}/mime/packages/korvane.xml")
if(NOT EXISTS "${mime_xml}")
  fail("missing media type ${mime_xml}")
else()
  file(READ "${mime_xml}" text)
  foreach(piece IN ITEMS [[type="application/x-korvane-job"]] [[pattern="*.korvane"]]
                         [[type="application/json"]])
    string(FIND "${text}" "${piece}" at)
    if(at EQUAL -1)
      fail("${mime_xml}: no ${piece}")
    endif()
  endforeach()
endif()
foreach(example IN LISTS examples)
  set(job "${PREFIX}/${DATADIR}/korvane/examples/${example}")
  if(NOT EXISTS "${job}")
    fail("missing example job ${job}")
    continue()
  endif()
  file(READ "${job}" head LIMIT 64)
  if(NOT head MATCHES "^{[ \t\r\n]*\"format\": ?\"korvane-job\"")
    fail("${job}: does not start with {\"format\": \"korvane-job\"")
  endif()
endforeach()

# The metainfo: its launchable must be the desktop entry installed above, and
# its newest release this version.
set(metainfo "${PREFIX}/${DATADIR}/metainfo/io.github.korvane.Korvane.metainfo.xml")
if(NOT EXISTS "${metainfo}")
  fail("missing metainfo ${metainfo}")
else()
  file(READ "${metainfo}" text)
  if(NOT text MATCHES "<launchable type=\"desktop-id\">([^<]*)</launchable>")
    fail("${metainfo}: no desktop-id launchable")
  elseif(NOT EXISTS "${PREFIX}/${DATADIR}/applications/${CMAKE_MATCH_1}")
    fail("${metainfo}: launchable ${CMAKE_MATCH_1} is not an installed desktop entry")
  endif()
  if(NOT text MATCHES "<release version=\"([^\"]*)\"")
    fail("${metainfo}: no release")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("${metainfo}: newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
  endif()
endif()

# The manual page and the Debian changelog, gzip-compressed; the changelog's
# newest entry must be for this version.
foreach(gz IN ITEMS "${PREFIX}/${MANDIR}/man1/korvane.1.gz"
                    "${PREFIX}/${DATADIR}/doc/korvane/changelog.Debian.gz")
  if(NOT EXISTS "${gz}")
    fail("missing ${gz}")
    continue()
  endif()
  file(READ "${gz}" magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    fail("${gz} is not gzip-compressed")
  endif()
endforeach()
if(NOT EXISTS "${PREFIX}/${DATADIR}/doc/korvane/copyright")
  fail("missing ${PREFIX}/${DATADIR}/doc/korvane/copyright")
endif()
file(STRINGS "${DEBIAN_CHANGELOG}" newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^korvane \\(${VERSION}-[0-9]+\\) ")
  fail("${DEBIAN_CHANGELOG}: newest entry '${newest}' is not for version ${VERSION}")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Installed layout in ${PREFIX} is wrong:\n  ${text}")
endif()
message(STATUS "Installed layout in ${PREFIX}: program, menu entry, ${expected_count} icon sizes, "
               "media type, metainfo, manual page, examples and Debian documents")
