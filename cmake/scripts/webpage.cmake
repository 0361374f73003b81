# Writes the web page (OUTPUT) from its source (PAGE): the style sheet (STYLE) and the page's own
# scripts (each <script src="NAME.js"></script> of a file in WEB_DIR, or one the build wrote into
# GENERATED_DIR) go into the page itself, where they stand, the scripts with their comments and
# spaces taken out by Emscripten's own minifier (MINIFIER, run by NODE). The page comes in one
# download, and the browser lays it out and runs its scripts as soon as it has come, with no
# second wait on the link. The Controls list's keys are written in too: each empty element
# data-action="NAME" or data-keys="NAME" gets NAME's text from BINDINGS_LIST (NAME=TEXT a line,
# written from the game's binding table).
set(style_link "<link rel=\"stylesheet\" href=\"page.css\">")
file(READ "${PAGE}" page)
file(READ "${STYLE}" style)
string(FIND "${page}" "${style_link}" style_at)
if(style_at LESS 0)
    message(FATAL_ERROR "${PAGE} no longer links page.css as ${style_link}")
endif()
string(REPLACE "${style_link}" "<style>\n${style}</style>" page "${page}")

# The keys are in the page as it comes, so the list is laid out once and reads before any script.
# The texts are read with regular expressions: they hold semicolons, which a CMake list splits.
file(READ "${BINDINGS_LIST}" bindings)
set(bindings "\n${bindings}")
string(REGEX MATCHALL "\n[a-z-]+=" binding_names "${bindings}")
foreach(name IN LISTS binding_names)
    string(REGEX REPLACE "^\n(.*)=$" "\\1" name "${name}")
    string(REGEX MATCH "\n${name}=([^\n]*)" ignored "${bindings}")
    set(text "${CMAKE_MATCH_1}")
    string(REGEX MATCH "data-(action|keys)=\"${name}\"></" empty "${page}")
    if(NOT empty)
        message(FATAL_ERROR "${PAGE}'s Controls list has no empty data-action=\"${name}\" or "
                            "data-keys=\"${name}\" for the keys of ${name}")
    endif()
    string(REPLACE "${empty}" "data-${CMAKE_MATCH_1}=\"${name}\">${text}</" page "${page}")
endforeach()
string(REGEX MATCH "data-(action|keys)=\"[^\"]*\"></" unfilled "${page}")
if(unfilled)
    message(FATAL_ERROR "${PAGE}'s Controls list names keys the game does not bind: ${unfilled}")
endif()

# The minifier needs Debian's node modules, which a Node.js from elsewhere does not search.
set(ENV{NODE_PATH} "/usr/share/nodejs:$ENV{NODE_PATH}")
string(REGEX MATCHALL "<script src=\"[A-Za-z0-9_-]+\\.js\"></script>" script_tags "${page}")
if(NOT script_tags)
    message(FATAL_ERROR "${PAGE} names none of the page's scripts")
endif()
foreach(tag IN LISTS script_tags)
    string(REGEX REPLACE "^<script src=\"([A-Za-z0-9_-]+\\.js)\"></script>$" "\\1" name "${tag}")
    set(source "${WEB_DIR}/${name}")
    if(NOT EXISTS "${source}")
        set(source "${GENERATED_DIR}/${name}")
    endif()
    execute_process(COMMAND "${NODE}" "${MINIFIER}" "${source}" minifyWhitespace
        OUTPUT_VARIABLE code OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # Inside the page, these would end the script or start a comment there.
    string(TOLOWER "${code}" lower)
    foreach(breaker "</script" "<!--")
        string(FIND "${lower}" "${breaker}" breaker_at)
        if(NOT breaker_at LESS 0)
            message(FATAL_ERROR "${source} holds ${breaker}, which cannot stand inside the page")
        endif()
    endforeach()
    string(REPLACE "${tag}" "<script>${code}</script>" page "${page}")
endforeach()
# The page is served without the scripts' own files.
string(FIND "${page}" "<script src=" unwritten_at)
if(NOT unwritten_at LESS 0)
    message(FATAL_ERROR "${PAGE} names a script that is not a file of web/ or the build as <script src=\"NAME.js\"></script>")
endif()
file(WRITE "${OUTPUT}" "${page}")
