# The programs find their assets in a folder beside them. Hand-made ones are linked there, so that an edit needs no
# build; the tools add the generated ones, and hang their targets on frelbix_assets.
set(FRELBIX_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${FRELBIX_ASSETS})
foreach(folder art effects locale)
    # Making it anew would take it away for a moment from a game that is running.
    if(NOT EXISTS ${FRELBIX_ASSETS}/${folder})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${FRELBIX_ASSETS}/${folder} SYMBOLIC)
    endif()
endforeach()
add_custom_target(frelbix_assets ALL)
