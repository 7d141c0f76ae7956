# Per-target settings shared by every target of the project.
function(approx_set_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
    if(APPROX_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()
