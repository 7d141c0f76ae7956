# Installs the build into a fresh PREFIX and checks that exactly the expected
# files land there, each of the kind its place calls for.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DAPP_NAME=... -DICON_SIZES=16;... -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(failures "")
set(expected_paths "")

# Expects `path` under the prefix, with a MIME type (and character set) that
# matches `mime_pattern`.
function(expect path mime_pattern)
    set(expected_paths ${expected_paths} ${path} PARENT_SCOPE)
    if(NOT EXISTS ${PREFIX}/${path})
        set(failures "${failures}missing: ${path}\n" PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND file -b --mime ${PREFIX}/${path} OUTPUT_VARIABLE mime
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT mime MATCHES "${mime_pattern}")
        set(failures "${failures}${path}: ${mime}, not ${mime_pattern}\n" PARENT_SCOPE)
    endif()
endfunction()

expect(bin/${APP_NAME} "^application/x-(pie-)?executable")
expect(share/applications/${APP_ID}.desktop "^text/plain; charset=utf-8$")
expect(share/metainfo/${APP_ID}.metainfo.xml "^text/xml; charset=utf-8$")
expect(share/icons/hicolor/scalable/apps/${APP_NAME}.svg "^image/svg\\+xml")
expect(share/doc/${APP_NAME}/copyright "^text/plain")
foreach(size IN LISTS ICON_SIZES)
    set(png share/icons/hicolor/${size}x${size}/apps/${APP_NAME}.png)
    expect(${png} "^image/png")
    # Each PNG must have the size of the folder it lies in.
    execute_process(COMMAND file -b ${PREFIX}/${png} OUTPUT_VARIABLE described)
    if(EXISTS ${PREFIX}/${png} AND NOT described MATCHES ", ${size} x ${size},")
        string(APPEND failures "${png}: ${described}")
    endif()
endforeach()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(path IN LISTS installed)
    if(NOT path IN_LIST expected_paths)
        string(APPEND failures "unexpected: ${path}\n")
    endif()
endforeach()

execute_process(COMMAND test -x ${PREFIX}/bin/${APP_NAME} RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
    string(APPEND failures "bin/${APP_NAME} is not executable\n")
endif()

if(failures)
    message(FATAL_ERROR "The install into ${PREFIX} is wrong:\n${failures}")
endif()
