# cmake --install build --prefix P: the game, its assets, its menu entry, its icons and its
# AppStream metadata for the software centres.
install(TARGETS nightcone RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${NIGHTCONE_DATA_DIR}
    PATTERN .stamp EXCLUDE PATTERN shlop.ttf EXCLUDE)
# The font stays the system's (the Bebas Neue the assets are made from, with its licence beside
# it): the install links to it rather than carrying a copy.
set(NIGHTCONE_SYSTEM_FONT /usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf)
install(CODE "file(CREATE_LINK ${NIGHTCONE_SYSTEM_FONT}
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${NIGHTCONE_DATA_DIR}/assets/font/shlop.ttf\" SYMBOLIC)")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.nightcone.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 64 128)
    install(FILES ${CMAKE_BINARY_DIR}/assets/icon/nightcone_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME nightcone.png)
endforeach()
# The menu entry names the installed binary by its full path, known only when installing.
configure_file(${CMAKE_SOURCE_DIR}/cmake/modules/menuentry.cmake.in
    ${CMAKE_BINARY_DIR}/packaging/menuentry.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/packaging/menuentry.cmake)
