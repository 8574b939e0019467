# Plants each fault that the layer check must catch in a small tree of its own, and runs the check on it.
# Run as: cmake -DCHECK=<check_layers.cmake> -DWORK=<a scratch folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)

# A tree that passes: includes that point down, one old back edge on the list, and node.h included by a .cpp.
set(base_files
    core/a.h "// at the bottom"
    board/b.h [=[#include "core/a.h"]=]
    obstacles/o.h [=[#include "board/b.h"]=]
    board/old.cpp [=[#include "obstacles/o.h"]=]
    engine/node.h "// the node"
    engine/uses_node.cpp [=[#include "engine/node.h"]=]
    scenes/s.h [=[#include "obstacles/o.h"]=])
set(base_list "# old ones\nboard/old.cpp obstacles/o.h\n")

set(failures 0)

# Writes the base tree with the files given (path, then text) over it, runs the check with the list given, and
# expects it to pass when `expected` is empty, else to fail saying that.
function(expect case expected list)
    set(root ${WORK}/${case})
    file(REMOVE_RECURSE ${root})
    set(files ${base_files} ${ARGN})
    list(LENGTH files count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET files ${i} path)
        list(GET files ${j} text)
        file(WRITE ${root}/src/${path} "${text}\n")
    endforeach()
    file(WRITE ${root}/back_edges.txt "${list}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${root}/src -DBACK_EDGES=${root}/back_edges.txt -P ${CHECK}
                    RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_QUIET)
    # CMake wraps its messages to the terminal's width.
    string(REGEX REPLACE "[ \t\n]+" " " said "${said}")
    if(expected STREQUAL "" AND NOT result EQUAL 0)
        message(SEND_ERROR "${case}: the check failed on a sound tree:\n${said}")
    elseif(NOT expected STREQUAL "" AND (result EQUAL 0 OR NOT said MATCHES "${expected}"))
        message(SEND_ERROR "${case}: expected a failure saying \"${expected}\", got ${result}:\n${said}")
    endif()
endfunction()

expect(sound_tree "" "${base_list}")
expect(new_back_edge "src/board/new.cpp includes obstacles/o.h, which lies above it" "${base_list}"
       board/new.cpp [=[#include "obstacles/o.h"]=])
expect(spaced_back_edge "src/core/spaced.h includes board/b.h, which lies above it" "${base_list}"
       core/spaced.h [=[ #  include "board/b.h"]=])
expect(relative_up "src/engine/e.h includes \"../scenes/s.h\": name the header from src/" "${base_list}"
       engine/e.h [=[#include "../scenes/s.h"]=])
expect(relative_through "src/core/c.cpp includes \"core/../obstacles/o.h\"" "${base_list}"
       core/c.cpp [=[#include "core/../obstacles/o.h"]=])
expect(bare_name "src/board/c.cpp includes \"b.h\"" "${base_list}" board/c.cpp [=[#include "b.h"]=])
expect(header_with_node "src/board/n.h includes engine/node.h" "${base_list}" board/n.h [=[#include "engine/node.h"]=])
expect(engine_above_game "src/engine/up.cpp may not include \"scenes/s.h\"" "${base_list}"
       engine/up.cpp [=[#include "scenes/s.h"]=])
expect(struck_edge "lists \"board/old.cpp obstacles/o.h\", which is no longer a back edge" "${base_list}"
       board/old.cpp [=[#include "core/a.h"]=])
