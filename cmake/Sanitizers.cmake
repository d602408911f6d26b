# Optional sanitizer builds. Each is its own configuration (its own build folder), so JUCE is
# compiled once per sanitizer, not once per target.
set(GLIMMERDEEP_SANITIZER "" CACHE STRING "Sanitizer to build with: thread, address, fuzzer or empty")

if(GLIMMERDEEP_SANITIZER STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(GLIMMERDEEP_SANITIZER STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(GLIMMERDEEP_SANITIZER STREQUAL "fuzzer")
    # clang only: libFuzzer's coverage hooks everywhere, with the address and undefined-behaviour
    # checks; the fuzz targets themselves link libFuzzer (tests/fuzz).
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(NOT GLIMMERDEEP_SANITIZER STREQUAL "")
    message(FATAL_ERROR "Unknown GLIMMERDEEP_SANITIZER '${GLIMMERDEEP_SANITIZER}'")
endif()
