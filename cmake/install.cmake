# Installing like a Debian program: the program, its man page, desktop entry, software-centre
# metadata, icons, bash completion and a README for users; `make deb` packs the same files with
# CPack.
include(GNUInstallDirs)

# Who answers for the package: its Maintainer, the changelog's signer and the upstream contact.
# The project has no public address yet; a release gives one with
# -DJKCAL_MAINTAINER="Name <address>".
set(JKCAL_MAINTAINER "J&K Calendar developers <jkcal@localhost>"
    CACHE STRING "the package's maintainer, as Name <address>")
# The desktop entry's and the software centre's one name for the program.
set(JKCAL_APP_ID org.jkcal.calendar)

# The icon at every size, drawn by the program's own code.
add_executable(make_icons tools/make_icons.cpp)
target_compile_options(make_icons PRIVATE ${JKCAL_WARNINGS})
target_link_libraries(make_icons PRIVATE jkcal_frontends)
set(JKCAL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${JKCAL_ICON_DIR}/stamp
  COMMAND make_icons ${JKCAL_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${JKCAL_ICON_DIR}/stamp
  DEPENDS make_icons
  COMMENT "Drawing the icons")
# Debian keeps man pages compressed, without a time stamp in the archive.
set(JKCAL_MAN_PAGE ${CMAKE_BINARY_DIR}/jkcal.1.gz)
add_custom_command(OUTPUT ${JKCAL_MAN_PAGE}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/jkcal.1 > ${JKCAL_MAN_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/jkcal.1)
configure_file(data/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
configure_file(data/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
set(JKCAL_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${JKCAL_CHANGELOG}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/changelog > ${JKCAL_CHANGELOG}
  DEPENDS ${CMAKE_BINARY_DIR}/changelog)
# The bash completion: the command line's tables, written by the program's own code, before the
# script that reads them.
add_executable(make_bash_completion tools/make_bash_completion.cpp)
target_compile_options(make_bash_completion PRIVATE ${JKCAL_WARNINGS})
target_link_libraries(make_bash_completion PRIVATE jkcal_cli)
set(JKCAL_BASH_COMPLETION ${CMAKE_BINARY_DIR}/jkcal.bash-completion)
add_custom_command(OUTPUT ${JKCAL_BASH_COMPLETION}
  COMMAND make_bash_completion ${CMAKE_SOURCE_DIR}/data/jkcal.bash-completion
          ${JKCAL_BASH_COMPLETION}
  DEPENDS make_bash_completion ${CMAKE_SOURCE_DIR}/data/jkcal.bash-completion
  COMMENT "Writing the bash completion")
add_custom_target(jkcal_install_files ALL
                  DEPENDS ${JKCAL_ICON_DIR}/stamp ${JKCAL_MAN_PAGE} ${JKCAL_CHANGELOG}
                          ${JKCAL_BASH_COMPLETION})

install(TARGETS jkcal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its modules in ../lib/jkcal from its own folder.
install(TARGETS jkcal_window_module jkcal_terminal_module jkcal_pdf_module jkcal_ical_module
        LIBRARY DESTINATION lib/jkcal)
install(FILES ${JKCAL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/${JKCAL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${JKCAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${JKCAL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        PATTERN stamp EXCLUDE)
install(FILES ${JKCAL_BASH_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME jkcal)
# The README in the source is the developers'; the package carries one for users.
install(FILES data/README.user.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME README.md)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${JKCAL_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package: what the program needs to run is computed from the program itself; the window,
# the PDF writer and the iCalendar reader are modules that load only when their libraries are there, so those are
# recommended, not required.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jkcal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${JKCAL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar maker: month pages, yearly calendars, occasions")
set(CPACK_PACKAGE_DESCRIPTION
    "J&K Calendar makes calendars on a 640 x 200 two-colour screen: a month page
with one of 28 pictures, the month's name in large filled letters and a grid
of days to type into; a twelve-month calendar for any year from 1810 to 2380;
and a list of occasions for each month, kept in small text files and printed
as a sheet.

It runs in a window, in a terminal or driven by a key script, and its
commands make each calendar straight from the command line, as text, PNG or
PDF, or on the printer.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, libcairo2, libical3, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client, xdg-user-dirs")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/strip_sections.cmake)
configure_file(cmake/cpack_project.cmake.in ${CMAKE_BINARY_DIR}/cpack_project.cmake.gen @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/cpack_project.cmake
     INPUT ${CMAKE_BINARY_DIR}/cpack_project.cmake.gen)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_project.cmake)
include(CPack)
