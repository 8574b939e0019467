# Fails when an include points up the layers, names its header other than from src/, or a header includes
# engine/node.h; or when a system library is used outside the platform's back ends.
# Run as: cmake -DSOURCE=<the src folder> [-DBACK_EDGES=<list>] -P check_layers.cmake
#
# The game's folders have an order of their own, from the bottom up; an include that points up it is a back edge, and
# the back edges of old stand in the list, one line each: the including file and the header, both from src/. The list
# may only shrink: a line that no longer names a back edge fails too, so that whoever cuts one strikes it.
cmake_minimum_required(VERSION 3.25)

set(game_order core services board goals level match obstacles destruction turn ui editor)
list(JOIN game_order "|" game)
set(backends "platform/(desktop|headless|standin)")
set(system_libraries "SDL|curl|sqlite|fontconfig")
set(roots "app|scenes|${game}|engine|platform")
if(NOT DEFINED BACK_EDGES)
    set(BACK_EDGES ${CMAKE_CURRENT_LIST_DIR}/back_edges.txt)
endif()
cmake_path(RELATIVE_PATH BACK_EDGES BASE_DIRECTORY ${SOURCE}/.. OUTPUT_VARIABLE list_name)
list(JOIN game_order ", " order_text)

file(STRINGS ${BACK_EDGES} listed REGEX "^[^#]")
set(seen "")

# The index of the game folder that a path lies in, or -1.
function(game_rank path out)
    string(REGEX MATCH "^[a-z_]+" folder "${path}")
    list(FIND game_order "${folder}" rank)
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
foreach(file IN LISTS files)
    if(file MATCHES "^${backends}/")
        set(forbidden "\"(app|scenes|${game}|engine)/")
    elseif(file MATCHES "^platform/")
        set(forbidden "\"(app|scenes|${game}|engine|${backends})/|<(${system_libraries})")
    elseif(file MATCHES "^engine/")
        set(forbidden "\"(app|scenes|${game}|${backends})/|<(${system_libraries})")
    elseif(file MATCHES "^scenes/")
        set(forbidden "\"(app|${backends})/|<(${system_libraries})")
    elseif(file MATCHES "^app/")
        set(forbidden "<(${system_libraries})")
    else()
        set(forbidden "\"(app|scenes|${backends})/|<(${system_libraries})")
    endif()
    game_rank(${file} own_rank)

    file(STRINGS ${SOURCE}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" target "${line}")
        if(target MATCHES "^(${forbidden})")
            message(SEND_ERROR "src/${file} may not include ${target}: includes point down the layers, app, scenes, "
                               "the game, engine, platform, and only the platform's back ends see system libraries")
        endif()
        if(NOT target MATCHES "^\"([^\"]*)\"")
            continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        if(NOT header MATCHES "^(${roots})/" OR header MATCHES "(^|/)\\.\\.?/")
            message(SEND_ERROR "src/${file} includes \"${header}\": name the header from src/, as \"folder/file.h\", "
                               "so that where it points is plain to see and to check")
            continue()
        endif()
        if(file MATCHES "\\.h$" AND header STREQUAL "engine/node.h")
            message(SEND_ERROR "src/${file} includes engine/node.h: a header declares `class Node;` and reaches a "
                               "node through engine/node_state.h, GetOn and AddTo, so that touching the node compiles "
                               "again only the code that needs it; include it in the .cpp")
        endif()
        game_rank(${header} header_rank)
        if(own_rank LESS 0 OR header_rank LESS_EQUAL own_rank)
            continue()
        endif()
        if("${file} ${header}" IN_LIST listed)
            list(APPEND seen "${file} ${header}")
        else()
            message(SEND_ERROR "src/${file} includes ${header}, which lies above it among the game's folders "
                               "(${order_text}, from the bottom up): move what it needs down, or hand it in from "
                               "above; the list of old back edges, ${list_name}, takes no new ones")
        endif()
    endforeach()
endforeach()

foreach(entry IN LISTS listed)
    if(NOT entry IN_LIST seen)
        message(SEND_ERROR "${list_name} lists \"${entry}\", which is no longer a back edge: strike the line")
    endif()
endforeach()
