# The manual page and the package's documents (the Debian package is built through debian/).

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)

# nightcone.6: the same text as --help, made from the built game (a cross build's under its
# CMAKE_CROSSCOMPILING_EMULATOR).
set(NIGHTCONE_MANPAGE ${CMAKE_BINARY_DIR}/packaging/nightcone.6)
add_custom_command(
    OUTPUT ${NIGHTCONE_MANPAGE}.gz
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:nightcone>
            "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DVERSION=${PROJECT_VERSION}
            -DOUTPUT=${NIGHTCONE_MANPAGE} -P ${CMAKE_SOURCE_DIR}/cmake/scripts/manpage.cmake
    DEPENDS nightcone ${CMAKE_SOURCE_DIR}/cmake/scripts/manpage.cmake
    COMMENT "Writing the manual page from --help")
add_custom_target(manpage ALL DEPENDS ${NIGHTCONE_MANPAGE}.gz)
install(FILES ${NIGHTCONE_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Who made what, the font's licence included, and the changes, where Debian keeps them.
set(NIGHTCONE_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
    OUTPUT ${NIGHTCONE_CHANGELOG}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/debian/changelog > ${NIGHTCONE_CHANGELOG}
    DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${NIGHTCONE_CHANGELOG})
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${NIGHTCONE_CHANGELOG}
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
