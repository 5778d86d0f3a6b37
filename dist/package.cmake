# The Debian package, made by `cpack -G DEB` in the build folder
# (tools/package.sh builds and runs it). Included from the top-level
# CMakeLists.txt after every folder that installs something: the package holds
# exactly what `cmake --install` puts under /usr.

# The package's version is the project's version with the Debian revision of
# the newest entry in dist/changelog.Debian ("korvane (1.4-1) ..."): a new
# package of the same program gets a new entry with the next revision.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/changelog.Debian" korvane_changelog_newest LIMIT_COUNT 1)
if(NOT korvane_changelog_newest MATCHES "^korvane \\(([^ )]+)-([0-9]+)\\) ")
  message(FATAL_ERROR "dist/changelog.Debian: the first line '${korvane_changelog_newest}' "
                      "is not 'korvane (<version>-<revision>) ...'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  # The install_layout test fails on this too; a warning keeps plain builds going.
  message(WARNING "dist/changelog.Debian's newest entry is for ${CMAKE_MATCH_1}, the project is "
                  "${PROJECT_VERSION}: add an entry before making a package")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

set(KORVANE_DEB_MAINTAINER "Korvane developers <korvane@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "Korvane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KORVANE_DEB_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/korvane/korvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "valve shim calculator for motorcycle engines")
# Paragraphs of plain text; CPack indents the lines and writes " ." for the
# empty ones, as the control file's Description wants.
set(CPACK_PACKAGE_DESCRIPTION_FILE "${CMAKE_CURRENT_LIST_DIR}/description.txt")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships binaries stripped; the build keeps its debugging information.
set(CPACK_STRIP_FILES ON)

# korvane_<version>-<revision>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVANE_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps on the binary and on its module
# korvane_later.so (dpkg-dev: CPack hands it every dynamically linked ELF file),
# Qt Network, Qt WebSockets and libqrencode4 of the phone among them; the fonts
# are those the windows are laid out for, and Qt's own translations give its
# standard buttons and file dialogs the Russian of the Russian interface; the
# logbook's SQLite driver is a plugin Qt SQL loads at run time, which
# dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, libqt6sql6-sqlite, libqt6charts6")
# A logbook shared on a PostgreSQL server needs Qt SQL's PostgreSQL driver,
# another plugin; a workshop of one bench does without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# No maintainer scripts: the menu, media-type and icon caches are rebuilt by
# the dpkg triggers of desktop-file-utils, shared-mime-info and the icon theme.

include(CPack)
