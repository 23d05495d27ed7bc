# Installing like a desktop program: Tablero and Puntal side by side (Tablero starts the Puntal
# beside it), the menu entry with its icon, and a Debian package of it all (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS Tablero Puntal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/tablero-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tablero.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/tablero/controles/icono.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME tablero.png)
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/tablero-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tablero.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/tablero.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# What a software centre shows of the program (AppStream); the file is named by its id.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/example.c_seed_67f4da49.tablero.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/puntal-tablero)

# The changelog and the manual pages, compressed as Debian keeps them (gzip -9n: no name or
# time in the header, so the same sources give the same files). The pages are written in
# Markdown (packaging/man/) and turned into man format by go-md2man.
set(PUNTAL_MAN_PAGES Puntal Tablero tablero-launcher)
find_program(GO_MD2MAN go-md2man)
find_program(GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
set(docs_made ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging VERBATIM)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/puntal-tablero)
if(GO_MD2MAN)
  foreach(page ${PUNTAL_MAN_PAGES})
    set(md ${CMAKE_SOURCE_DIR}/packaging/man/${page}.md)
    set(gz ${CMAKE_BINARY_DIR}/packaging/${page}.1.gz)
    add_custom_command(OUTPUT ${gz}
                       COMMAND ${GO_MD2MAN} -in ${md} -out ${page}.1
                       COMMAND ${GZIP} -9nf ${page}.1
                       DEPENDS ${md} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging VERBATIM)
    list(APPEND docs_made ${gz})
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
else()
  message(WARNING "go-md2man not found: the manual pages are left out of the installation "
                  "(tools/install-deps installs it).")
endif()
add_custom_target(package_docs ALL DEPENDS ${docs_made})

set(CPACK_PACKAGE_NAME puntal-tablero)
set(CPACK_PACKAGE_VENDOR "Puntal and Tablero developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Short counting lessons for a small child")
# The project's own address (its commits'); change it here and in packaging/changelog,
# packaging/copyright and the metainfo's id together.
set(CPACK_PACKAGE_CONTACT "Puntal and Tablero developers <maintainers@users.noreply.c-seed-67f4da49.example>")
set(CPACK_PACKAGE_DESCRIPTION [=[A lesson is a list of numbers. For each number the display program, Puntal,
shows full screen a card of that many red balls scattered on white and says
the number aloud, in Spanish or in English (the numbers 0 to 100 are built
in). Each run shows today's lesson once, moves the plan on and ends by itself.
.
Tablero is the adult's side: it shows today's lesson and pass, edits the
lessons, how long each card stays, how many times a lesson is shown and the
language, and starts Puntal. The plan is one small text file, Tablero.ini.]=])
# Stripped programs in the package; the programs in build/bin keep their debug information.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY puntal-tablero)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries found by shlibdeps: Qt's own Spanish texts (buttons, edit-field menus).
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
