# The manual page, the package's documents, and for a cross build the Debian package that
# scripts/package --arch builds with CPack from the install rules (the game's own package is
# built through debian/).

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)

# nightcone.6: the same text as --help, made from the built game.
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

if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nightcone)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game at an ice-cream stand for creatures of the night")
# CPack puts the summary above this, as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Nightcone is a night shift at an ice-cream stand whose customers are the
creatures of the night. Bake the cones, fill the scoops, add the toppings
and serve exactly what each customer ordered before their patience runs
out; earn the shift's goal to survive the night. Twenty shifts make the
campaign. It plays with the keyboard, the mouse or a gamepad.")
# Whoever publishes the package puts their own name and address here:
# -DNIGHTCONE_MAINTAINER="Name <address>".
set(NIGHTCONE_MAINTAINER "Nightcone developers <nightcone@example.org>"
    CACHE STRING "The Debian package's maintainer: the name and mail address of its publisher")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NIGHTCONE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the game links, with the versions the build machine's symbols need, and the font
# its assets link to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-bebas-neue)
# A cross build's package is for the architecture it builds for, not the build machine's.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${NIGHTCONE_DEB_ARCHITECTURE})
# nightcone_VERSION_ARCH.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The menu entry is written with the installed game's path, under the configured prefix
# (scripts/package configures /usr), not in the folder CPack stages the files in.
set(CPACK_SET_DESTDIR ON)
include(CPack)
