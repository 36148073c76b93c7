# The library headers that nearly every file reads, compiled once a target.
function(orvak_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
        <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

# Every .cpp file below the given folders.
function(orvak_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# orvak_layer(name FOLDERS ... [LEAVES_OUT FILE...] USES ...) makes the library orvak_<name> of some folders of src/,
# but for the files it leaves out, which are src/ paths.
#
# Its include path holds links to those folders only, never src/ itself, so including a header of a layer that it
# doesn't use is a compile error.
function(orvak_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;LEAVES_OUT;USES" ${ARGN})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    foreach(folder ${LAYER_FOLDERS})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${folder} SYMBOLIC)
    endforeach()

    orvak_sources(sources ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM LAYER_LEAVES_OUT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    if(LAYER_LEAVES_OUT)
        list(REMOVE_ITEM sources ${LAYER_LEAVES_OUT})
    endif()
    add_library(orvak_${name} STATIC ${sources})
    target_include_directories(orvak_${name} PUBLIC ${includes})
    target_link_libraries(orvak_${name} PUBLIC ${LAYER_USES})
    orvak_precompile(orvak_${name})
endfunction()
