# Tests of the installed program, labelled "install": an install into a
# temporary prefix that every file must land in, the desktop entry and the
# AppStream metainfo validated there, and the two command-line options.
if(NOT TARGET approx-methods)
    return()
endif()

include(${PROJECT_SOURCE_DIR}/packaging/AppInfo.cmake)

set(approx_install_prefix ${CMAKE_CURRENT_BINARY_DIR}/install-root)

add_test(NAME install_into_prefix
    COMMAND ${CMAKE_COMMAND}
        -DBUILD_DIR=${PROJECT_BINARY_DIR}
        -DPREFIX=${approx_install_prefix}
        -DAPP_ID=${APPROX_APP_ID}
        -DAPP_NAME=${APPROX_APP_NAME}
        "-DICON_SIZES=${APPROX_ICON_SIZES}"
        -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)
set_tests_properties(install_into_prefix PROPERTIES FIXTURES_SETUP approx_installed)

add_test(NAME install_desktop_entry_valid
    COMMAND desktop-file-validate
        ${approx_install_prefix}/share/applications/${APPROX_APP_ID}.desktop)
# The validator ends with 0 on warnings; the entry must be free of them too.
set_tests_properties(install_desktop_entry_valid PROPERTIES
    FIXTURES_REQUIRED approx_installed
    FAIL_REGULAR_EXPRESSION "(error|warning):")

add_test(NAME install_metainfo_valid
    COMMAND appstreamcli validate --no-net
        ${approx_install_prefix}/share/metainfo/${APPROX_APP_ID}.metainfo.xml)
set_tests_properties(install_metainfo_valid PROPERTIES FIXTURES_REQUIRED approx_installed)

add_test(NAME install_command_line
    COMMAND ${CMAKE_COMMAND}
        -DPROGRAM=$<TARGET_FILE:approx-methods>
        -DAPP_NAME=${APPROX_APP_NAME}
        -DVERSION=${PROJECT_VERSION}
        -P ${CMAKE_CURRENT_LIST_DIR}/CheckCommandLine.cmake)

set_tests_properties(install_into_prefix install_desktop_entry_valid install_metainfo_valid
    install_command_line PROPERTIES LABELS install TIMEOUT 120)
