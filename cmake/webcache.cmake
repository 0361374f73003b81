# Writes the web page's service worker from its template (TEMPLATE) into WEB_BUILD_DIR: the
# files it stores for offline play (CACHED_FILES, separated by commas) and a store name carrying
# a hash of their contents, so that every new build is a new store.
string(REPLACE "," ";" files "${CACHED_FILES}")
set(hashes "")
set(quoted "")
foreach(file IN LISTS files)
    file(SHA256 "${WEB_BUILD_DIR}/${file}" hash)
    string(APPEND hashes "${file} ${hash}\n")
    list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build_hash "${hashes}")
string(SUBSTRING "${build_hash}" 0 16 NIGHTCONE_BUILD_HASH)
list(JOIN quoted ", " NIGHTCONE_CACHED_FILES)
configure_file("${TEMPLATE}" "${WEB_BUILD_DIR}/serviceworker.js" @ONLY)
