# Native tree: the platform-free code with its unit tests (sanitized) or, with
# VQ_BENCH, the benchmarks (optimised, no sanitizers).
option(VQ_BENCH "Build the benchmarks instead of the tests" OFF)

if(NOT VQ_BENCH)
    set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${SANITIZE})
    add_link_options(${SANITIZE})
endif()

add_library(vq_core STATIC ${AFX_CORE_SOURCES} ${COMMON_SOURCES} ${VANTRY_CORE_SOURCES}
            ${QUORLEN_CORE_SOURCES} ${PICKER_CORE_SOURCES})
target_include_directories(vq_core PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)

if(VQ_BENCH)
    add_subdirectory(bench)
    return()
endif()

add_subdirectory(tests)
