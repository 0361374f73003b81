# cmake --install build --prefix P: the game, its assets, its menu entry and its icons.
install(TARGETS nightcone RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${NIGHTCONE_DATA_DIR}
    PATTERN .stamp EXCLUDE)
foreach(size 32 64 128)
    install(FILES ${CMAKE_BINARY_DIR}/assets/icon/nightcone_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME nightcone.png)
endforeach()
# The menu entry names the installed binary by its full path, known only when installing.
configure_file(${CMAKE_SOURCE_DIR}/cmake/modules/menuentry.cmake.in
    ${CMAKE_BINARY_DIR}/packaging/menuentry.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/packaging/menuentry.cmake)
