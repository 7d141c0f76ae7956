# Per-target settings shared by every target of the project.
function(approx_set_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
    if(APPROX_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Compiles a target's sources in two batches of equal count, each as one unit,
# so the Qt headers are parsed once per batch instead of once per source, and
# the two batches keep two cores busy side by side. Sources of such a target must
# not define the same name twice (in anonymous namespaces, as static, or as a
# macro), and each must include what it uses: the asan preset builds them one by
# one, which shows an include that only a neighbour in the batch provided.
function(approx_unity_build target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    math(EXPR half "(${count} + 1) / 2")
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ${APPROX_UNITY_BUILD}
        UNITY_BUILD_MODE BATCH
        UNITY_BUILD_BATCH_SIZE ${half})
endfunction()
