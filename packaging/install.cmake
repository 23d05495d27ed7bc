# Installing like a desktop program: Tablero and Puntal side by side (Tablero starts the Puntal
# beside it), the menu entry with its icon, and a Debian package of it all (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS Tablero Puntal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/tablero-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tablero.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/tablero/icono.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME tablero.png)

set(CPACK_PACKAGE_NAME puntal-tablero)
set(CPACK_PACKAGE_VENDOR "Puntal and Tablero developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Short counting lessons for a small child")
set(CPACK_PACKAGE_CONTACT "Puntal and Tablero developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY puntal-tablero)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries found by shlibdeps: Qt's own Spanish texts (buttons, edit-field menus).
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
