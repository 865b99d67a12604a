# Every target shares one precompiled header. It holds third-party headers only, so editing ours never rebuilds it.
add_library(precompiled OBJECT cmake/Empty.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(bellhop_precompile target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(bellhop_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# bellhop_check(<target> <folder>): building the target first checks the includes of the folder's files against the
# rules that cmake/CheckLayer.cmake gives for the target's name.
function(bellhop_check target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${target} -DFOLDER=${folder} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake
        COMMENT "Checking the includes of ${target}")
    target_sources(${target} PRIVATE ${stamp})
endfunction()

# bellhop_layer(<name> <link arguments>): the library made of src/<name>, checked against the layering rules.
function(bellhop_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} STATIC cmake/Empty.cpp ${files})
    bellhop_check(${name} ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
    bellhop_precompile(${name})
endfunction()

# bellhop_program(<name> <folder> <libraries>)
function(bellhop_program name folder)
    bellhop_sources(sources ${folder})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    endif()
endfunction()
