# Windows tree: afx.dll, the two libraries, the hosts and the Wine-run tests.
enable_language(RC)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)

# Every module carries its own libgcc/libstdc++ but shares msvcrt, and so the
# heap: payloads allocated by the host are freed by the libraries.
add_link_options(-static -Wl,--enable-stdcall-fixup)
# Doubles are computed as IEEE doubles, as in the native build: the x87
# unit's wider intermediates would, for example, light one meter segment
# more for 29 of 100 on 100 segments, or put a graph's pixels elsewhere.
add_compile_options(-msse2 -mfpmath=sse)
add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0501)

add_subdirectory(afx)
add_subdirectory(vantry)
add_subdirectory(quorlen)
add_subdirectory(host)

add_subdirectory(tests)
add_subdirectory(bench/win)
