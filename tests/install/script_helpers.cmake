# Helpers of the cmake -P test scripts.

# run(<command...>): runs the command, fails the script when it fails, and
# leaves its standard output and error in last_output.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
    endif()
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

# expect(<text> <regex> <what>): fails the script unless the text matches.
function(expect text pattern what)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${what}: expected ${pattern} in:\n${text}")
    endif()
endfunction()

# use_language(<LANG value>): the processes started next run in that locale only.
function(use_language lang)
    unset(ENV{LANGUAGE})
    unset(ENV{LC_ALL})
    unset(ENV{LC_MESSAGES})
    set(ENV{LANG} ${lang})
endfunction()
