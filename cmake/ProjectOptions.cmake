# Per-target settings shared by every target of the project.
function(approx_set_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
    if(APPROX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(APPROX_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Compiles a target's sources in batches of equal count, each as one unit, so
# the headers are parsed once per batch instead of once per source. The windows
# take two batches, which keep two cores busy side by side; a library of the
# standard library alone takes one (`approx_unity_build(target 1)`), as its
# sources cost more in parsing the same headers than in their own code. Sources
# of such a target must not define the same name twice (in anonymous
# namespaces, as static, or as a macro), and each must include what it uses:
# the asan preset builds them one by one, which shows an include that only a
# neighbour in the batch provided.
function(approx_unity_build target)
    set(batches 2)
    if(ARGC GREATER 1)
        set(batches ${ARGV1})
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ${APPROX_UNITY_BUILD}
        UNITY_BUILD_MODE BATCH
        UNITY_BUILD_BATCH_SIZE ${size})
endfunction()

# Compiles the windows in two units of about equal compile time, so that
# neither core waits long for the other: the sources `ARGN` (paths from the
# top of the tree) in one, the rest in the other. Equal counts are not equal
# times: the graph's Qt Charts code and the record's printing and documents
# cost more than the windows.
function(approx_unity_split target)
    set(second "")
    foreach(source IN LISTS ARGN)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
        list(APPEND second ${path})
    endforeach()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
        set(group windows)
        if(path IN_LIST second)
            set(group additions)
        endif()
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ${APPROX_UNITY_BUILD}
        UNITY_BUILD_MODE GROUP)
endfunction()
