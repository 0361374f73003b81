# Writes the manual page nightcone.6.gz from the game's own --help, so the two always say the
# same. Run as: cmake -DGAME=path/to/nightcone -DVERSION=x.y.z -DOUTPUT=path/nightcone.6 -P manpage.cmake
# A cross build adds -DEMULATOR=path/to/qemu, which runs the game here.
execute_process(COMMAND ${EMULATOR} "${GAME}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GAME} --help failed: ${status}")
endif()

# The help's text, as roff: backslashes and minus signs escaped, lines that roff would read as
# requests protected.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
# The first line is the synopsis, the rest is shown as --help shows it.
string(FIND "${help}" "\n" firstLineEnd)
string(SUBSTRING "${help}" 0 ${firstLineEnd} usageLine)
string(SUBSTRING "${help}" ${firstLineEnd} -1 description)
string(REGEX REPLACE "^Usage: " "" synopsis "${usageLine}")
string(STRIP "${description}" description)

file(WRITE "${OUTPUT}"
".TH NIGHTCONE 6 \"\" \"nightcone ${VERSION}\" \"Games\"
.SH NAME
nightcone \\- a night shift at an ice\\-cream stand, an arcade game
.SH SYNOPSIS
${synopsis}
.SH DESCRIPTION
.nf
${description}
.fi
")
execute_process(COMMAND gzip -9 -n -f "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${OUTPUT} failed: ${status}")
endif()
