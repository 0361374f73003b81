# Writes one pack of the web page (OUTPUT): several files in one download, gzip-compressed here
# so that it comes small from any server, compressing or not. The pack opens with one line of
# JSON: the build it belongs to, and each file by its path in the game's file system with its size
# in bytes; the files' bytes follow in that order. FILES lists the files (separated by commas)
# relative to FROM, and PREFIX goes before each name in the game's file system. The build is told
# by the game's own script and wasm (GAME_FILES, separated by commas), so that a page never runs
# pictures of one build with the code of another.
string(REPLACE "," ";" game_files "${GAME_FILES}")
set(game_hashes "")
foreach(file IN LISTS game_files)
    file(SHA256 "${file}" hash)
    string(APPEND game_hashes "${hash}\n")
endforeach()
string(SHA256 build "${game_hashes}")
string(SUBSTRING "${build}" 0 16 build)
string(REPLACE "," ";" files "${FILES}")
set(entries "")
set(paths "")
foreach(file IN LISTS files)
    file(SIZE "${FROM}/${file}" size)
    list(APPEND entries "[\"${PREFIX}${file}\",${size}]")
    list(APPEND paths "${FROM}/${file}")
endforeach()
list(JOIN entries "," entries)
set(unpacked "${OUTPUT}.unpacked")
file(WRITE "${unpacked}.header" "{\"build\":\"${build}\",\"files\":[${entries}]}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${unpacked}.header" ${paths}
    OUTPUT_FILE "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
# Zopfli (ZOPFLI) writes the smallest gzip there is, some 5 % below gzip -9, which any gzip
# reader unpacks; it puts no name nor time in the header, so that the same files make the same
# pack.
execute_process(COMMAND "${ZOPFLI}" -c "${unpacked}" OUTPUT_FILE "${OUTPUT}"
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${unpacked}" "${unpacked}.header")
