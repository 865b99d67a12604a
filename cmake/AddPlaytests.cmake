# Read by CTest: makes a test of every scenario that PLAYTEST knows, a short monkey run of every scene with a few kills,
# and the monkey runs that must find a planted leak.
execute_process(COMMAND ${PLAYTEST} list OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    add_test(playtest-list ${PLAYTEST} list)
endif()

string(REGEX MATCHALL "(^|\n)(run|monkey) [^ \n]+" entries "${listing}")
foreach(entry ${entries})
    string(REGEX MATCH "(run|monkey) (.+)" entry "${entry}")
    set(name ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_1 STREQUAL run)
        add_test(${name} ${PLAYTEST} run ${name})
        set_tests_properties(${name} PROPERTIES LABELS scenario)
    else()
        add_test(monkey-${name} ${PLAYTEST} monkey ${name} --minutes 5 --kills 5)
        set_tests_properties(monkey-${name} PROPERTIES LABELS monkey)
    endif()
endforeach()

# The monkey's leak checks must fail on a leak that the bot plants, in the run that CI makes.
foreach(leak objects memory)
    add_test(monkey-finds-leaked-${leak} ${PLAYTEST} monkey Pool --minutes 5 --kills 5 --plant-leak ${leak})
    set_tests_properties(monkey-finds-leaked-${leak} PROPERTIES LABELS monkey
        PASS_REGULAR_EXPRESSION "FAILED .*the ${leak} .*grew from" SKIP_REGULAR_EXPRESSION "memory is not watched")
endforeach()
