# Run with -P at build time: writes, as a help2man include file, the help of
# every subcommand the program lists, so that the manual page and the
# program's own help never drift apart.
#   cmake -DKORVALD=path/to/korvald -DOUT=commands.h2m -P ManualCommands.cmake

function(help_of out)
  execute_process(COMMAND ${KORVALD} ${ARGN} --help
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "korvald ${ARGN} --help failed: ${status}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text shown as it is: roff's escape character doubled, a line that would
# read as a request guarded, minus signs as such.
function(as_roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_of(main)
string(REGEX MATCH "\nSubcommands:(\n.*)" listing "${main}")
string(REGEX MATCHALL "\n  ([a-z]+) " names "${CMAKE_MATCH_1}")
if(NOT names)
  message(FATAL_ERROR "korvald --help lists no subcommands")
endif()

set(body "[COMMANDS]\n")
foreach(entry IN LISTS names)
  string(STRIP "${entry}" name)
  help_of(help ${name})
  # The pointer to the manual page is no news inside it.
  string(REGEX REPLACE "\n[^\n]*man korvald\n" "\n" help "${help}")
  as_roff(help "${help}")
  string(APPEND body ".SS ${name}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${OUT} "${body}")
