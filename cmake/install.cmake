# Installing, the desktop files and the Debian package.
#
#   cmake --install build --prefix /usr [--strip]      (DESTDIR=... honoured)
#   cd build && cpack -G DEB                           (marrowdeck_<version>_<arch>.deb)
#
# Under the prefix (GNU layout):
#   bin/marrowdeck                               games/marrowdeck in the Debian package, where
#                                                Debian keeps its games
#   share/marrowdeck/data/                       the generated data (the game finds it from
#                                                bin/ or games/ as ../share/marrowdeck/data)
#   share/applications/<id>.desktop              the menu entry
#   share/icons/hicolor/<n>x<n>/apps/<id>.png    n = 16 32 48 64 128 256, and 512: the large
#                                                picture, drawn by the same recipe
#   share/metainfo/<id>.metainfo.xml             AppStream, for software centres
#   share/man/man6/marrowdeck.6.gz               made by help2man from --help
#   share/doc/marrowdeck/copyright               machine-readable: the game's and the font's
#   share/doc/marrowdeck/changelog.gz            the metainfo's release notes (debiandocs.cmake)
#   share/doc/marrowdeck/font-licence.txt        the font's licence (also in data/texts/)
#   share/lintian/overrides/marrowdeck           the Debian package only: what lintian is
#                                                told to accept, each with its reason
include(GNUInstallDirs)

# The application's identity for desktops and software centres (reverse-DNS, as AppStream
# asks), its web home and the address the screenshots of content/desktop/screenshots/ are
# published under, and the licence expression of what the package holds.
set(MD_APP_ID "io.github.marrowdeck.Marrowdeck" CACHE STRING "desktop and AppStream id")
set(MD_HOMEPAGE "https://marrowdeck.github.io" CACHE STRING "the game's web page")
set(MD_SCREENSHOT_URL "${MD_HOMEPAGE}/screenshots" CACHE STRING
  "web folder holding the pictures of content/desktop/screenshots/")
set(MD_GAME_LICENSE "LicenseRef-proprietary" CACHE STRING
  "SPDX licence of the game's own program and content")
set(MD_PROJECT_LICENSE "${MD_GAME_LICENSE} AND OFL-1.1" CACHE STRING
  "SPDX licence expression: the game, and its font (SIL Open Font License)")
set(MD_MAINTAINER "The Marrowdeck developers <marrowdeck@users.noreply.github.com>"
  CACHE STRING "the Debian package's maintainer")
# The copyright holder is the maintainer's name; the year, the release's.
string(REGEX REPLACE " *<.*$" "" MD_COPYRIGHT_HOLDER "${MD_MAINTAINER}")
string(SUBSTRING "${MD_RELEASE_DATE}" 0 4 MD_COPYRIGHT_YEAR)

set(MD_DESKTOP_SRC ${CMAKE_SOURCE_DIR}/content/desktop)
set(MD_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(MD_ICON_SIZES 16 32 48 64 128 256 512)

# Where the program looks for its installed data; files.cpp gets the same path. The Debian
# package's games/ lies beside bin/, so the same path leads there from either.
file(RELATIVE_PATH MD_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/marrowdeck/data)
file(RELATIVE_PATH _fromgames ${CMAKE_INSTALL_PREFIX}/games
  ${CMAKE_INSTALL_FULL_DATADIR}/marrowdeck/data)
if(NOT _fromgames STREQUAL MD_INSTALLED_DATA)
  message(FATAL_ERROR "the data would be ${MD_INSTALLED_DATA} from ${CMAKE_INSTALL_BINDIR} "
    "but ${_fromgames} from the Debian package's games/: keep bin/ beside share/")
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/files.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "MD_INSTALLED_DATA=\"${MD_INSTALLED_DATA}\"")

configure_file(${MD_DESKTOP_SRC}/marrowdeck.desktop.in ${MD_DESKTOP_DIR}/${MD_APP_ID}.desktop
  @ONLY)
configure_file(${MD_DESKTOP_SRC}/marrowdeck.metainfo.xml.in
  ${MD_DESKTOP_DIR}/${MD_APP_ID}.metainfo.xml @ONLY)
configure_file(${MD_DESKTOP_SRC}/marrowdeck.h2m.in ${MD_DESKTOP_DIR}/marrowdeck.h2m @ONLY)

# The copyright file and the changelog (debiandocs.cmake); Debian wants documents gzipped,
# without a name or time stamp inside (gzip -n), at the best compression.
include(${CMAKE_CURRENT_LIST_DIR}/debiandocs.cmake)
md_debianchangelog(${MD_DESKTOP_DIR}/${MD_APP_ID}.metainfo.xml ${MD_DESKTOP_DIR}/changelog)
md_debiancopyright(${MD_DESKTOP_SRC}/copyright.in ${MD_FONT_LICENCE} ${MD_DESKTOP_DIR}/copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MD_FONT_LICENCE})
find_program(MD_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${MD_DESKTOP_DIR}/changelog.gz
  COMMAND ${MD_GZIP} -9nkf ${MD_DESKTOP_DIR}/changelog
  DEPENDS ${MD_DESKTOP_DIR}/changelog VERBATIM)
add_custom_target(debiandocs ALL DEPENDS ${MD_DESKTOP_DIR}/changelog.gz)

