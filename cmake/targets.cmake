# Only headers that never change belong here, or every edit would rebuild everything.
set(FRELBIX_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp>)

# frelbix_library(NAME [FLAT folder...] [TREE folder...] [LINK target...] [PRIVATE target...])
# A static library of every .cpp file but main.cpp in the FLAT folders, and in and below the TREE folders.
function(frelbix_library name)
    cmake_parse_arguments(ARG "" "" "FLAT;TREE;LINK;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FLAT APPEND /*.cpp)
    list(TRANSFORM ARG_TREE APPEND /*.cpp)
    file(GLOB flat CONFIGURE_DEPENDS ${ARG_FLAT} "")
    file(GLOB_RECURSE tree CONFIGURE_DEPENDS ${ARG_TREE} "")
    set(sources ${flat} ${tree})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${FRELBIX_PRECOMPILED})
endfunction()

# frelbix_program(NAME source... LINK target...)
function(frelbix_program name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
