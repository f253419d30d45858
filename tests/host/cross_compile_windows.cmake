# Compiles the Qt-free Windows host pieces and the resource script for x86_64 Windows.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CXX} -std=c++20 -Wall -Wextra -Werror -c ${SRC}/vyn_windows_host.cpp -o ${OUT}/vyn_windows_host.o
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vyn_windows_host.cpp does not compile for Windows")
endif()
execute_process(COMMAND ${WINDRES} ${SRC}/vyn_player_lite.rc -o ${OUT}/vyn_player_lite_res.o
    WORKING_DIRECTORY ${SRC} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vyn_player_lite.rc does not compile")
endif()
