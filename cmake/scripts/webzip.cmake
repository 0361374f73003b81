# Packs the built web page (WEB_BUILD_DIR, as page-files.txt lists it) into the zip ZIP, with
# index.html at its root: unpacked into any folder of a static server, it plays from there.
file(STRINGS "${WEB_BUILD_DIR}/page-files.txt" files)
file(REMOVE "${ZIP}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip ${files}
    WORKING_DIRECTORY "${WEB_BUILD_DIR}" COMMAND_ERROR_IS_FATAL ANY)
