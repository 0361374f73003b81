# The game as a web page, built by Debian's Emscripten from the same layer libraries as the
# desktop game. The toolchain provides SDL 1.2 itself; web/sdl_web.js fills its gaps, so the
# sources need no switches of their own. The pictures, sounds and font come from a native
# build's assets, in packs the page downloads itself (see below).

set(NIGHTCONE_ASSETS_DIR "" CACHE PATH "Generated assets folder to preload (a native build's assets)")
if(NOT IS_DIRECTORY "${NIGHTCONE_ASSETS_DIR}")
    message(FATAL_ERROR "NIGHTCONE_ASSETS_DIR must name the generated assets folder "
                        "(build it natively first: scripts/build-web does both)")
endif()

set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)
# The desktop's random numbers, so that a session recorded in the browser replays on the desktop.
target_sources(nightcone PRIVATE ${CMAKE_SOURCE_DIR}/src/base/browserrand.cpp)
# The functions the page calls, and what the game tells the page.
target_sources(nightcone PRIVATE ${CMAKE_SOURCE_DIR}/src/webexports.cpp)
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS LIST_DIRECTORIES false
    RELATIVE ${NIGHTCONE_ASSETS_DIR} ${NIGHTCONE_ASSETS_DIR}/*)

target_link_options(nightcone PRIVATE
    # Built for size: a phone downloads and compiles less before the start is offered.
    -Oz
    # IMG_Load decodes the preloaded BMP and PNG files itself, calling the decoder by its
    # exported name.
    "SHELL:-s STB_IMAGE=1"
    "SHELL:-s EXPORTED_FUNCTIONS=[_main,_malloc,_free,_stbi_load,_stbi_load_from_memory,_stbi_image_free,_nightcone_set_volume]"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s MALLOC=emmalloc"
    # The page starts the game from its "click to play", which also lets the browser play sound.
    "SHELL:-s INVOKE_RUN=0"
    "SHELL:-s EXIT_RUNTIME=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=[callMain,ccall,FS]"
    # The page writes the game's files into its file system as they come.
    "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:--js-library ${WEB_DIR}/sdl_web.js"
    "SHELL:--pre-js ${WEB_DIR}/prejs.js")
set_property(TARGET nightcone APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/sdl_web.js ${WEB_DIR}/prejs.js)

# What the page downloads, in packs compressed by the build (cmake/scripts/webpack.cmake), each in
# the order the game needs it: the game's script and wasm; the window icon and the splash, the
# first things the game shows; then, once the start is offered, every other picture and sound
# and the font, which the game loads when the splash is over. The tunes come last, one file
# each, as they are (MP3 is compressed already): a tune that has not come yet starts when it
# comes.
set(WEB_START_ASSETS icon/nightcone_64.png bg/splash.png)
set(WEB_MORE_ASSETS ${WEB_ASSET_FILES})
list(FILTER WEB_MORE_ASSETS EXCLUDE REGEX "^(icon/|sfx/music_|start_level\\.txt$)|(^|/)\\.")
list(REMOVE_ITEM WEB_MORE_ASSETS ${WEB_START_ASSETS})
set(WEB_TUNES ${WEB_ASSET_FILES})
list(FILTER WEB_TUNES INCLUDE REGEX "^sfx/music_.*\\.mp3$")

# pack_web(PACK FROM PREFIX FILES...): the pack PACK of the files FILES under
# FROM, named PREFIX followed by their path in the game's file system. Every pack carries the
# build of the game's script and wasm.
set(WEB_GAME_FILES ${CMAKE_BINARY_DIR}/nightcone.js ${CMAKE_BINARY_DIR}/nightcone.wasm)
find_program(WEB_ZOPFLI zopfli REQUIRED)
string(REPLACE ";" "," WEB_GAME_FILES_ARGUMENT "${WEB_GAME_FILES}")
function(pack_web pack from prefix)
    list(TRANSFORM ARGN PREPEND ${from}/ OUTPUT_VARIABLE paths)
    string(REPLACE ";" "," files "${ARGN}")
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${pack}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_BINARY_DIR}/${pack} -DFROM=${from}
            -DPREFIX=${prefix} -DFILES=${files} -DGAME_FILES=${WEB_GAME_FILES_ARGUMENT}
            -DZOPFLI=${WEB_ZOPFLI}
            -P ${CMAKE_SOURCE_DIR}/cmake/scripts/webpack.cmake
        DEPENDS ${paths} nightcone ${WEB_GAME_FILES} ${CMAKE_SOURCE_DIR}/cmake/scripts/webpack.cmake
        VERBATIM)
endfunction()
pack_web(nightcone-game.pack ${CMAKE_BINARY_DIR} "" nightcone.js nightcone.wasm)
pack_web(nightcone-start.pack ${NIGHTCONE_ASSETS_DIR} /assets/ ${WEB_START_ASSETS})
pack_web(nightcone-more.pack ${NIGHTCONE_ASSETS_DIR} /assets/ ${WEB_MORE_ASSETS})
set(WEB_PACKS nightcone-game.pack nightcone-start.pack nightcone-more.pack)
foreach(tune ${WEB_TUNES})
    get_filename_component(name ${tune} NAME)
    configure_file(${NIGHTCONE_ASSETS_DIR}/${tune} ${CMAKE_BINARY_DIR}/tunes/${name} COPYONLY)
    list(APPEND WEB_TUNE_FILES tunes/${name})
endforeach()

# The campaign and the bindings as the page needs them before the game has loaded, written by
# small programs from the game's own tables and run by Node.js (their output goes through the
# shell, so these commands are not VERBATIM). They compile their wasm at once: Node.js does not
# fetch a file by its path.
find_program(WEB_NODE NAMES node nodejs REQUIRED)
# web_tool(TOOL SOURCE): the program TOOL, built from SOURCE for Node.js.
function(web_tool tool source)
    add_executable(${tool} ${source})
    target_include_directories(${tool} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_options(${tool} PRIVATE "SHELL:-s ENVIRONMENT=node"
                                        "SHELL:-s WASM_ASYNC_COMPILATION=0")
endfunction()
# web_written(OUTPUT TOOL ARGS...): OUTPUT, written by TOOL run with ARGS.
function(web_written output tool)
    add_custom_command(OUTPUT ${output}
        COMMAND ${WEB_NODE} $<TARGET_FILE:${tool}> ${ARGN} > ${output}
        DEPENDS ${tool})
endfunction()
web_tool(webcampaign ${CMAKE_SOURCE_DIR}/tools/webcampaign/main.cpp)
web_tool(webbindings ${CMAKE_SOURCE_DIR}/tools/webbindings/main.cpp)
target_link_libraries(webbindings PRIVATE nightcone_core)
set(WEB_CAMPAIGN_SCRIPT ${CMAKE_BINARY_DIR}/campaign.js)
set(WEB_BINDINGS_SCRIPT ${CMAKE_BINARY_DIR}/bindings.js)
set(WEB_BINDINGS_LIST ${CMAKE_BINARY_DIR}/bindings-list.txt)
web_written(${WEB_CAMPAIGN_SCRIPT} webcampaign)
web_written(${WEB_BINDINGS_SCRIPT} webbindings script)
web_written(${WEB_BINDINGS_LIST} webbindings list)

# The page around the game (cmake/scripts/webpage.cmake writes its style sheet, its scripts and
# its Controls list's keys into it), its manifest and the generated icons it installs with.
file(GLOB WEB_PAGE_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.js)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_BINARY_DIR}/index.html -DPAGE=${WEB_DIR}/index.html
        -DSTYLE=${WEB_DIR}/page.css -DWEB_DIR=${WEB_DIR} -DGENERATED_DIR=${CMAKE_BINARY_DIR}
        -DBINDINGS_LIST=${WEB_BINDINGS_LIST} -DNODE=${WEB_NODE}
        -DMINIFIER=${EMSCRIPTEN_ROOT_PATH}/tools/acorn-optimizer.js
        -P ${CMAKE_SOURCE_DIR}/cmake/scripts/webpage.cmake
    DEPENDS ${WEB_DIR}/index.html ${WEB_DIR}/page.css ${WEB_PAGE_SOURCES} ${WEB_CAMPAIGN_SCRIPT}
        ${WEB_BINDINGS_SCRIPT} ${WEB_BINDINGS_LIST}
        ${CMAKE_SOURCE_DIR}/cmake/scripts/webpage.cmake
    VERBATIM)
set(WEB_PAGE_FILES index.html manifest.webmanifest)
configure_file(${WEB_DIR}/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)
foreach(size 32 192 512)
    set(icon icons/nightcone_${size}.png)
    configure_file(${NIGHTCONE_ASSETS_DIR}/icon/nightcone_${size}.png ${CMAKE_BINARY_DIR}/${icon}
        COPYONLY)
    list(APPEND WEB_PAGE_FILES ${icon})
endforeach()

# The service worker that keeps all of it for offline play, written anew after each link.
set(WEB_CACHED_FILES ${WEB_PAGE_FILES} ${WEB_PACKS} ${WEB_TUNE_FILES})
list(TRANSFORM WEB_PAGE_FILES PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE WEB_PAGE_PATHS)
list(TRANSFORM WEB_PACKS PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE WEB_PACK_PATHS)
string(REPLACE ";" "," WEB_CACHED_FILES_ARGUMENT "${WEB_CACHED_FILES}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/serviceworker.js
    COMMAND ${CMAKE_COMMAND} -DWEB_BUILD_DIR=${CMAKE_BINARY_DIR}
        -DCACHED_FILES=${WEB_CACHED_FILES_ARGUMENT} -DTEMPLATE=${WEB_DIR}/serviceworker.js
        -P ${CMAKE_SOURCE_DIR}/cmake/scripts/webcache.cmake
    DEPENDS ${WEB_PACK_PATHS} ${WEB_PAGE_PATHS} ${WEB_DIR}/serviceworker.js
        ${CMAKE_SOURCE_DIR}/cmake/scripts/webcache.cmake
    VERBATIM)
add_custom_target(serviceworker ALL DEPENDS ${CMAKE_BINARY_DIR}/serviceworker.js)
