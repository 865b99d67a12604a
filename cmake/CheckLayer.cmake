# Fails when a file of LAYER (in FOLDER) includes a layer that does not lie beneath it, or reaches for SDL, OpenGL
# or X11 outside the three folders that wrap them. The tools and the tests are layers too, named by their targets:
# - puzzles (the solver) and loopback (the test servers) lie on the drone and on online;
# - playtest (the bot and its scenarios) lies on everything the game is made of;
# - engine-tests see the engine alone, online-tests the services and the test servers, and the tests of every other
#   layer may play real scenes through the bot. All may include the shared test support; drawing-tests alone may
#   reach for SDL, to feed the window's events.
cmake_minimum_required(VERSION 3.25)

set(beneath_online engine)
set(beneath_foundation engine online)
foreach(mode hotel restaurant pool drone)
    set(beneath_${mode} ${beneath_foundation} foundation)
endforeach()
set(beneath_meta ${beneath_hotel} hotel restaurant pool drone)
set(beneath_content ${beneath_meta} meta)

set(beneath_puzzles ${beneath_drone} drone)
set(beneath_loopback ${beneath_online} online)
set(beneath_playtest ${beneath_content} content puzzles loopback)
set(beneath_engine-tests engine support)
set(beneath_online-tests ${beneath_loopback} loopback support)
if(LAYER MATCHES "-tests$" AND NOT DEFINED beneath_${LAYER})
    set(beneath_${LAYER} ${beneath_playtest} playtest support)
endif()
if(LAYER MATCHES "-tests$")
    # A test's own helpers, beside it or one folder up.
    list(APPEND beneath_${LAYER} ..)
endif()

file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include (\"[a-z.]+/|<(SDL|GL|EGL|X11))")
    foreach(line ${includes})
        if(line MATCHES "\"([a-z.]+)/")
            if(NOT CMAKE_MATCH_1 STREQUAL LAYER AND NOT CMAKE_MATCH_1 IN_LIST beneath_${LAYER})
                message(SEND_ERROR "${file}: ${LAYER} may not depend on ${CMAKE_MATCH_1}: ${line}")
            endif()
        elseif(NOT file MATCHES "/engine/(platform|render|audio)/" AND NOT LAYER STREQUAL "drawing-tests")
            message(SEND_ERROR "${file}: SDL, OpenGL and X11 stay behind engine/platform, render and audio: ${line}")
        endif()
    endforeach()
endforeach()
