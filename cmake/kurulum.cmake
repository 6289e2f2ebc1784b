# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed game puts its files (GNUInstallDirs), and the Debian package made
# from them with `cpack -G DEB` in a Release build folder.

# The desktop files carry one stable name: the AppStream id, a reverse domain.
set(VELKARAN_KIMLIK "io.github.velkaran.velkaran")
# Software centres fetch screenshots from the web; this is the folder that serves
# docs/baslik.png and docs/oyun.png. The default is a placeholder until the game has a home.
set(VELKARAN_EKRAN_GORUNTULERI "https://velkaran.invalid/docs" CACHE STRING
    "Web folder holding the README screenshots, for the AppStream metadata")

# Debian keeps game programs in games/ beside bin/; the data stays in share/velkaran, which
# the game finds as ../share/velkaran/assets from either.
set(VELKARAN_PROGRAM_KLASORU games)
install(TARGETS velkaran RUNTIME DESTINATION ${VELKARAN_PROGRAM_KLASORU})

# The music folder is created empty: no music is shipped. An MP3 that a developer dropped
# into the repository's assets/ is installed by `cmake --install`, but as its own
# component, which the package below leaves out.
install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/velkaran/assets)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velkaran/assets
        COMPONENT muzik FILES_MATCHING PATTERN "*.mp3")

set(dagitim ${CMAKE_CURRENT_SOURCE_DIR}/dist)
configure_file(${dagitim}/velkaran.metainfo.xml.in ${VELKARAN_KIMLIK}.metainfo.xml @ONLY)
configure_file(${dagitim}/velkaran.6.in velkaran.6 @ONLY)
# games/ is not on every user's PATH (a prefix in the home folder never is), so the menu
# entry names the program by its full path: the prefix is known only when installing, for
# the package as for `cmake --install --prefix`.
install(CODE "
  file(READ \"${dagitim}/velkaran.desktop.in\" masaustu)
  string(REPLACE \"@VELKARAN_PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/${VELKARAN_PROGRAM_KLASORU}/velkaran\"
         masaustu \"\${masaustu}\")
  file(WRITE \"${CMAKE_CURRENT_BINARY_DIR}/kurulacak/${VELKARAN_KIMLIK}.desktop\" \"\${masaustu}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_CURRENT_BINARY_DIR}/kurulacak/${VELKARAN_KIMLIK}.desktop\")
")
install(FILES ${dagitim}/velkaran.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VELKARAN_KIMLIK}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence in the form Debian reads by machine, and the history of releases. The format
# names itself on its first line; we take that line from dpkg's own copyright file, which
# every Debian system carries, rather than keep a copy of it here.
set(VELKARAN_DEP5_BICIMI "")
if(EXISTS /usr/share/doc/dpkg/copyright)
  file(STRINGS /usr/share/doc/dpkg/copyright VELKARAN_DEP5_BICIMI REGEX "^Format: " LIMIT_COUNT 1)
endif()
if(NOT VELKARAN_DEP5_BICIMI)
  message(WARNING "dpkg's copyright file gives no Format line: the copyright file will not name its format")
endif()
configure_file(${dagitim}/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages and changelogs are kept compressed, as man-db and Debian expect.
find_program(GZIP gzip)
if(GZIP)
  add_custom_command(OUTPUT velkaran.6.gz
                     COMMAND ${GZIP} -9 -n -k -f velkaran.6
                     DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/velkaran.6
                     WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  add_custom_command(OUTPUT changelog.gz
                     COMMAND ${GZIP} -9 -n -c ${dagitim}/changelog > changelog.gz
                     DEPENDS ${dagitim}/changelog
                     WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  add_custom_target(velkaran_kilavuz ALL DEPENDS velkaran.6.gz changelog.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/velkaran.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/velkaran.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${dagitim}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkaran)
# A reserved domain: the game has no mail address of its own yet.
set(CPACK_PACKAGE_CONTACT "Velkaran geliştiricileri <velkaran@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turkish 2D action game: a knight against four bosses")
set(CPACK_PACKAGE_DESCRIPTION "A single-player 2D action game, in Turkish. A knight fights
through four levels, three mini enemies and then a boss in each, with sword,
shield and special weapons named after Turkish dishes; a multiple-choice
question gates the way between levels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Everything but the developer's own music.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_CURRENT_BINARY_DIR};velkaran;Unspecified;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font is opened at run time, so no library dependency brings it in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-freefont-ttf)
include(CPack)
