# Native tree: the platform-free code with its unit tests (sanitized); with
# VQ_BENCH, the benchmarks (optimised, no sanitizers); with VQ_FUZZ, the
# libFuzzer targets (clang, sanitized, the core instrumented for coverage).
option(VQ_BENCH "Build the benchmarks instead of the tests" OFF)
option(VQ_FUZZ "Build the fuzz targets instead of the tests (needs clang)" OFF)

set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(VQ_FUZZ)
    list(APPEND SANITIZE -fsanitize=fuzzer-no-link)
endif()
if(NOT VQ_BENCH)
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
if(VQ_FUZZ)
    add_subdirectory(fuzz)
    return()
endif()

add_subdirectory(tests)
