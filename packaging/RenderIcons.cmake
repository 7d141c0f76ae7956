# Renders the PNG icons in packaging/icons from the SVG drawing, one per size
# in AppInfo.cmake. Run it after changing the drawing:
#   cmake -P packaging/RenderIcons.cmake
# It needs rsvg-convert (Debian: librsvg2-bin).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/AppInfo.cmake)

set(svg ${CMAKE_CURRENT_LIST_DIR}/${APPROX_APP_NAME}.svg)
foreach(size IN LISTS APPROX_ICON_SIZES)
    set(png ${CMAKE_CURRENT_LIST_DIR}/icons/${APPROX_APP_NAME}-${size}.png)
    execute_process(COMMAND rsvg-convert -w ${size} -h ${size} ${svg} -o ${png}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
