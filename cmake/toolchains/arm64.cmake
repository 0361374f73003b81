# Toolchain file for 64-bit ARM (Raspberry Pi OS and Debian arm64):
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm64.cmake
set(NIGHTCONE_ARM_TRIPLE aarch64-linux-gnu)
set(NIGHTCONE_ARM_PROCESSOR aarch64)
set(NIGHTCONE_ARM_QEMU qemu-aarch64)
set(NIGHTCONE_DEB_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/arm.cmake)
