set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# Static libraries need not wait for the ones they link.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE ccache)
if(CCACHE)
    # With these, checkouts in different folders share their results, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(frelbix_options INTERFACE)
target_include_directories(frelbix_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(frelbix_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    # A falling block lands on exact equality, and a seed must replay on every machine.
    -ffp-contract=off
    # g++ 12 raises these falsely inside its own standard library.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds>
    # Only the fuzzers need clang, which objects to that same library.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-error -Wno-deprecated-declarations>)

find_program(MOLD mold)
if(MOLD)
    target_link_options(frelbix_options INTERFACE -fuse-ld=mold)
endif()
