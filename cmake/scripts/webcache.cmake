# Writes the web page's service worker from its template (TEMPLATE) into WEB_BUILD_DIR: the
# files it stores for offline play (CACHED_FILES, separated by commas), each with the SHA-256 of
# its contents, and a store name carrying a hash of them all, so that every new build is a new
# store.
string(REPLACE "," ";" files "${CACHED_FILES}")
set(hashes "")
set(entries "")
foreach(file IN LISTS files)
    file(SHA256 "${WEB_BUILD_DIR}/${file}" hash)
    string(APPEND hashes "${file} ${hash}\n")
    list(APPEND entries "  '${file}': '${hash}'")
endforeach()
string(SHA256 build_hash "${hashes}")
string(SUBSTRING "${build_hash}" 0 16 NIGHTCONE_BUILD_HASH)
list(JOIN entries ",\n" NIGHTCONE_CACHED_FILES)
configure_file("${TEMPLATE}" "${WEB_BUILD_DIR}/serviceworker.js" @ONLY)
# The whole page, for scripts/package-web: what the worker stores, and the worker itself.
list(JOIN files "\n" listed)
file(WRITE "${WEB_BUILD_DIR}/page-files.txt" "${listed}\nserviceworker.js\n")