# The manual page: help2man reads the program's --help (the option table of
# src/core/options.cpp) and --version, and adds the sections of marrowdeck.h2m.
find_program(MD_HELP2MAN help2man)
set(MD_MANPAGE ${MD_DESKTOP_DIR}/marrowdeck.6)
if(MD_HELP2MAN)
  add_custom_command(OUTPUT ${MD_MANPAGE} ${MD_MANPAGE}.gz
    COMMAND ${MD_HELP2MAN} --no-info --section=6 --manual=Games
            --include=${MD_DESKTOP_DIR}/marrowdeck.h2m
            --output=${MD_MANPAGE} $<TARGET_FILE:marrowdeck>
    COMMAND ${MD_GZIP} -9nkf ${MD_MANPAGE}
    DEPENDS marrowdeck ${MD_DESKTOP_DIR}/marrowdeck.h2m
    COMMENT "writing the manual page"
    VERBATIM)
  add_custom_target(manpage ALL DEPENDS ${MD_MANPAGE} ${MD_MANPAGE}.gz)
  install(FILES ${MD_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man is missing (scripts/setup installs it): no manual page")
endif()

# The metainfo's screenshots, taken by the game under Xvfb into content/desktop/screenshots/;
# run by hand when a screen changes (cmake --build build --target screenshots), never as
# part of the build.
add_custom_target(screenshots
  COMMAND ${MD_DESKTOP_SRC}/screenshots.sh ${CMAKE_BINARY_DIR}
  COMMENT "retaking the screenshots of the AppStream metainfo"
  USES_TERMINAL VERBATIM)
add_dependencies(screenshots marrowdeck data)

install(TARGETS marrowdeck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data folder as the build made it, less the picture tool's stamps.
install(DIRECTORY ${MD_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/marrowdeck/data
  PATTERN ".assetgen-stamps*" EXCLUDE)
install(FILES ${MD_DESKTOP_DIR}/${MD_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MD_DESKTOP_DIR}/${MD_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# tools/assetgen draws the icons (recipe "icon", manifest lines ../desktop/icons/<n>.png).
foreach(n ${MD_ICON_SIZES})
  install(FILES ${MD_DESKTOP_DIR}/icons/${n}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps RENAME ${MD_APP_ID}.png)
endforeach()
install(FILES ${MD_DATA_DIR}/texts/mse-licence.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}
  RENAME font-licence.txt)
install(FILES ${MD_DESKTOP_DIR}/copyright ${MD_DESKTOP_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The Debian package's own layout, when cpack installs (MD_DEBIAN_PACKAGE, below): the
# program moves to games/ and lintian's overrides come along.
install(CODE "set(md_bindir \"${CMAKE_INSTALL_BINDIR}\")
set(md_overrides \"${MD_DESKTOP_SRC}/marrowdeck.lintian-overrides\")")
install(CODE [[
  if(MD_DEBIAN_PACKAGE)
    set(usr "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    file(MAKE_DIRECTORY "${usr}/games")
    file(RENAME "${usr}/${md_bindir}/marrowdeck" "${usr}/games/marrowdeck")
    file(GLOB left "${usr}/${md_bindir}/*")
    if(NOT left)
      file(REMOVE_RECURSE "${usr}/${md_bindir}")
    endif()
    # file(INSTALL) puts DESTDIR in front by itself.
    file(INSTALL "${md_overrides}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/lintian/overrides"
      RENAME marrowdeck)
  endif()
]])

# --- the Debian package: cpack -G DEB in the build folder ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowdeck)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MD_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solitaire adventure across a map of one hundred levels")
# Lines of at most 79 characters: the package's control file puts a space before each.
set(CPACK_PACKAGE_DESCRIPTION
  "After a helicopter crash you lead your survivor along an illustrated adventure
map of one hundred levels to a ship. Most levels are solitaire: play free cards
one rank above or below the open card. Match-three levels, two point-and-click
rooms, a short text adventure, a shop and stickers come with it, in English,
German and French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_CUSTOM_INSTALL_VARIABLES MD_DEBIAN_PACKAGE=1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MD_HOMEPAGE})
# Dependencies from the shared libraries the program links: dpkg-shlibdeps on the program,
# run by cpack (CPACK_PROJECT_CONFIG_FILE) when it makes the package. CPack's own
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS would first run `file` once on each of the thousand data
# files to find the programs among them, a minute; this takes a second.
find_program(MD_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(MD_SHLIBDEPS_DIR ${CMAKE_BINARY_DIR}/shlibdeps)
file(WRITE ${MD_SHLIBDEPS_DIR}/debian/control "")  # dpkg-shlibdeps reads it, empty will do
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake CONTENT
"# Made by cmake/install.cmake: the Debian package's Depends, from the program's libraries.
if(CPACK_GENERATOR STREQUAL \"DEB\")
  if(NOT EXISTS \"${MD_DPKG_SHLIBDEPS}\")
    message(FATAL_ERROR \"dpkg-shlibdeps is missing (package dpkg-dev)\")
  endif()
  execute_process(COMMAND \"${MD_DPKG_SHLIBDEPS}\" -O --ignore-missing-info
                          \"-e$<TARGET_FILE:marrowdeck>\"
    WORKING_DIRECTORY \"${MD_SHLIBDEPS_DIR}\"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT code EQUAL 0 OR NOT out MATCHES \"^shlibs:Depends=\")
    message(FATAL_ERROR \"dpkg-shlibdeps failed: \${err}\")
  endif()
  string(REGEX REPLACE \"^shlibs:Depends=\" \"\" CPACK_DEBIAN_PACKAGE_DEPENDS \"\${out}\")
endif()
")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
# The OpenGL driver is loaded at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
