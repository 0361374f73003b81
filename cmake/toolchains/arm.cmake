# What the ARM toolchain files share: Debian's cross compiler for NIGHTCONE_ARM_TRIPLE, the
# target's libraries through multiarch, and qemu-user to run what the build makes (the tests,
# the game for its manual page). Set NIGHTCONE_ARM_TRIPLE, NIGHTCONE_ARM_PROCESSOR and
# NIGHTCONE_ARM_QEMU (and NIGHTCONE_DEB_ARCHITECTURE, the package's), then include this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${NIGHTCONE_ARM_PROCESSOR})
set(CMAKE_C_COMPILER ${NIGHTCONE_ARM_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${NIGHTCONE_ARM_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${NIGHTCONE_ARM_TRIPLE})

# The libraries are the target's, from /usr/lib/TRIPLE; the programs the build runs
# (pkg-config, gzip) are the build machine's. SDL 1.2's development files are the ones
# scripts/install-deps --arm64 (or --armhf) unpacked, which come before any of the build
# machine's in /usr/include.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(NIGHTCONE_ARM_SDL_DEV
    ${CMAKE_CURRENT_LIST_DIR}/../../build-sdl-dev/${NIGHTCONE_DEB_ARCHITECTURE})
if(NOT EXISTS ${NIGHTCONE_ARM_SDL_DEV}/.unpacked)
    message(FATAL_ERROR "No SDL 1.2 development files for ${NIGHTCONE_DEB_ARCHITECTURE}: "
                        "scripts/install-deps --${NIGHTCONE_DEB_ARCHITECTURE} unpacks them")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${NIGHTCONE_ARM_SDL_DEV}/usr/lib/${NIGHTCONE_ARM_TRIPLE}/pkgconfig:\
/usr/lib/${NIGHTCONE_ARM_TRIPLE}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${NIGHTCONE_ARM_SDL_DEV}/usr/include")

# qemu-user runs the target's programs here with no emulated system: the target's loader and
# libraries come from multiarch.
find_program(NIGHTCONE_ARM_EMULATOR ${NIGHTCONE_ARM_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NIGHTCONE_ARM_EMULATOR})
