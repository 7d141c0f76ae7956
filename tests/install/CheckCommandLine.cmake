# Runs PROGRAM with each of its two options and checks that it prints exactly
# one line, and nothing on the error stream, and ends with 0. It needs no screen.
#   cmake -DPROGRAM=... -DAPP_NAME=... -DVERSION=... -P CheckCommandLine.cmake
cmake_minimum_required(VERSION 3.25)

foreach(option --version --help)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${PROGRAM} ${option}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${option} ended with ${result}")
    endif()
    if(NOT errors STREQUAL "")
        message(FATAL_ERROR "${option} wrote to the error stream: ${errors}")
    endif()
    if(NOT output MATCHES "^[^\n]+\n$")
        message(FATAL_ERROR "${option} did not print exactly one line: \"${output}\"")
    endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE output)
if(NOT output STREQUAL "${APP_NAME} ${VERSION}\n")
    message(FATAL_ERROR "--version printed \"${output}\", not the version ${VERSION}")
endif()
