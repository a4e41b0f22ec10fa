# Runs Doxygen and fails on every warning it logs except "Member ... is not
# documented": each public class needs a doc comment and every doc comment must
# be well formed, while members whose contract is plain from their name need none.
#
#   cmake -DDOXYGEN=<doxygen> -DDOXYFILE=<Doxyfile> -DOUTPUT=<folder> [-DQCH=<file>] -P run-doxygen.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUTPUT}/html)
if(QCH)
    file(REMOVE ${QCH})
endif()
file(MAKE_DIRECTORY ${OUTPUT})

execute_process(COMMAND ${DOXYGEN} ${DOXYFILE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Doxygen failed (${result}):\n${output}")
endif()

file(READ ${OUTPUT}/doxygen-warnings.log warnings)
string(REGEX REPLACE "[^\n]*: warning: Member [^\n]* is not documented\\.\n" "" problems "${warnings}")
string(STRIP "${problems}" problems)
if(problems)
    message(FATAL_ERROR
        "The API documentation has problems:\n${problems}\n\n"
        "Every class and struct in include/gui/tarn needs a doc comment (/** ... */) right "
        "before it. Write <placeholders> and file paths inside `backticks`, and name "
        "parameters in @param and @p as they are declared. See \"API documentation\" in "
        "README.md.")
endif()

if(QCH AND NOT EXISTS ${QCH})
    message(FATAL_ERROR "Doxygen did not write the help file ${QCH}:\n${output}")
endif()
if(QCH)
    message(STATUS "API reference: ${OUTPUT}/html/index.html and ${QCH}")
else()
    message(STATUS "API reference: ${OUTPUT}/html/index.html")
endif()
