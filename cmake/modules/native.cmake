# A cross build (cmake/toolchains/arm64.cmake, cmake/toolchains/armhf.cmake, or debian/rules for
# dpkg-buildpackage -a) cannot run the build machine's tools as its own, so it takes them from a
# native build of the same tree, as the web build does: the generated assets, copied into this
# build's assets/ for the game, its install and its tests, and the generator and its review,
# which the asset tests run. The native build may be of the generator alone
# (NIGHTCONE_ASSETGEN_ONLY, as debian/rules makes it).

set(NIGHTCONE_NATIVE_BUILD_DIR "" CACHE PATH
    "A native build of this tree whose assets and asset tools a cross build takes")
set(nativeAssets ${NIGHTCONE_NATIVE_BUILD_DIR}/assets)
if(NOT EXISTS "${nativeAssets}/.stamp")
    message(FATAL_ERROR "NIGHTCONE_NATIVE_BUILD_DIR must name a native build with its assets "
                        "generated (scripts/build-arm and debian/rules build one first)")
endif()

foreach(tool assetgen assetreview)
    add_executable(${tool} IMPORTED GLOBAL)
    set_target_properties(${tool} PROPERTIES
        IMPORTED_LOCATION ${NIGHTCONE_NATIVE_BUILD_DIR}/${tool})
endforeach()

set(ASSETS_STAMP ${CMAKE_BINARY_DIR}/assets/.stamp)
add_custom_command(
    OUTPUT ${ASSETS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${nativeAssets} ${CMAKE_BINARY_DIR}/assets
    DEPENDS ${nativeAssets}/.stamp
    COMMENT "Taking the game's assets from the native build")
add_custom_target(assets ALL DEPENDS ${ASSETS_STAMP})
