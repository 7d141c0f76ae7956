# Installation into the standard places of a Linux desktop, and the Debian
# package built from it with CPack (`make install`, `make package`).
if(NOT TARGET approx-methods)
    return()
endif()

include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/packaging/AppInfo.cmake)

set(APPROX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The program reports its version and names itself to the desktop with these.
target_compile_definitions(approx-methods PRIVATE
    APPROX_VERSION="${PROJECT_VERSION}"
    APPROX_APP_ID="${APPROX_APP_ID}"
    APPROX_APP_NAME="${APPROX_APP_NAME}")

# The window icon travels inside the executable, so it shows wherever the
# program runs from. It is a library of its own, which depends on nothing that
# is built: its resource compiles at once instead of after the windows.
set(approx_icon_files)
foreach(size IN LISTS APPROX_WINDOW_ICON_SIZES)
    list(APPEND approx_icon_files packaging/icons/${APPROX_APP_NAME}-${size}.png)
endforeach()
add_library(approx_icons OBJECT)
target_link_libraries(approx_icons PRIVATE Qt6::Core)
qt_add_resources(approx_icons approx_icons
    PREFIX /icons
    BASE packaging/icons
    FILES ${approx_icon_files})
target_link_libraries(approx-methods PRIVATE approx_icons)

install(TARGETS approx-methods RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${APPROX_PACKAGING_DIR}/approx-methods.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    RENAME ${APPROX_APP_ID}.desktop)

configure_file(${APPROX_PACKAGING_DIR}/metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${APPROX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${APPROX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${APPROX_PACKAGING_DIR}/${APPROX_APP_NAME}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS APPROX_ICON_SIZES)
    install(FILES ${APPROX_PACKAGING_DIR}/icons/${APPROX_APP_NAME}-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${APPROX_APP_NAME}.png)
endforeach()

# The sources' licence, and that of the program as built, which links Qt Charts.
install(FILES ${APPROX_PACKAGING_DIR}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${APPROX_APP_NAME})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${APPROX_APP_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "step-by-step solving of f(x) = 0 by four numerical methods")
# The long description, in lines short enough for the package tools.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A teaching program that solves one nonlinear equation f(x) = 0 step by"
    "step by the chord, tangent (Newton), bisection and simple iteration"
    "methods, writing every step out with the actual numbers. It also"
    "evaluates and tabulates the function and searches for an interval on"
    "whose ends it changes sign. The interface is in Russian.")
set(CPACK_PACKAGE_CONTACT "Approx-methods maintainers <maintainers@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps names the Qt libraries (libqt6gui6 brings the X11 platform
# plugin; libqt6charts6 and libqt6svg6 draw and save the graphs); the font that
# stands in for the windows' font and Qt's Russian texts are loaded at run
# time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
