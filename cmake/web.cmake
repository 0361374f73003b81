# The game as a web page, built by Debian's Emscripten from the same layer libraries as the
# desktop game. The toolchain provides SDL 1.2 itself; web/sdl_web.js fills its gaps, so the
# sources need no switches of their own. The pictures, sounds and font come from a native
# build's assets.

set(NIGHTCONE_ASSETS_DIR "" CACHE PATH "Generated assets folder to preload (a native build's assets)")
if(NOT IS_DIRECTORY "${NIGHTCONE_ASSETS_DIR}")
    message(FATAL_ERROR "NIGHTCONE_ASSETS_DIR must name the generated assets folder "
                        "(build it natively first: scripts/build-web does both)")
endif()

set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${NIGHTCONE_ASSETS_DIR}/*)

target_link_options(nightcone PRIVATE
    # IMG_Load decodes the preloaded BMP and PNG files itself, calling the decoder by its
    # exported name.
    "SHELL:-s STB_IMAGE=1"
    "SHELL:-s EXPORTED_FUNCTIONS=[_main,_malloc,_free,_stbi_load,_stbi_load_from_memory,_stbi_image_free]"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    # The page starts the game from its "click to play", which also lets the browser play sound.
    "SHELL:-s INVOKE_RUN=0"
    "SHELL:-s EXIT_RUNTIME=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=[callMain,FS]"
    "SHELL:--js-library ${WEB_DIR}/sdl_web.js"
    "SHELL:--pre-js ${WEB_DIR}/prejs.js"
    "SHELL:--preload-file ${NIGHTCONE_ASSETS_DIR}@/assets")
set_property(TARGET nightcone APPEND PROPERTY LINK_DEPENDS
    ${WEB_DIR}/sdl_web.js ${WEB_DIR}/prejs.js ${WEB_ASSET_FILES})

# The page around the game, its manifest and the generated icons it installs with.
set(WEB_PAGE_FILES index.html page.css page.js loader.js sound.js gamekeys.js touch.js pad.js
    manifest.webmanifest)
foreach(page_file ${WEB_PAGE_FILES})
    configure_file(${WEB_DIR}/${page_file} ${CMAKE_BINARY_DIR}/${page_file} COPYONLY)
endforeach()
foreach(size 32 192 512)
    set(icon icons/nightcone_${size}.png)
    configure_file(${NIGHTCONE_ASSETS_DIR}/icon/nightcone_${size}.png ${CMAKE_BINARY_DIR}/${icon}
        COPYONLY)
    list(APPEND WEB_PAGE_FILES ${icon})
endforeach()

# The service worker that keeps all of it for offline play, written anew after each link.
set(WEB_CACHED_FILES ${WEB_PAGE_FILES} nightcone.js nightcone.wasm nightcone.data)
list(TRANSFORM WEB_PAGE_FILES PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE WEB_PAGE_PATHS)
string(REPLACE ";" "," WEB_CACHED_FILES_ARGUMENT "${WEB_CACHED_FILES}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/serviceworker.js
    COMMAND ${CMAKE_COMMAND} -DWEB_BUILD_DIR=${CMAKE_BINARY_DIR}
        -DCACHED_FILES=${WEB_CACHED_FILES_ARGUMENT} -DTEMPLATE=${WEB_DIR}/serviceworker.js
        -P ${CMAKE_SOURCE_DIR}/cmake/webcache.cmake
    DEPENDS nightcone ${WEB_PAGE_PATHS} ${WEB_DIR}/serviceworker.js
        ${CMAKE_SOURCE_DIR}/cmake/webcache.cmake
    VERBATIM)
add_custom_target(serviceworker ALL DEPENDS ${CMAKE_BINARY_DIR}/serviceworker.js)
