# Toolchain file for 32-bit ARM with hardware floating point (older Raspberry Pis, handhelds):
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/armhf.cmake
set(NIGHTCONE_ARM_TRIPLE arm-linux-gnueabihf)
set(NIGHTCONE_ARM_PROCESSOR armv7l)
set(NIGHTCONE_ARM_QEMU qemu-arm)
set(NIGHTCONE_DEB_ARCHITECTURE armhf)
include(${CMAKE_CURRENT_LIST_DIR}/arm.cmake)
