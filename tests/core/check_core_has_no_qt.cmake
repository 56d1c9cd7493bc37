# Fails when any core source includes a Qt header.
file(GLOB_RECURSE sources ${CORE_DIR}/*.h ${CORE_DIR}/*.cpp)
foreach(source IN LISTS sources)
    file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|qcustomplot)")
    if(qt_includes)
        message(FATAL_ERROR "${source} includes Qt: ${qt_includes}")
    endif()
endforeach()
