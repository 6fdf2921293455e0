# Installing and packaging: the binary, its data, the launcher entry, the icons drawn by the game's
# own art, the AppStream metainfo and the manual page. `cmake --install build --prefix P`, or `make install PREFIX=P`;
# `make package` builds a .deb.
include(GNUInstallDirs)
# Installing (and packaging, which installs first) takes what is built; it does not start a build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(ZINTARA_APP_ID "org.zintara.Zintara" CACHE STRING "Reverse-DNS id of the launcher entry, icon and metainfo")
# The metainfo's screenshots must be web addresses: where the README's docs/screens/ are published.
set(ZINTARA_SCREENSHOT_URL "https://zintara.example/screens" CACHE STRING
    "Web folder holding the README's screenshots (docs/screens) for the metainfo")
# The maintainer named in the .deb and its changelog: the person who builds the package, found as
# Debian's own tools find them (DEBFULLNAME and DEBEMAIL, as dch reads), else from git's identity.
set(maintainer_name "$ENV{DEBFULLNAME}")
set(maintainer_email "$ENV{DEBEMAIL}")
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  foreach(part name email)
    if(NOT maintainer_${part})
      execute_process(COMMAND ${GIT_PROGRAM} config user.${part} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      OUTPUT_VARIABLE maintainer_${part} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endforeach()
endif()
if(maintainer_name AND maintainer_email)
  set(maintainer_default "${maintainer_name} <${maintainer_email}>")
else()
  set(maintainer_default "")
endif()
set(ZINTARA_MAINTAINER "${maintainer_default}" CACHE STRING
    "Maintainer named in the .deb: Name <address> (default: DEBFULLNAME and DEBEMAIL, else git's user)")
if(NOT ZINTARA_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(WARNING "ZINTARA_MAINTAINER is \"${ZINTARA_MAINTAINER}\": `make package` needs a maintainer as "
                  "Name <address> (set DEBFULLNAME and DEBEMAIL, or -DZINTARA_MAINTAINER=...)")
endif()

# The icon at every size the desktop asks for, drawn at build time.
add_executable(zintara-icon src/icon_main.cpp)
target_link_libraries(zintara-icon PRIVATE zin_game)
set(ZINTARA_ICON_SIZES 48 64 128 256 512)
set(icon_files "")
foreach(size ${ZINTARA_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${ZINTARA_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                     COMMAND ${CMAKE_COMMAND} -E env ZINTARA_DATA=${CMAKE_SOURCE_DIR}/data
                             $<TARGET_FILE:zintara-icon> ${size} ${icon}
                     DEPENDS zintara-icon ${CMAKE_SOURCE_DIR}/data/art.json
                     COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zintara-icons ALL DEPENDS ${icon_files})

configure_file(packaging/${ZINTARA_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${ZINTARA_APP_ID}.metainfo.xml @ONLY)

# A game goes where Debian keeps games, /usr/games (so P/games for any prefix); the data stays in
# P/share/zintara, which the game finds from its own folder.
set(ZINTARA_INSTALL_BINDIR games CACHE STRING "Folder under the prefix that holds the game's binary")
install(TARGETS zintara RUNTIME DESTINATION ${ZINTARA_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zintara FILES_MATCHING PATTERN "*.json")
install(FILES packaging/${ZINTARA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${ZINTARA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual page, compressed as Debian keeps them (`man zintara`; section 6, games).
configure_file(packaging/zintara.6.in ${CMAKE_BINARY_DIR}/zintara.6 @ONLY)
set(man_page ${CMAKE_BINARY_DIR}/zintara.6.gz)
add_custom_command(OUTPUT ${man_page}
                   COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/zintara.6 > ${man_page}
                   DEPENDS ${CMAKE_BINARY_DIR}/zintara.6 COMMENT "Compressing the manual page")
add_custom_target(zintara-man ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The licence and the changelog, where Debian keeps them for a package of its own making (a native
# one: its version has no Debian revision).
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/changelog > ${changelog}
                   DEPENDS ${CMAKE_BINARY_DIR}/changelog COMMENT "Compressing the changelog")
add_custom_target(zintara-changelog ALL DEPENDS ${changelog})
install(FILES packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README is the game's own page where data/services.json names no homepage.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zintara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade cricket: you bat, tap to run between the creases")
# What `apt show` gives under the summary line.
set(CPACK_PACKAGE_DESCRIPTION "Zintara is a single-player arcade cricket game. You always bat: the
bowler bowls, your striker plays the shot by himself, and you tap to send
both batsmen running between the creases. Tap just as a runner reaches the
crease for a perfect run, swipe up to dive, and hit a power shot over the
camera for six. Every over is made to be winnable; the first lost over
ends the game. Played with the mouse, a touch screen, the keyboard or a
gamepad; the save stays on this computer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships binaries without their symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZINTARA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the binary is linked with, found by dpkg-shlibdeps; the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
